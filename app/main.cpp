// The game executable: it takes no options. It opens the window, puts the game's art and scenes
// together and runs from the loading screen; the hub on that screen takes the player to the menu.
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Scenes/GameScenes.h"

using namespace Zelmora;

int main(int, char**) {
    Engine::ApplicationOptions options;
    if (!Engine::Application::Open(options)) return 1;
    // A broken catalogue still opens the first scene, which then shows what went wrong.
    Game::GameScenes::Boot();
    Engine::SceneManager::LoadScene(Game::ToString(Game::SceneType::ZE_Preloader));
    const int code = Engine::Application::Run();
    Engine::Application::Close();
    return code;
}
