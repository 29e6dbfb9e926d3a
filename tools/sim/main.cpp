// squirmix-sim: plays one match headless from a seed and prints its outcome as one JSON object.
//   squirmix-sim --mode QuickMode --seed 1 --autopilot --screenshot 5:/tmp/quick5.png
// The same seed and options print the same object. A catalogue that cannot be loaded ends the
// run with the loader's error line and a non-zero exit code.
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/GameLoop/MatchRunner.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

using namespace Zelmora;

int main(int argc, char** argv) {
    CLI::App app{"Plays one match of Squirmix headless and prints its outcome as JSON"};
    std::string modeName = "QuickMode";
    uint64_t seed = 1;
    bool autopilot = false;
    bool idle = false;
    float maxSeconds = -1.0f;
    int boosters = 0;
    std::vector<std::string> screenshots;
    std::string catalogue;
    app.add_option("--mode", modeName, "Game mode: QuickMode, EndlessMode, BattleRoyale, GemsHunt or GoldRush");
    app.add_option("--seed", seed, "Seed of the match");
    auto* pilot = app.add_flag("--autopilot", autopilot, "Steer the player's worm automatically");
    app.add_flag("--idle", idle, "Give the player's worm no input")->excludes(pilot);
    app.add_option("--boosters", boosters, "Boosters of each type the player owns at the start")->check(CLI::NonNegativeNumber);
    app.add_option("--max-seconds", maxSeconds, "Game seconds after which the match is cut (default: until it ends)");
    app.add_option("--screenshot", screenshots, "SECONDS:PATH, a PNG of the frame at that game time (repeatable)");
    app.add_option("--catalogue", catalogue, "Catalogue file to use instead of the shipped one");
    CLI11_PARSE(app, argc, argv);

    const auto mode = Game::ParseEnum<Game::GameModeType>(modeName);
    if (!mode) {
        std::cerr << "Unknown mode \"" << modeName << "\"\n";
        return 2;
    }
    Game::MatchRunner::Options options;
    options.mode = *mode;
    options.seed = seed;
    options.autopilot = autopilot;
    options.boosters = boosters;
    if (maxSeconds >= 0.0f) options.maxSeconds = maxSeconds;
    for (const std::string& request : screenshots) {
        const auto colon = request.find(':');
        try {
            if (colon == std::string::npos) throw std::invalid_argument(request);
            options.screenshots.push_back({std::stof(request.substr(0, colon)), request.substr(colon + 1)});
        } catch (const std::exception&) {
            std::cerr << "A screenshot is SECONDS:PATH, not \"" << request << "\"\n";
            return 2;
        }
    }

    // Only errors go to stderr, so the JSON on stdout stands alone.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    const auto loaded = catalogue.empty() ? Game::CatalogueLoader::Load() : Game::CatalogueLoader::LoadFile(catalogue);
    if (!loaded) {
        std::cerr << loaded.error << "\n";
        return 1;
    }

    Engine::ApplicationOptions appOptions;
    appOptions.headless = true;
    appOptions.headlessRendering = !options.screenshots.empty();
    appOptions.audio = false;
    if (!Engine::Application::Open(appOptions)) return 1;
    // The result is read from the scene; only the frames photographed need drawing.
    Engine::Application::DrawOnlyForScreenshots(true);
    if (appOptions.headlessRendering) Game::MatchRunner::PrepareArt(*loaded.config);

    const auto result = Game::MatchRunner::Run(*loaded.config, options);
    std::cout << result.ToJson().dump() << "\n";
    Engine::Application::Close();
    return 0;
}
