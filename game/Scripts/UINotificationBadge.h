// A jumping red mark on a button, a shop slot or a row: shown while its attention flag is lit,
// with the number of lit children for a container flag. Its jump runs in step with every other
// badge on screen (the hub's SynchronizeNotifications). It follows the badge service's changes
// while enabled, its own flag's and, for a container, its children's, so the menu's missions
// badge lights for a mission completed in the last match as soon as the menu re-checks.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace Zelmora::Engine {
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class UINotificationBadge : public Engine::Component {
public:
    static constexpr const char* kName = "Badge";
    static constexpr float kJumpHeight = 15.0f;
    static constexpr float kJumpScale = 1.15f;
    static constexpr float kJumpSeconds = 0.4f;

    UINotificationType type = UINotificationType::DailyLogin;
    // The mark itself ("Badge/Icon"), shown while the flag is lit.
    Engine::GameObject* badgeIcon = nullptr;
    // What jumps.
    Engine::RectTransform* notificationIcon = nullptr;
    // The number of lit children of a container, when the badge shows one.
    Engine::UIText* notificationValueText = nullptr;
    bool isStatic = false;
    Engine::Sequence sequence;

    // The red mark every badge shows: a root (named `name`, centred at position) holding the
    // "Icon" that jumps with its "Value" label (an exclamation mark until a count is written).
    struct Mark {
        Engine::RectTransform* root;
        Engine::RectTransform* icon;
        Engine::UIText* value;
    };
    static Mark BuildMark(Engine::Transform& parent, std::string_view name, glm::vec2 position, float size);
    // The endless jump of a badge's icon, put in step with the badges already jumping.
    static Engine::Sequence JumpLoop(Engine::RectTransform& icon, Engine::GameObject& owner);

    // A badge ("Badge") of `type` centred at position on parent; with showCount it carries the
    // container's count, otherwise an exclamation mark.
    static UINotificationBadge* Build(Engine::Transform& parent, UINotificationType type, glm::vec2 position,
                                      float size = 64.0f, bool showCount = false);

    void Refresh();
    void HandleChange(UINotificationType changedType, bool state);
    void SetType(UINotificationType newType);
    UINotificationType GetNotiType() const { return type; }
    void AnimateJumpLoop();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Subscription changes;
};

}  // namespace Zelmora::Game
