// The counter on the menu's way into the missions screen: how many missions and achievements are
// waiting for their claim, jumping in step with the other badges; hidden when there is nothing.
// It counts again whenever a mission or achievement flag changes while it is on screen.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MissionsBadge : public Engine::Component {
public:
    static constexpr const char* kName = "MissionsBadge";

    Engine::RectTransform* notificationIcon = nullptr;
    Engine::UIText* notificationText = nullptr;
    Engine::Sequence sequence;

    static MissionsBadge* Build(Engine::Transform& parent, glm::vec2 position, float size);

    // Lit missions and achievements; the badge hides at 0.
    int Count() const;
    void Refresh();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Subscription changes;
};

}  // namespace Zelmora::Game
