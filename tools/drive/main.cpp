// squirmix-drive: runs the real game without a window and follows a scripted flow.
//   squirmix-drive [--data DIR] [--shots DIR] SCRIPT.json
// The player's folder is DIR (kept, so a second run starts as a returning player), or a fresh
// temporary folder removed afterwards. Each step's outcome is printed on its own line; the exit
// code is 0 when every step passed, 1 when one failed, 2 when the script cannot be read.
// tests/flows/README.md describes the script format.
#include "FlowRunner.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/InstanceLock.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/AlreadyRunningNotice.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Scenes/GameScenes.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

using namespace Zelmora;

namespace {
// The network as the script sets it ("network" steps): the probe and the reconnect loop both
// read the same flag, so a flow decides alone whether the game is online.
class ScriptedReachability : public Game::NetworkManager::Reachability {
public:
    void Start() override {}
    void Stop() override {}
    bool IsInternetActive() override { return Game::NetworkErrorModal::reachable; }
    bool IsHostReachable() override { return Game::NetworkErrorModal::reachable; }
};
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Runs Squirmix headless through a scripted flow"};
    std::string dataDir;
    std::string shotsDir = ".";
    std::string scriptFile;
    app.add_option("--data", dataDir, "The player's folder (a fresh temporary one when omitted)");
    app.add_option("--shots", shotsDir, "Folder for screenshots named by relative paths");
    app.add_option("script", scriptFile, "The flow, a JSON file")->required();
    CLI11_PARSE(app, argc, argv);

    std::ifstream in(scriptFile);
    const nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
    if (!in || script.is_discarded()) {
        std::cerr << "Cannot read the flow " << scriptFile << "\n";
        return 2;
    }
    // The flow's own lines stand out; the game's warnings and errors still show on stderr.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
    if (!dataDir.empty()) {
        std::filesystem::create_directories(dataDir);
        Engine::Paths::SetPlayerDir(std::filesystem::absolute(dataDir));
        Engine::LocalPreferences::Close();
    }

    bool passed = false;
    {
        // A flow may name its screen ("screen": [540, 720]) to see the game in that shape.
        glm::ivec2 screen{1280, 720};
        if (script.contains("screen") && script["screen"].is_array() && script["screen"].size() == 2)
            screen = {script["screen"][0].get<int>(), script["screen"][1].get<int>()};
        Engine::HeadlessDriver driver(true, screen);
        if (!driver.ok()) {
            std::cerr << "Cannot open the application headless\n";
            return 2;
        }
        // As the game: one run per player's folder; a second one stops before it touches the folder.
        if (Engine::InstanceLock::Take(Engine::Paths::PlayerDir()) == Engine::InstanceLock::Outcome::HeldElsewhere) {
            Game::AlreadyRunningNotice::Show(Engine::Paths::PlayerDir());
            return 2;
        }
        // Steps read the scene, not its pixels; a screenshot step draws its own frame.
        Engine::Application::DrawOnlyForScreenshots(true);
        // The real hub, with the network under the script's control and no web requests, so a
        // flow runs the same on any machine; the trusted clock then follows the device's.
        Game::GameScenes::wireHub = [](Game::ZelmoraManager& hub, Game::GameConfig config) {
            hub.Wire(std::move(config));
            hub.Network->SetReachability(std::make_unique<ScriptedReachability>());
            hub.Network->SetWebClient(nullptr);
        };
        Game::GameScenes::Boot();
        Engine::SceneManager::LoadScene(Game::ToString(Game::SceneType::ZE_Preloader));
        Tools::FlowRunner runner(driver, std::cout, shotsDir);
        std::cout << "flow " << scriptFile << "\n";
        passed = runner.Run(script);
        std::cout << (passed ? "passed" : "failed") << "\n";
    }
    Engine::LocalPreferences::Close();
    return passed ? 0 : 1;
}
