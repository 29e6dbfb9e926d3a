// The running application: it opens the window (or the headless device), owns the renderer's
// sprite library and batch, the interface font and the audio device, and runs frames. Frame() is
// the one place where the order of a frame is written down; everything else in the engine is
// called from there. Windowed, Run() loops on real time; headless, a driver calls Frame with the
// fixed frame time so a seeded run plays the same every time.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Event.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"

#include <glm/vec2.hpp>

union SDL_Event;

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Zelmora::Engine {

struct ApplicationOptions {
    std::string title = "Squirmix";
    glm::ivec2 size{1280, 720};
    bool headless = false;
    // Headless runs keep no window at all unless screenshots are wanted; drawing needs a renderer.
    bool headlessRendering = true;
    // Off: no sound at all, not even rendered clips (tools and benchmarks that play silently).
    // On, a headless run still plays on the silent device, with clips of their real lengths.
    bool audio = true;
    std::optional<std::string> renderDriver;
    // Windowed: open fullscreen or in a window; unset opens in a window.
    std::optional<bool> fullscreen;
};

class Application {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    // Opens SDL, the device, the font and the audio; a failure logs one line and answers false.
    // Windowed, a machine without a display (no X or Wayland server, or only SDL's dummy and
    // offscreen drivers) is such a failure: nothing would be shown, and the game would run blind.
    static bool Open(const ApplicationOptions& options);
    static void Close();
    static bool IsOpen();
    static bool IsHeadless();
    static bool AudioEnabled();

    // Rasterises every registered sprite into atlases. Game code registers its art first.
    static bool BuildArt();

    // One frame that took realSeconds of real time.
    static void Frame(float realSeconds);
    // Headless: frames at the fixed frame time.
    static void RunFrames(int count);
    // Windowed: frames until the window closes or Quit is asked; answers the exit code. Given
    // seconds, it stops after them as well (without the Quitting event): a benchmark's window.
    static int Run(std::optional<double> seconds = std::nullopt);
    static void Quit() { quitRequested = true; }
    // Windowed: once a second, Run prints a line of frame rate, frame times and CPU use (FrameStats).
    static void PrintStats(bool value) { printStats = value; }
    // The window gained (true) or lost (false) the player's focus: the game pauses its ads and
    // re-reads its clocks when it comes back.
    static inline Event<bool> FocusChanged;
    // The player went away from the game: the window lost focus, was minimised or hidden, or the
    // system sent the application to the background. A running match pauses and the game saves.
    static inline Event<> Interrupted;
    // Run's loop ended (the window was closed or Quit asked): the last moment to save.
    static inline Event<> Quitting;
    // The window went fullscreen (true) or back into a window (false), by F11, Alt+Enter or
    // SetFullscreen.
    static inline Event<bool> FullscreenChanged;
    static bool QuitRequested() { return quitRequested; }

    // One event from SDL: window and application events, fullscreen keys, controllers coming and
    // going, then the input. Windowed runs feed every polled event here; headless drivers and
    // tests feed the ones they make (a focus loss, a controller's button).
    static void HandleEvent(const SDL_Event& event);
    // Headless drivers only: polls what SDL queued (a virtual controller's events) into HandleEvent.
    static void PumpEvents();
    // Fullscreen on the desktop's resolution, or back into the window it was.
    static void SetFullscreen(bool fullscreen);
    static bool IsFullscreen();

    // Writes the next frame, as drawn, to a PNG before it is presented.
    static void RequestScreenshot(const std::filesystem::path& file);
    // Draw only the frames a screenshot asks for: scripted runs that look at the scene, not its
    // pixels, go many times faster, and a benchmark plays a match up to the moment it measures.
    // The game itself always draws.
    static void DrawOnlyForScreenshots(bool value) { drawOnlyForScreenshots = value; }
    // Draws the current state now (without advancing anything) and writes it.
    static bool SaveScreenshotNow(const std::filesystem::path& file);
    // Draws the current state now and waits until the device has drawn it, without presenting:
    // what drawing a frame costs (the render benchmark).
    static void RenderNow();

    static RenderDevice& Device();
    static SpriteLibrary& Sprites();
    static SpriteBatch& Batch();
    // The interface font; null when no font could be found (texts then draw nothing).
    static Font* UIFont();
    static AudioDevice& Audio();

private:
    static void Draw();
    static void PollWindowEvents();
    static inline bool quitRequested = false;
    static inline bool drawOnlyForScreenshots = false;
    static inline bool printStats = false;
};

}  // namespace Zelmora::Engine
