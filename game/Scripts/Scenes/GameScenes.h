// Puts the game together before its first frame: loads the catalogue, registers the art it
// describes (and the currency icons of rich text) and builds the atlases, then registers the
// eight scenes under their names and build positions. The first scene, ZE_Preloader, holds the
// hub with its services and the loading bar; when the catalogue could not be loaded it shows the
// loader's error instead of starting on bad data. The game and the drive tool call Boot, then load
// ZE_Preloader.
#pragma once

#include "game/Scripts/Configs/CatalogueLoader.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <functional>
#include <memory>

namespace Zelmora::Engine {
class GameServices;
class LocalNotifications;
class Scene;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ZelmoraManager;

class GameScenes {
public:
    static constexpr const char* kErrorCanvasName = "ErrorCanvas";

    // Loads, paints and registers everything; answers whether the catalogue loaded (the scenes
    // are registered either way, so the first scene can show what went wrong).
    static bool Boot();
    // The same with a catalogue loaded already (tests and tools pick their own).
    static bool Boot(CatalogueLoader::Result catalogue);
    static void RegisterScenes();
    static const CatalogueLoader::Result& Catalogue();

    // Called on the first scene's new hub, before it wakes, to choose its platform services;
    // unset, the hub takes the desktop ones in the player's folder.
    static inline std::function<void(ZelmoraManager&, GameConfig)> wireHub;

    static void BuildPreloader(Engine::Scene& scene);
    // The screen that says the catalogue is broken, with the loader's line and a quit button.
    static void BuildCatalogueError(const std::string& error);
};

}  // namespace Zelmora::Game
