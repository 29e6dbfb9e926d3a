// Rendering cost of the real match: a seeded BattleRoyale played by the autopilot to 60 s, then
// its frame as the player sees it (the arena through the player's camera, the worms, food and
// border, and the match's interface) drawn at 1280 x 720 again and again, each frame timed until
// it is really drawn: a GL renderer queues its work, so the frame ends by waiting for the device.
// Against it, in the same run and in turns with it, a frame that is one opaque sprite over the
// whole screen: the cost of touching every pixel once, which no frame can beat. Prefers SDL's GL
// renderer (the offscreen video driver on llvmpipe), else software.
//
// With --window the same match is played in a real window on the desktop's display instead
// (under a virtual X display, say), and from 60 s on the game's own frame loop runs it for a few
// seconds as the game would, 60 frames a second at most, presenting each frame: the frames per
// second it holds and the CPU each frame costs, printed as `ratio window_fps VALUE` and
// `time window_cpu_frame MICROSECONDS`, besides the game's once-a-second `--stats` lines.
//
// Then the idle main menu of a new player, drawn the same way against the same fill in turns:
// the claim that the menus cost less to draw than a match, measured. The menu moves while it
// idles (its title bobs, its button pulses), so before each of its frames the game runs one frame
// of its own, undrawn and untimed: a menu that redraws only what changed is measured redrawing
// what really changes from one frame to the next.
//
// With --pictures DIR it also writes the last frame of each, as drawn, to DIR/arena.png and
// DIR/menu.png, so that a change to drawing can be compared pixel by pixel on the GL renderer.
//
// Prints `time arena_frame MICROSECONDS`, `time fill_frame MICROSECONDS`,
// `ratio arena_over_fill VALUE`, `time menu_frame MICROSECONDS`, `ratio menu_over_fill VALUE` and
// `ratio menu_over_arena VALUE` (the menu's ratio to its fill over the arena's to its own, so a
// drift of the machine's speed between the two parts cancels).
#include "engine/app/Application.h"
#include "engine/app/FrameStats.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteBatch.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/GameLoop/MatchRunner.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Panels/TopBar.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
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

// The scene as it stands, drawn and waited for.
double SceneFrame() {
    const Clock::time_point start = Clock::now();
    Application::RenderNow();
    const double spent = Microseconds(start);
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

struct Measured {
    double frame = 0.0;
    double fill = 0.0;
    Engine::SpriteBatch::Stats stats;
};

std::filesystem::path picturesDir;

// Warms up both (texture upload, driver caches), then alternates rounds of the scene's frame and
// the fill so that any drift of the machine's speed touches both alike. The scene's picture is
// written afterwards when asked for, so writing it costs the measured frames nothing.
Measured Measure(const char* name, bool moving) {
    const auto frame = [moving] {
        if (moving) Application::RunFrames(1);
        return SceneFrame();
    };
    for (int i = 0; i < 5; ++i) {
        frame();
        FillFrame();
    }
    std::vector<double> frames, fills;
    Measured measured;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kFramesPerRound; ++i) frames.push_back(frame());
        measured.stats = Application::Batch().LastStats();
        for (int i = 0; i < kFramesPerRound; ++i) fills.push_back(FillFrame());
    }
    measured.frame = Median(frames);
    measured.fill = Median(fills);
    if (!picturesDir.empty()) Application::SaveScreenshotNow(picturesDir / fmt::format("{}.png", name));
    return measured;
}

// The main menu of a new player with nothing open over it, after the time its entrance takes.
std::optional<Measured> MeasureMenu(const Game::GameConfig& config) {
    Game::ZelmoraManager& hub = Game::ZelmoraManager::Create(config);
    hub.Data->InitializeBaseData();
    const std::string menu(Game::ToString(Game::SceneType::ZE_Menu));
    Engine::SceneManager::RegisterScene(menu, static_cast<int>(Game::SceneType::ZE_Menu), Game::MenuScene::Build);
    Engine::SceneManager::LoadScene(menu);
    Application::RunFrames(3);
    // The hub's bar of currencies over the menu, as the game shows it.
    hub.topBar = Engine::HandleOf(Game::TopBar::Build());
    hub.topBar->SetActive(true);
    hub.topBar->Fade(true, false);
    Application::RunFrames(180);
    if (!Game::MenuScene::Ref) return std::nullopt;
    return Measure("menu", true);
}

constexpr double kWindowSeconds = 6.0;

struct Windowed {
    double framesPerSecond = 0.0;
    double cpuPerFrame = 0.0;  // microseconds
};

Windowed PlayInWindow() {
    Application::DrawOnlyForScreenshots(false);
    Application::PrintStats(true);
    const int64_t frames = Engine::Clock::frameCount;
    const double cpu = Engine::FrameStats::ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    Application::Run(kWindowSeconds);
    const double seconds = Microseconds(start) * 1e-6;
    const double counted = static_cast<double>(Engine::Clock::frameCount - frames);
    Application::DrawOnlyForScreenshots(true);
    return {counted / seconds, (Engine::FrameStats::ProcessCpuSeconds() - cpu) / counted * 1e6};
}

bool Open(bool window) {
    Engine::ApplicationOptions options;
    options.audio = false;
    options.size = {1280, 720};
    if (window) {
        // As the game opens it: the desktop's display and its own choice of renderer.
        options.fullscreen = false;
        return Application::Open(options);
    }
    options.headless = true;
    options.headlessRendering = true;
    // GL on llvmpipe through the offscreen driver when nobody chose a driver; software otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.renderDriver = "opengl";
    if (Application::Open(options)) return true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    options.renderDriver = "software";
    return Application::Open(options);
}

}  // namespace

int main(int argc, char** argv) {
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--window") window = true;
        else if (arg == "--pictures" && i + 1 < argc) picturesDir = argv[++i];
        else {
            fmt::print(stderr, "usage: squirmix-bench-render [--window | --pictures DIR]\n");
            return 2;
        }
    }
    if (window && !picturesDir.empty()) {
        fmt::print(stderr, "usage: squirmix-bench-render [--window | --pictures DIR]\n");
        return 2;
    }
    if (!picturesDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(picturesDir, error);
    }
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    const auto loaded = Game::CatalogueLoader::Load();
    if (!loaded) {
        fmt::print(stderr, "{}\n", loaded.error);
        return 1;
    }
    if (!Open(window)) return 1;
    if (!Game::MatchRunner::PrepareArt(*loaded.config)) return 1;
    // Only the frames measured are drawn; the sixty seconds before them are simulation.
    Application::DrawOnlyForScreenshots(true);

    std::optional<Measured> arena;
    std::optional<Windowed> windowed;
    Game::MatchRunner::Options options;
    options.mode = Game::GameModeType::BattleRoyale;
    options.seed = 3;
    options.autopilot = true;
    options.maxSeconds = kAt + 1.0f;
    options.afterFrame = [&](long long) {
        if (Engine::Clock::time < kAt) return;
        if (window && !windowed) windowed = PlayInWindow();
        else if (!window && !arena) arena = Measure("arena", false);
    };
    const auto result = Game::MatchRunner::Run(*loaded.config, options);
    if (window) {
        if (!windowed) {
            fmt::print(stderr, "the match ended ({}) before {} s; nothing was measured\n", result.ended, kAt);
            return 1;
        }
        fmt::print("renderer {} at {}x{} in a window on {}\n", Application::Device().RendererName(),
                   Application::Device().DrawableSize().x, Application::Device().DrawableSize().y,
                   SDL_GetCurrentVideoDriver());
        fmt::print("ratio window_fps {:.1f}\n", windowed->framesPerSecond);
        fmt::print("time window_cpu_frame {:.0f}\n", windowed->cpuPerFrame);
        Application::Close();
        return 0;
    }
    if (!arena) {
        fmt::print(stderr, "the match ended ({}) before {} s; nothing was measured\n", result.ended, kAt);
        return 1;
    }
    const std::optional<Measured> menu = MeasureMenu(*loaded.config);
    if (!menu) {
        fmt::print(stderr, "the menu did not open; it was not measured\n");
        return 1;
    }
    fmt::print("renderer {} at {}x{}\n", Application::Device().RendererName(), Application::Device().DrawableSize().x,
               Application::Device().DrawableSize().y);
    const auto describe = [](const char* what, const Engine::SpriteBatch::Stats& stats) {
        fmt::print("{}, last frame: sprites {} drawn {} hidden {} cut {} calls {} pixels redrawn {}\n", what,
                   stats.submitted, stats.drawn, stats.hidden, stats.cut, stats.drawCalls, stats.redrawnPixels);
    };
    describe(fmt::format("match at {} s", kAt).c_str(), arena->stats);
    describe("idle menu", menu->stats);
    fmt::print("time fill_frame {:.0f}\n", arena->fill);
    fmt::print("time arena_frame {:.0f}\n", arena->frame);
    fmt::print("ratio arena_over_fill {:.2f}\n", arena->frame / arena->fill);
    fmt::print("time menu_frame {:.0f}\n", menu->frame);
    fmt::print("ratio menu_over_fill {:.2f}\n", menu->frame / menu->fill);
    fmt::print("ratio menu_over_arena {:.2f}\n", (menu->frame / menu->fill) / (arena->frame / arena->fill));
    Game::ZelmoraManager::Destroy();
    Application::Close();
    return 0;
}
