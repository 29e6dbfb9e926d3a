// A screen whose real contents come later (skins, ranking, shop, missions, customisation): its
// title on a ribbon, a picture of what it will hold and a back button to the menu, so every scene
// of the game can already be entered and left.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Scenes/ZelmoraScene.h"

#include <string>

namespace Zelmora::Engine {
class Scene;
}

namespace Zelmora::Game {

class PlaceholderScene : public ZelmoraScene {
public:
    SceneType sceneType = SceneType::ZE_Shop;

    // Builds the screen of this scene: "<Scene>Canvas/Screen/Body" with its "BackButton".
    static void Build(Engine::Scene& scene, SceneType type);
    // The text key of the screen's title.
    static std::string TitleKey(SceneType type);
    // Its root object's name ("ShopCanvas" for ZE_Shop).
    static std::string CanvasName(SceneType type);
};

}  // namespace Zelmora::Game
