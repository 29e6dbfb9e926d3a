// The game executable: it takes no options. It opens the window and runs the game's scenes.
#include "engine/app/Application.h"
#include "engine/app/Showcase.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

using namespace Zelmora::Engine;

int main(int, char**) {
    ApplicationOptions options;
    if (!Application::Open(options)) return 1;
    Showcase::Register();
    Application::BuildArt();
    SceneManager::LoadScene(Showcase::kSceneName);
    const int code = Application::Run();
    Application::Close();
    return code;
}
