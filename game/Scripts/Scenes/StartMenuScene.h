// The menu scene ZE_Menu as it stands until the full main menu lands: the game's title over the
// player's worm and one big PLAY button that starts a quick match through the match transition.
// The top bar sits over it as over every menu screen.
#pragma once

#include "game/Scripts/Scenes/ZelmoraScene.h"

namespace Zelmora::Engine {
class Scene;
}

namespace Zelmora::Game {

class StartMenuScene : public ZelmoraScene {
public:
    static inline StartMenuScene* Ref = nullptr;

    // "MenuCanvas/Menu/PlayButton" and the rest.
    static void Build(Engine::Scene& scene);

    void ZelmoraAwake() override;
    void ZelmoraDestroy() override;
    // The PLAY button: fade the menu music, choose the quick match and start the transition.
    void StartGame();
};

}  // namespace Zelmora::Game
