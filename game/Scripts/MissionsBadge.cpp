/*
 * Counts the lit mission and achievement flags and shows the number on a jumping badge. Build
 * makes the mark, Start does the first count and subscribes to flag changes, and Refresh recounts
 * from the manager instead of adding up the single changes.
 */
#include "game/Scripts/MissionsBadge.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/UINotificationBadge.h"

#include <fmt/format.h>

namespace Zelmora::Game {

MissionsBadge* MissionsBadge::Build(Engine::Transform& parent, glm::vec2 position, float size) {
    // The same red mark as every badge, counting instead of pointing.
    const UINotificationBadge::Mark mark = UINotificationBadge::BuildMark(parent, kName, position, size);
    auto* badge = mark.root->gameObject().AddComponent<MissionsBadge>();
    badge->notificationIcon = mark.icon;
    badge->notificationText = mark.value;
    return badge;
}

// Without a hub or its notification service the count is 0, which Refresh turns into a hidden
// icon.
int MissionsBadge::Count() const {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->UINotification) return 0;
    return hub->UINotification->GetCombinedChildCount({UINotificationType::Missions, UINotificationType::Achievements});
}

void MissionsBadge::Refresh() {
    const int n = Count();
    if (notificationIcon) notificationIcon->gameObject().SetActive(n > 0);
    if (notificationText) notificationText->SetText(fmt::format("<b>{}</b>", n));
}

void MissionsBadge::Start() {
    Refresh();
    // Missions finished in the last match light up when the menu re-checks them.
    changes = UINotificationManager::OnNotificationStateChanged.Subscribe([this](UINotificationType type, bool) {
        const ZelmoraManager* hub = ZelmoraManager::Ref;
        if (hub && hub->UINotification &&
            (hub->UINotification->IsChildOf(UINotificationType::Missions, type) ||
             hub->UINotification->IsChildOf(UINotificationType::Achievements, type)))
            Refresh();
    });
    // Started once, even if the icon is hidden at that moment; Refresh only switches the icon.
    if (notificationIcon) sequence = UINotificationBadge::JumpLoop(*notificationIcon, gameObject());
}

// Stops the loop so that it does not go on animating an icon that is being destroyed.
void MissionsBadge::OnDestroy() { sequence.Kill(); }

}  // namespace Zelmora::Game
