// Rendering cost of the real match: a seeded BattleRoyale played by the autopilot to 60 s, then
// its frame as the player sees it (the arena through the player's camera, the worms, food and
// border, and the match's interface) drawn at 1280 x 720 again and again, each frame timed until
// it is really drawn: a GL renderer queues its work, so the frame ends by waiting for the device.
// Against it, in the same run and in turns with it, a frame that is one opaque sprite over the
// whole screen: the cost of touching every pixel once, which no frame can beat. Prefers SDL's GL
// renderer (the offscreen video driver on llvmpipe), else software.
//
// Prints `time arena_frame MICROSECONDS`, `time fill_frame MICROSECONDS` and
// `ratio arena_over_fill VALUE`.
#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteBatch.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/GameLoop/MatchRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

using namespace Zelmora;
using Engine::Application;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kAt = 60.0f;
constexpr int kRounds = 7;
constexpr int kFramesPerRound = 15;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Microseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

Engine::SpriteBatch::Stats arenaStats;

double ArenaFrame() {
    const Clock::time_point start = Clock::now();
    Application::RenderNow();
    const double spent = Microseconds(start);
    arenaStats = Application::Batch().LastStats();
    Application::Device().Present();
    return spent;
}

double FillFrame() {
    Engine::RenderDevice& device = Application::Device();
    const glm::ivec2 size = device.DrawableSize();
    Engine::SpriteBatch& batch = Application::Batch();
    const Clock::time_point start = Clock::now();
    device.BeginFrame(Engine::Color::Black());
    // Straight to the renderer: the batch would turn a plain opaque quad over the whole screen
    // into the clear colour, which is not the shading of every pixel that this frame stands for.
    const Engine::Sprite& white = Application::Sprites().White();
    const SDL_Color green{0x2E, 0x7D, 0x32, 255};
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const glm::vec2 uv = (white.uvMin + white.uvMax) * 0.5f;
    const SDL_Vertex quad[4] = {{{0, 0}, green, {uv.x, uv.y}}, {{w, 0}, green, {uv.x, uv.y}},
                                {{w, h}, green, {uv.x, uv.y}}, {{0, h}, green, {uv.x, uv.y}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(batch.sdlRenderer(), white.texture, quad, 4, indices, 6);
    device.Finish();
    const double spent = Microseconds(start);
    device.Present();
    return spent;
}

bool Open() {
    Engine::ApplicationOptions options;
    options.headless = true;
    options.headlessRendering = true;
    options.audio = false;
    options.size = {1280, 720};
    // GL on llvmpipe through the offscreen driver when nobody chose a driver; software otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.renderDriver = "opengl";
    if (Application::Open(options)) return true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    options.renderDriver = "software";
    return Application::Open(options);
}

}  // namespace

int main() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    const auto loaded = Game::CatalogueLoader::Load();
    if (!loaded) {
        fmt::print(stderr, "{}\n", loaded.error);
        return 1;
    }
    if (!Open()) return 1;
    if (!Game::MatchRunner::PrepareArt(*loaded.config)) return 1;
    // Only the frames measured are drawn; the sixty seconds before them are simulation.
    Application::DrawOnlyForScreenshots(true);

    std::vector<double> arena, fill;
    bool measured = false;
    Game::MatchRunner::Options options;
    options.mode = Game::GameModeType::BattleRoyale;
    options.seed = 3;
    options.autopilot = true;
    options.maxSeconds = kAt + 1.0f;
    options.afterFrame = [&](long long) {
        if (measured || Engine::Clock::time < kAt) return;
        measured = true;
        // Warm up both (texture upload, driver caches), then alternate rounds so that any drift of
        // the machine's speed touches both alike.
        for (int i = 0; i < 5; ++i) {
            ArenaFrame();
            FillFrame();
        }
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kFramesPerRound; ++i) arena.push_back(ArenaFrame());
            for (int i = 0; i < kFramesPerRound; ++i) fill.push_back(FillFrame());
        }
    };
    const auto result = Game::MatchRunner::Run(*loaded.config, options);
    if (!measured) {
        fmt::print(stderr, "the match ended ({}) before {} s; nothing was measured\n", result.ended, kAt);
        return 1;
    }
    const Engine::SpriteBatch::Stats& stats = arenaStats;
    const double arenaTime = Median(arena), fillTime = Median(fill);
    fmt::print("renderer {} at {}x{}\n", Application::Device().RendererName(), Application::Device().DrawableSize().x,
               Application::Device().DrawableSize().y);
    fmt::print("match {} s, last frame: sprites {} drawn {} calls {}\n", kAt, stats.submitted, stats.drawn, stats.drawCalls);
    fmt::print("time fill_frame {:.0f}\n", fillTime);
    fmt::print("time arena_frame {:.0f}\n", arenaTime);
    fmt::print("ratio arena_over_fill {:.2f}\n", arenaTime / fillTime);
    Application::Close();
    return 0;
}
