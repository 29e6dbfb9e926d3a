// One day's card of the login calendar: "Day N", the reward's picture and its count, and the tick
// laid over it once the day is claimed this week.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <string>

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class DailyLoginSlot : public Engine::Component {
public:
    Engine::UIText* rewardText = nullptr;
    Engine::UIImage* rewardImage = nullptr;
    Engine::GameObject* claimedStatusGo = nullptr;

    // A card ("Day<n>") for day index `day`, centred at position.
    static DailyLoginSlot* Build(Engine::Transform& parent, int day, glm::vec2 position, glm::vec2 size);

    void SetClaimed();
};

}  // namespace Zelmora::Game
