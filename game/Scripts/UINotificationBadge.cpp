/*
 * Draws a round attention mark and shows or hides it as the state of one notification type
 * changes. Enabling the badge subscribes to the manager's change event and reads the present
 * state; disabling it drops the subscription. The component sits on the root while the icon below
 * it is what gets hidden and animated, so a dark badge still hears changes and can light up again.
 */
#include "game/Scripts/UINotificationBadge.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::Color;

namespace {
// Looked up on each use and not kept; it is null without a hub, which Refresh shows as a dark
// badge.
UINotificationManager* Service() {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    return hub ? hub->UINotification : nullptr;
}
}  // namespace

// The white rim fills the whole size and the red disc covers 0.8 of it: at size 52 the disc is
// 41.6 wide, which leaves a ring of 5.2 around it.
UINotificationBadge::Mark UINotificationBadge::BuildMark(Engine::Transform& parent, std::string_view name,
                                                         glm::vec2 position, float size) {
    Engine::RectTransform* root = Engine::RectTransform::Create(name, &parent);
    root->Place({0.5f, 0.5f}, position, glm::vec2(size));
    Engine::RectTransform* icon = Engine::RectTransform::Create("Icon", &root->transform());
    icon->Stretch();
    Engine::UIImage* rim = WindowLook::Picture(icon->transform(), "Rim", {0.0f, 0.0f}, glm::vec2(size));
    rim->SetSprite(Engine::UISprites::kCircle);
    rim->preserveAspect = false;
    rim->color = Color::Hex(0xFFFFFF);
    Engine::UIImage* disc = WindowLook::Picture(icon->transform(), "Disc", {0.0f, 0.0f}, glm::vec2(size * 0.8f));
    disc->SetSprite(Engine::UISprites::kCircle);
    disc->preserveAspect = false;
    disc->color = Color::Hex(0xFF3B30);
    Engine::UIText* value = WindowLook::Label(icon->transform(), "Value", "<b>!</b>", size * 0.55f, {0.0f, 1.0f},
                                              glm::vec2(size * 0.8f), WindowLook::kTextColor, false);
    return {root, icon, value};
}

// The move and the scaling run together, and the endless yoyo plays them forth and back. The
// height is relative to where the icon stands. The loop never ends by itself, so the caller keeps
// the returned sequence to kill it.
Engine::Sequence UINotificationBadge::JumpLoop(Engine::RectTransform& iconRect, Engine::GameObject& owner) {
    Engine::Transform& icon = iconRect.transform();
    Engine::Sequence jump = Engine::Sequence::Create();
    jump.Append(Engine::Tween::LocalMoveY(icon, kJumpHeight, kJumpSeconds).SetRelative().SetEase(Engine::Ease::OutQuad))
        .Join(Engine::Tween::Scale(icon, kJumpScale, kJumpSeconds).SetEase(Engine::Ease::OutQuad))
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetRealTime()
        .SetTarget(owner);
    ZelmoraManager::SynchronizeNotifications(jump);
    return jump;
}

UINotificationBadge* UINotificationBadge::Build(Engine::Transform& parent, UINotificationType type, glm::vec2 position,
                                                float size, bool showCount) {
    const Mark mark = BuildMark(parent, kName, position, size);
    // Switched off while its parts are wired, so its first enabling already knows them.
    mark.root->gameObject().SetActive(false);
    auto* badge = mark.root->gameObject().AddComponent<UINotificationBadge>();
    badge->type = type;
    badge->badgeIcon = &mark.icon->gameObject();
    badge->notificationIcon = mark.icon;
    // Without a count the text pointer stays null, so Refresh leaves the exclamation mark as it
    // was built.
    if (showCount) badge->notificationValueText = mark.value;
    mark.root->gameObject().SetActive(true);
    return badge;
}

void UINotificationBadge::Start() {
    if (!isStatic) AnimateJumpLoop();
}

void UINotificationBadge::OnEnable() {
    changes = UINotificationManager::OnNotificationStateChanged.Subscribe(
        [this](UINotificationType changed, bool state) { HandleChange(changed, state); });
    // Catches up with changes that were raised while the badge was disabled and not subscribed.
    Refresh();
}

void UINotificationBadge::OnDisable() { changes.Cancel(); }

void UINotificationBadge::OnDestroy() { sequence.Kill(); }

void UINotificationBadge::Refresh() {
    const UINotificationManager* service = Service();
    const bool lit = service && service->GetNotificationState(type);
    if (badgeIcon) badgeIcon->SetActive(lit);
    // The number is that of the active children of this type, so three of them give a bold 3. With
    // no service the old text stays.
    if (notificationValueText && service)
        notificationValueText->SetText(fmt::format("<b>{}</b>", service->GetActiveChildCount(type)));
}

void UINotificationBadge::HandleChange(UINotificationType changedType, bool state) {
    if (!badgeIcon) return;
    if (changedType == type) {
        badgeIcon->SetActive(state);
        // Brings the count up to date too, and the state the service holds has the last word over
        // the one passed in.
        Refresh();
        return;
    }
    // A container shows what its children do; the service reads the container off them.
    const UINotificationManager* service = Service();
    if (service && service->IsChildOf(type, changedType)) Refresh();
}

// The subscription can stay as it is, since HandleChange compares with the type held at the time
// of each event.
void UINotificationBadge::SetType(UINotificationType newType) {
    type = newType;
    Refresh();
}

void UINotificationBadge::AnimateJumpLoop() {
    // Ends an earlier loop first, so that two of them never move the same icon.
    sequence.Kill();
    if (notificationIcon) sequence = JumpLoop(*notificationIcon, gameObject());
}

}  // namespace Zelmora::Game
