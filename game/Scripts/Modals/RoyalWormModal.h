// The notice shown when the player taps a royal worm on the skins screen: that worm cannot be
// bought, it is earned by completing the achievements. Its button leads to the missions screen
// opened on the achievements tab.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class RoyalWormModal : public BaseModal {
public:
    static Engine::GameObject* Build(Engine::Transform* parent);

    // Its button.
    void OpenAchievements();
};

}  // namespace Zelmora::Game
