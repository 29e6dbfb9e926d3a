// A plain notice the leaderboard screen shows when the player has no score to list yet. It has
// no behaviour of its own beyond closing.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class NoScoreModal : public BaseModal {
public:
    static Engine::GameObject* Build(Engine::Transform* parent);
};

}  // namespace Zelmora::Game
