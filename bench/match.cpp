// Simulation cost of the match, headless without a renderer: the time of one frame (every phase of
// the application's frame; with no device there is nothing to draw) for a QuickMode at its start
// with twenty computer worms, and for a BattleRoyale whose forty computer worms have all been grown
// to the maximum length; and a whole 120 s QuickMode of the match runner as game time over wall
// time. Frame times are medians over a few hundred frames of one seeded match. The runner makes a
// fresh hub for every match, which the game does once at start-up; the whole-match figure leaves
// that out, and the hub's creation is timed on its own (the median of a few, the application
// without audio as in every headless tool).
//
// Prints `time frame_quickmode_start MICROSECONDS`, `time frame_battleroyale_max MICROSECONDS`,
// `time hub_create MICROSECONDS` and `ratio quickmode_realtime VALUE`.
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/MatchRunner.h"
#include "game/Scripts/GameLoop/WormController.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

using namespace Zelmora;
using Clock = std::chrono::steady_clock;

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times the frames from `first` to `last` of a seeded match; `prepare` runs after frame `first - 1`.
double MedianFrame(const Game::GameConfig& config, Game::GameModeType mode, long long first, long long last,
                   const std::function<void()>& prepare = {}) {
    std::vector<double> times;
    Clock::time_point previous = Clock::now();
    Game::MatchRunner::Options options;
    options.mode = mode;
    options.seed = 11;
    options.autopilot = true;
    options.maxSeconds = static_cast<float>(last + 1) * Engine::Application::kHeadlessFrameTime;
    options.afterFrame = [&](long long frame) {
        const Clock::time_point now = Clock::now();
        if (frame >= first && frame <= last) times.push_back(std::chrono::duration<double, std::micro>(now - previous).count());
        if (frame == first - 1 && prepare) prepare();
        previous = Clock::now();
    };
    Game::MatchRunner::Run(config, options);
    return Median(times);
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    const auto loaded = Game::CatalogueLoader::Load();
    if (!loaded) {
        fmt::print(stderr, "{}\n", loaded.error);
        return 1;
    }
    Engine::ApplicationOptions appOptions;
    appOptions.headless = true;
    appOptions.headlessRendering = false;
    appOptions.audio = false;
    if (!Engine::Application::Open(appOptions)) return 1;
    const Game::GameConfig& config = *loaded.config;

    // The start: the field is laid and the twenty computer worms have appeared after a second.
    const double quickStart = MedianFrame(config, Game::GameModeType::QuickMode, 90, 390);

    // Every computer worm at the maximum length, three seconds after the forty have spawned.
    const double royaleMax = MedianFrame(config, Game::GameModeType::BattleRoyale, 200, 380, [&config] {
        if (!Game::GameScene::Ref) return;
        for (Game::WormController* worm : Game::GameScene::Ref->otherWorms)
            if (!worm->isLocalPlayer) worm->AddBodypartsImmediate(config.maximalWormSize);
    });

    std::vector<double> hubTimes;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point hubStart = Clock::now();
        Game::ZelmoraManager::Create(config);
        hubTimes.push_back(std::chrono::duration<double>(Clock::now() - hubStart).count());
        Game::ZelmoraManager::Destroy();
    }
    const double hubSeconds = Median(hubTimes);

    Game::MatchRunner::Options whole;
    whole.mode = Game::GameModeType::QuickMode;
    whole.seed = 11;
    whole.autopilot = true;
    const Clock::time_point start = Clock::now();
    const auto result = Game::MatchRunner::Run(config, whole);
    const double wall = std::max(1e-9, std::chrono::duration<double>(Clock::now() - start).count() - hubSeconds);

    fmt::print("quickmode ended {} after {:.1f} game seconds, {} frames\n", result.ended, result.gameSeconds, result.frames);
    fmt::print("hub creation {:.1f} ms, left out of the whole match\n", hubSeconds * 1000.0);
    fmt::print("time frame_quickmode_start {:.1f}\n", quickStart);
    fmt::print("time frame_battleroyale_max {:.1f}\n", royaleMax);
    fmt::print("time hub_create {:.0f}\n", hubSeconds * 1e6);
    fmt::print("ratio quickmode_realtime {:.1f}\n", result.gameSeconds / wall);
    Engine::Application::Close();
    return 0;
}
