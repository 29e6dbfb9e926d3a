// Rendering cost of an arena-like frame: 41 worms of 220 round segments, 600 food and a tiled
// floor over an arena of 180 x 180 units, seen at 1280 x 720 through a camera of orthographic
// size 13, the size a match starts at. The same frames are drawn culled (only what the camera
// sees) and with everything submitted to the renderer, in the same run, and each frame is timed
// until it is really drawn: a GL renderer queues its work, so the frame ends with a pixel read
// back. Prefers SDL's GL renderer (the offscreen video driver on llvmpipe), else software.
//
// Prints `ratio unculled_over_culled VALUE` and `time culled_frame MICROSECONDS`.
#include "engine/core/Random.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Zelmora::Engine;

namespace {

constexpr int kWorms = 41;
constexpr int kSegments = 220;
constexpr int kFood = 600;
constexpr float kArenaHalf = 90.0f;
constexpr float kFloorTile = 10.0f;
constexpr float kCameraSize = 13.0f;
constexpr int kRounds = 7;
constexpr int kFramesPerRound = 15;

struct Arena {
    const Sprite* floor = nullptr;
    std::vector<SpriteDraw> sprites;
};

void RegisterArt(SpriteLibrary& library) {
    library.Register({"floor", {256, 256}, 256.0f / kFloorTile, glm::vec2(0.5f), [](Painter& p) {
                          p.Clear(Color::Hex(0x2E7D32));
                          for (int i = 0; i < 4; ++i)
                              for (int j = 0; j < 4; ++j)
                                  p.FillCircle({32.0f + 64 * i, 32.0f + 64 * j}, 10, Color::Hex(0x388E3C));
                      },
                      true});
    library.Register({"segment", {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                          p.FillCircle(p.Center(), 31, Color::Hex(0x1B5E20));
                          p.FillCircle(p.Center(), 27, Paint::Radial({26, 24}, 30, {{0, Color::Hex(0xFFF176)}, {1, Color::Hex(0xF57F17)}}));
                      }});
    library.Register({"food", {32, 32}, 80.0f, glm::vec2(0.5f), [](Painter& p) {
                          p.Glow(p.Center(), 4, 16, Color::Hex(0x40C4FF, 0.8f));
                          p.FillCircle(p.Center(), 6, Color::Hex(0xE1F5FE));
                      }});
}

Arena BuildArena(const SpriteLibrary& library) {
    Arena arena;
    Random::InitState(12345);  // the same arena every run
    arena.floor = library.Find("floor");
    const Sprite* segment = library.Find("segment");
    const Sprite* food = library.Find("food");
    for (int i = 0; i < kFood; ++i)
        arena.sprites.push_back({food, {Random::Range(-kArenaHalf, kArenaHalf), Random::Range(-kArenaHalf, kArenaHalf)},
                                 0.0f, glm::vec2(1.0f), Color::Hex(0xFFFFFF), 1});
    // Worms start on a spawn grid, 25 units apart, the player's in the middle; the others take
    // the grid points in a shuffled order.
    std::vector<glm::vec2> spawns;
    for (int gx = -3; gx <= 3; ++gx)
        for (int gy = -3; gy <= 3; ++gy)
            if (gx != 0 || gy != 0) spawns.push_back(glm::vec2(gx, gy) * 25.0f);
    for (size_t i = spawns.size() - 1; i > 0; --i) std::swap(spawns[i], spawns[Random::Range(0, static_cast<int>(i) + 1)]);
    for (int w = 0; w < kWorms; ++w) {
        glm::vec2 at = w == 0 ? glm::vec2(0.0f) : spawns[w - 1];
        float heading = Random::Range(0.0f, 6.2832f);
        const Color tint(Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f));
        std::vector<SpriteDraw> body;
        for (int s = 0; s < kSegments; ++s) {
            body.push_back({segment, at, 0.0f, glm::vec2(1.0f), tint, 2});
            heading += Random::Range(-0.15f, 0.15f);
            at += glm::vec2(std::cos(heading), std::sin(heading)) * 0.3f;
            at = glm::clamp(at, glm::vec2(-kArenaHalf + 1), glm::vec2(kArenaHalf - 1));
        }
        // Tail first, so the head is drawn over its body.
        arena.sprites.insert(arena.sprites.end(), body.rbegin(), body.rend());
    }
    return arena;
}

double FrameMicroseconds(RenderDevice& device, SpriteBatch& batch, const Arena& arena, OrthographicCamera& camera,
                         SpriteBatch::Culling culling, int frame) {
    // The camera drifts a little, as it does behind a moving head.
    camera.position = {std::sin(frame * 0.05f) * 2.0f, std::cos(frame * 0.04f) * 2.0f};
    const auto start = std::chrono::steady_clock::now();
    device.BeginFrame(Color::Black());
    batch.Begin(camera, culling);
    batch.DrawTiled(*arena.floor, Rect{glm::vec2(-kArenaHalf), glm::vec2(kArenaHalf)}, Color::White(), 0);
    for (const SpriteDraw& sprite : arena.sprites) batch.Draw(sprite);
    batch.Flush();
    device.Finish();
    const auto end = std::chrono::steady_clock::now();
    device.Present();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool OpenDevice(RenderDevice& device) {
    RenderDeviceOptions options;
    options.title = "render benchmark";
    options.headless = true;
    options.size = {1280, 720};
    // GL on llvmpipe through the offscreen driver when nobody chose a driver; software otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    options.renderDriver = "opengl";
    if (device.Open(options)) return true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    options.renderDriver = "software";
    return device.Open(options);
}

}  // namespace

int main() {
    RenderDevice device;
    if (!OpenDevice(device)) return 1;
    SpriteLibrary library;
    RegisterArt(library);
    if (!library.Build(device.sdlRenderer())) return 1;
    SpriteBatch batch(device.sdlRenderer());
    OrthographicCamera camera;
    camera.orthographicSize = kCameraSize;
    camera.SetViewportSize(device.DrawableSize());
    const Arena arena = BuildArena(library);

    // Warm up both paths (texture upload, driver caches), then alternate rounds so that any drift
    // of the machine's speed touches both alike.
    int frame = 0;
    for (int i = 0; i < 5; ++i) {
        FrameMicroseconds(device, batch, arena, camera, SpriteBatch::Culling::VisibleOnly, frame++);
        FrameMicroseconds(device, batch, arena, camera, SpriteBatch::Culling::Everything, frame++);
    }
    std::vector<double> culled, unculled;
    SpriteBatch::Stats culledStats, unculledStats;
    for (int round = 0; round < kRounds; ++round) {
        const int first = frame;
        for (int i = 0; i < kFramesPerRound; ++i)
            culled.push_back(FrameMicroseconds(device, batch, arena, camera, SpriteBatch::Culling::VisibleOnly, first + i));
        culledStats = batch.LastStats();
        for (int i = 0; i < kFramesPerRound; ++i)
            unculled.push_back(FrameMicroseconds(device, batch, arena, camera, SpriteBatch::Culling::Everything, first + i));
        unculledStats = batch.LastStats();
        frame += kFramesPerRound;
    }
    const double culledTime = Median(culled), unculledTime = Median(unculled);
    fmt::print("renderer {} at {}x{}\n", device.RendererName(), device.DrawableSize().x, device.DrawableSize().y);
    fmt::print("sprites {} culled_drawn {} culled_calls {} unculled_drawn {} unculled_calls {}\n", culledStats.submitted,
               culledStats.drawn, culledStats.drawCalls, unculledStats.drawn, unculledStats.drawCalls);
    fmt::print("time unculled_frame {:.0f}\n", unculledTime);
    fmt::print("ratio unculled_over_culled {:.2f}\n", unculledTime / culledTime);
    fmt::print("time culled_frame {:.0f}\n", culledTime);
    return 0;
}
