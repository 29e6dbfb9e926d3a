/*
 * Keeps one catalogue result for the whole program and builds the first scene from it. Boot stores
 * the result, registers sprites and icons, builds the art and then registers the scene builders,
 * which run later, when their scene is loaded. BuildPreloader reads the stored result at that
 * point and branches: a good catalogue gives the hub and the loading screen, a failed one gives
 * only the error screen. Boot therefore has to run before ZE_Preloader is loaded.
 */
#include "game/Scripts/Scenes/GameScenes.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/Preloader.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/GameLoop/MatchScene.h"
#include "game/Scripts/Managers/CustomizeScene.h"
#include "game/Scripts/Managers/DisplayOptions.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Managers/NavigationManager.h"
#include "game/Scripts/Managers/SkinsScene.h"
#include "game/Scripts/Scenes/MissionScene.h"
#include "game/Scripts/Scenes/RankScene.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/Scenes/ShopScene.h"

namespace Zelmora::Game {

namespace {
// The static is created on the first call, so it depends on no other file's start-up order. Boot
// assigns over it, which replaces the previous catalogue for later readers of Catalogue().
CatalogueLoader::Result& Loaded() {
    static CatalogueLoader::Result result;
    return result;
}
}  // namespace

const CatalogueLoader::Result& GameScenes::Catalogue() { return Loaded(); }

bool GameScenes::Boot() { return Boot(CatalogueLoader::Load()); }

bool GameScenes::Boot(CatalogueLoader::Result catalogue) {
    Loaded() = std::move(catalogue);
    // Names go in before BuildArt, which builds from what is registered. After a failed load the
    // config is not dereferenced, but the three currency icons are still registered and the art is
    // still built.
    if (Loaded()) GameArt::Register(Engine::Application::Sprites(), *Loaded().config);
    for (int i = 0; i < 3; ++i) Engine::UIResources::RegisterIcon(i, ArtNames::CurrencyIcon(i));
    Engine::Application::BuildArt();
    RegisterScenes();
    return static_cast<bool>(Loaded());
}

void GameScenes::RegisterScenes() {
    // The enum value supplies both the name and the build position, so reordering SceneType moves
    // the scenes' positions too.
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Preloader), static_cast<int>(SceneType::ZE_Preloader),
                                        BuildPreloader);
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Menu), static_cast<int>(SceneType::ZE_Menu),
                                        MenuScene::Build);
    MatchScene::Register();
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Shop), static_cast<int>(SceneType::ZE_Shop),
                                        ShopScene::Build);
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Skins), static_cast<int>(SceneType::ZE_Skins),
                                        SkinsScene::Build);
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Customize), static_cast<int>(SceneType::ZE_Customize),
                                        CustomizeScene::Build);
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Mission), static_cast<int>(SceneType::ZE_Mission),
                                        MissionScene::Build);
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Rank), static_cast<int>(SceneType::ZE_Rank),
                                        RankScene::Build);
}

void GameScenes::BuildPreloader(Engine::Scene&) {
    // This return comes before the hub is created, so the error screen must manage without
    // ZelmoraManager and its services.
    if (!Loaded()) {
        BuildCatalogueError(Loaded().error);
        return;
    }
    Engine::GameObject* hubObject = Engine::GameObject::Create("ZelmoraManager");
    auto* hub = hubObject->AddComponent<ZelmoraManager>();
    // A set wireHub runs instead of Wire, not in addition to it, so the hook has to do the hub's
    // wiring itself. Its signature takes the config by value, so it works on its own copy.
    if (wireHub) wireHub(*hub, *Loaded().config);
    else hub->Wire(*Loaded().config);
    // The back and pause keys and the system's comings and goings, wherever the player is.
    hubObject->AddComponent<NavigationManager>();
    hubObject->AddComponent<DisplayOptions>();

    Engine::Canvas* canvas = ScreenLook::MakeCanvas("PreloaderCanvas");
    ScreenLook::Backdrop(canvas->transform());
    ScreenLook::Title(canvas->transform(), 170.0f, 230.0f);
    ScreenLook::Worm(canvas->transform(), *Loaded().config, 0, -110.0f, 10);
    Preloader::Build(canvas->transform());
}

void GameScenes::BuildCatalogueError(const std::string& error) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(kErrorCanvasName);
    ScreenLook::Backdrop(canvas->transform());
    Engine::RectTransform* screen = Engine::RectTransform::Create("Screen", &canvas->transform());
    screen->Stretch();
    // No string tables can be trusted here either, so the screen speaks plain English.
    Engine::RectTransform* body = WindowLook::Body(*screen, {1400.0f, 640.0f}, "The game cannot start");
    WindowLook::Label(body->transform(), "Message",
                      "Its content files are damaged or missing. Reinstalling the game should mend them.", 46.0f,
                      {0.0f, 110.0f}, {1240.0f, 140.0f}, WindowLook::kTextColor);
    WindowLook::Label(body->transform(), "Detail", error, 32.0f, {0.0f, -40.0f}, {1240.0f, 140.0f},
                      WindowLook::kSoftTextColor, false);
    Engine::Button* quit = WindowLook::MakeButton(body->transform(), "QuitButton", "Quit", WindowLook::ButtonStyle::Red,
                                                  {0.0f, -215.0f});
    // Quits through the application directly, since no hub or scene controller exists on this
    // screen.
    quit->Listen(quit->onClick, [] { Engine::Application::Quit(); });
    Engine::Log::Error("The game cannot start: {}", error);
}

}  // namespace Zelmora::Game
