// The game executable. It reads its few options, opens the window, puts the game's art and scenes
// together and runs from the loading screen; the hub on that screen takes the player to the menu.
//
//   squirmix [--windowed | --fullscreen] [--data DIR] [--stats]
//
// --stats prints a line of frame rate, frame times and CPU use once a second, to measure the game
// in a real window.
//
// Exit status: 0 after a normal quit, 1 when no window can be opened (no display), 2 for options
// it does not understand (the usage is printed), 3 when the game already runs with the same
// player's folder (it says so and leaves the folder alone).
#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/core/InstanceLock.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/AlreadyRunningNotice.h"
#include "framework/Scripts/PlayerOptions.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Scenes/GameScenes.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>
#include <system_error>

using namespace Zelmora;

namespace {
// What the command line asked for. Options that change how the game runs add a field here and
// an entry in ReadCommandLine.
struct CommandLine {
    std::optional<bool> fullscreen;  // unset: the player's saved choice
    std::string playerDir;           // empty: the system's per-user folder
    bool stats = false;
};

// Answers the options, or the exit status when the program should stop here (after --help or
// --version, or on an option it does not know).
std::optional<int> ReadCommandLine(int argc, char** argv, CommandLine& line) {
    CLI::App app{"Squirmix: steer a worm, eat, grow and outlast the others.", "squirmix"};
    app.set_version_flag("--version", "squirmix " + Engine::Device::ApplicationVersion());
    bool windowed = false, fullscreen = false;
    auto* windowedFlag = app.add_flag("--windowed", windowed, "Play in a window this time");
    app.add_flag("--fullscreen", fullscreen, "Play fullscreen this time")->excludes(windowedFlag);
    app.add_option("--data", line.playerDir,
                   "The player's folder for settings and saves (default: the system's per-user folder)")
        ->type_name("DIR");
    app.add_flag("--stats", line.stats, "Print frames per second, frame times and CPU use once a second");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        std::cerr << "squirmix: " << e.what() << "\n\n" << app.help();
        return 2;
    }
    if (windowed) line.fullscreen = false;
    if (fullscreen) line.fullscreen = true;
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (auto code = ReadCommandLine(argc, argv, line)) return *code;

    Engine::ApplicationOptions options;
    options.fullscreen = line.fullscreen;
    // The window first: where none can be opened nothing is written, not even the player's folder.
    if (!Engine::Application::Open(options)) return 1;
    if (!line.playerDir.empty()) {
        std::error_code ec;
        Engine::Paths::SetPlayerDir(std::filesystem::absolute(line.playerDir, ec));
        // What the game can make again (rendered sounds) is kept with the folder it was given.
        Engine::Paths::SetCacheDir(Engine::Paths::PlayerDir() / "cache");
    }
    if (Engine::InstanceLock::Take(Engine::Paths::PlayerDir()) == Engine::InstanceLock::Outcome::HeldElsewhere) {
        Game::AlreadyRunningNotice::Show(Engine::Paths::PlayerDir());
        Engine::Application::Close();
        return 3;
    }
    Engine::Application::PrintStats(line.stats);
    // Fullscreen as the player left it, unless this start's command line said otherwise.
    if (!line.fullscreen && Game::PlayerOptions::Fullscreen()) Engine::Application::SetFullscreen(true);
    // A broken catalogue still opens the first scene, which then shows what went wrong.
    Game::GameScenes::Boot();
    Engine::SceneManager::LoadScene(Game::ToString(Game::SceneType::ZE_Preloader));
    const int code = Engine::Application::Run();
    Engine::Application::Close();
    Engine::LocalPreferences::Close();
    return code;
}
