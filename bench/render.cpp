// Rendering cost of the real match: a seeded BattleRoyale played by the autopilot to 60 s, then
// its frame as the player sees it (the arena through the player's camera, the worms, food and
// border, and the match's interface) drawn at 1280 x 720 again and again, each frame timed until
// it is really drawn: a GL renderer queues its work, so the frame ends by waiting for the device.
// Against it, in the same run and in turns with it, a frame that is one opaque sprite over the
// whole screen: the cost of touching every pixel once, which no frame can beat. Prefers SDL's GL
// renderer (the offscreen video driver on llvmpipe), else software.
//
// Then the idle main menu of a new player, drawn the same way against the same fill in turns:
// the claim that the menus cost less to draw than a match, measured.
//
// Prints `time arena_frame MICROSECONDS`, `time fill_frame MICROSECONDS`,
// `ratio arena_over_fill VALUE`, `time menu_frame MICROSECONDS`, `ratio menu_over_fill VALUE` and
// `ratio menu_over_arena VALUE` (the menu's ratio to its fill over the arena's to its own, so a
// drift of the machine's speed between the two parts cancels).
#include "engine/app/Application.h"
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
#include <cstdlib>
#include <functional>
#include <optional>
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

// Warms up both (texture upload, driver caches), then alternates rounds of the scene's frame and
// the fill so that any drift of the machine's speed touches both alike.
Measured Measure() {
    for (int i = 0; i < 5; ++i) {
        SceneFrame();
        FillFrame();
    }
    std::vector<double> frames, fills;
    Measured measured;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kFramesPerRound; ++i) frames.push_back(SceneFrame());
        measured.stats = Application::Batch().LastStats();
        for (int i = 0; i < kFramesPerRound; ++i) fills.push_back(FillFrame());
    }
    measured.frame = Median(frames);
    measured.fill = Median(fills);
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
    return Measure();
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

    std::optional<Measured> arena;
    Game::MatchRunner::Options options;
    options.mode = Game::GameModeType::BattleRoyale;
    options.seed = 3;
    options.autopilot = true;
    options.maxSeconds = kAt + 1.0f;
    options.afterFrame = [&](long long) {
        if (!arena && Engine::Clock::time >= kAt) arena = Measure();
    };
    const auto result = Game::MatchRunner::Run(*loaded.config, options);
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
        fmt::print("{}, last frame: sprites {} drawn {} hidden {} calls {}\n", what, stats.submitted, stats.drawn,
                   stats.hidden, stats.drawCalls);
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
