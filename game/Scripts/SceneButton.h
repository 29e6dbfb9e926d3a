// A button that takes the player to a fixed scene: the back buttons and the menu's scene
// buttons. Before leaving it finishes every running animation, so counters and panels are left in
// their end state, then asks the scene controller for the swap (dropped while one runs).
#pragma once

#include "engine/scene/Component.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Game {

class SceneButton : public Engine::Component {
public:
    SceneType sceneToLoad = SceneType::ZE_Menu;

    // Subscribes LoadScene to the Button on the same object.
    void Awake() override;
    void LoadScene();
};

}  // namespace Zelmora::Game
