// The notice shown when the player taps a royal worm on the skins screen: that worm cannot be
// bought, it is earned by completing the achievements. Its button leads to the missions screen
// opened on the achievements tab.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

#include <functional>

namespace Zelmora::Engine {
class GameObject;
class Transform;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class RoyalWormModal : public BaseModal {
public:
    // The missions screen's tab of the achievements.
    static constexpr int kAchievementsCategory = 1;

    // SEAM: opens the missions screen on a tab (the missions screen's opening tab and the scene
    // controller's load). Unset, the engine loads the missions scene, on its default tab.
    static inline std::function<void(int initCategory)> openMissionScene;

    static Engine::GameObject* Build(Engine::Transform* parent);

    // Its button.
    void OpenAchievements();
};

}  // namespace Zelmora::Game
