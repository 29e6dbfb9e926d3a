#include "engine/app/Application.h"

#include "engine/app/FrameStats.h"
#include "engine/core/Clock.h"
#include "engine/core/Gamepads.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprites.h"

#include <SDL.h>

#include <cstdio>

#include <cstdio>
#include <SDL_ttf.h>

namespace Zelmora::Engine {

namespace {
struct State {
    bool open = false;
    bool headless = false;
    bool audioEnabled = true;
    bool sdlStarted = false;
    RenderDevice device;
    std::unique_ptr<SpriteLibrary> sprites;
    std::unique_ptr<SpriteBatch> batch;
    std::unique_ptr<Font> font;
    std::shared_ptr<AudioDevice> audio;
    float fixedAccumulator = 0.0f;
    std::optional<std::filesystem::path> screenshot;
};

State& S() {
    static State state;
    return state;
}
}  // namespace

bool Application::Open(const ApplicationOptions& options) {
    auto& s = S();
    if (s.open) return true;
    s.headless = options.headless;
    if (options.headless) {
        // Bit-identical frames headless: the dummy video driver with the software renderer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Without a Wayland session there is no Wayland to try, and asking anyway makes its library
    // print a complaint of its own before we can say what is wrong.
    if (!options.headless && !SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (options.headless) Log::Error("Cannot start SDL: {}", SDL_GetError());
        else Log::Error("Cannot open a window: no display ({})", SDL_GetError());
        return false;
    }
    s.sdlStarted = true;
    if (!options.headless) {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "dummy" || driver == "offscreen" || SDL_GetNumVideoDisplays() < 1) {
            Log::Error("Cannot open a window: no display (video driver \"{}\")", driver);
            SDL_Quit();
            s.sdlStarted = false;
            return false;
        }
    }
    if (!options.headless || options.headlessRendering) {
        RenderDeviceOptions ro;
        ro.title = options.title;
        ro.size = options.size;
        ro.headless = options.headless;
        ro.renderDriver = options.renderDriver;
        ro.fullscreen = options.fullscreen.value_or(false);
        if (!s.device.Open(ro)) return false;
    }
    s.sprites = std::make_unique<SpriteLibrary>();
    s.batch = std::make_unique<SpriteBatch>(s.device.sdlRenderer());
    // Menus and windows mostly stand still: their frames draw again only what changed.
    s.batch->RetainPicture(true);
    s.font = Font::OpenSystem();
    if (!s.font) Log::Warning("No interface font found; texts will not be drawn");
    s.audio = options.audio && !options.headless ? AudioDevice::Open() : AudioDevice::OpenSilent();
    s.audioEnabled = options.audio;
    UIResources::SetDefaultFont(s.font.get());
    UIResources::SetSprites(s.sprites.get());
    UISprites::Register(*s.sprites);  // the interface's stock panels, circles and shadows
    if (s.device.isOpen()) {
        Camera::SetScreenSize(s.device.DrawableSize());
        Input::SetScreenSize(s.device.DrawableSize(), s.device.PixelsPerPoint());
    } else {
        Camera::SetScreenSize(options.size);
        Input::SetScreenSize(options.size);
    }
    Input::DetectDevices();
    // Controllers are welcome but not needed: without their part of SDL the game plays on.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) Gamepads::OpenConnected();
    else Log::Warning("No game controller support: {}", SDL_GetError());
    Clock::fixedDeltaTime = 0.02f;
    Clock::Reset();
    s.fixedAccumulator = 0.0f;  // a new run starts its clocks and physics steps afresh
    quitRequested = false;
    s.open = true;
    return true;
}

void Application::Close() {
    auto& s = S();
    if (!s.open) return;
    SceneManager::Reset();
    Routines::Reset();
    TaskScheduler::Reset();
    TweenManager::Reset();
    Physics::Reset();
    UIResources::SetDefaultFont(nullptr);
    UIResources::SetSprites(nullptr);
    s.font.reset();
    s.batch.reset();
    s.sprites.reset();
    if (s.audio) s.audio->StopAll();
    s.audio.reset();
    Gamepads::CloseAll();
    s.device.Close();
    if (s.sdlStarted) SDL_Quit();
    s.sdlStarted = false;
    s.open = false;
}

bool Application::IsOpen() { return S().open; }
bool Application::IsHeadless() { return S().headless; }
bool Application::AudioEnabled() { return S().audioEnabled; }

bool Application::BuildArt() { return S().sprites->Build(S().device.sdlRenderer()); }

void Application::PollWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Application::PumpEvents() { PollWindowEvents(); }

void Application::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quitRequested = true;
        break;
    case SDL_KEYDOWN: {
        const bool altEnter = (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
                              (event.key.keysym.mod & KMOD_ALT);
        if (event.key.keysym.sym == SDLK_F11 || altEnter) {
            // The keys belong to the window, so the game never sees them (Enter would press a button).
            if (!event.key.repeat) SetFullscreen(!IsFullscreen());
            return;
        }
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: FocusChanged.Invoke(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            FocusChanged.Invoke(false);
            Interrupted.Invoke();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: Interrupted.Invoke(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (S().device.isOpen()) {
                Camera::SetScreenSize(S().device.DrawableSize());
                Input::SetScreenSize(S().device.DrawableSize(), S().device.PixelsPerPoint());
            }
            break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Interrupted.Invoke();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The kept picture's texture lost its pixels with the renderer's.
        if (S().batch) S().batch->ForgetPicture();
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        Gamepads::HandleSdlEvent(event);
        break;
    default:
        break;
    }
    Input::HandleSdlEvent(event);
}

void Application::SetFullscreen(bool fullscreen) {
    auto& s = S();
    if (!s.device.isOpen() || s.device.IsFullscreen() == fullscreen) return;
    s.device.SetFullscreen(fullscreen);
    if (s.device.IsFullscreen() == fullscreen) FullscreenChanged.Invoke(fullscreen);
}

bool Application::IsFullscreen() { return S().device.IsFullscreen(); }

void Application::Frame(float realSeconds) {
    auto& s = S();
    // Input: this frame's touches, pointer and keys. Windowed, they come from the window now;
    // headless, a driver injected them since the last frame (input is aged at the end of a frame,
    // so a finger put down between frames is seen here as Began).
    if (!s.headless) PollWindowEvents();

    // Clocks: game time at the speed factor, real time, the frame count.
    Clock::BeginFrame(realSeconds);

    // Scene loads requested last frame, then Start for everything new.
    SceneManager::ProcessLoads();
    SceneManager::RunStarts();

    // Physics at a fixed step on game time, trigger enter and exit after each step.
    s.fixedAccumulator += Clock::deltaTime;
    while (s.fixedAccumulator >= Clock::fixedDeltaTime) {
        SceneManager::RunFixedUpdate();
        Physics::Simulate();
        s.fixedAccumulator -= Clock::fixedDeltaTime;
    }

    // Update (the interface's event system routes pointer events here too).
    SceneManager::RunStarts();
    SceneManager::RunUpdate();

    // Timed routines and waiting tasks.
    Routines::Sweep();
    TaskScheduler::Step();

    // Tweens, on game and real time.
    TweenManager::Update(Clock::deltaTime, Clock::unscaledDeltaTime);

    // Late update: worms and the camera move after everything has decided.
    SceneManager::RunLateUpdate();

    // Audio fades run on real time.
    s.audio->Update(Clock::unscaledDeltaTime);

    // Deferred destruction, so nothing destroyed this frame is drawn.
    SceneManager::FlushDestroyed();

    // Draw: the world through the main camera, then the interface; a screenshot before presenting.
    // Without a device nothing would be shown, and drawing changes no state that the frame reads,
    // so headless runs without rendering skip it (a screenshot asks for a device and draws itself).
    const bool draw = s.device.isOpen() && (!drawOnlyForScreenshots || s.screenshot);
    if (draw) Draw();
    if (s.screenshot && s.device.isOpen()) {
        s.device.SaveScreenshot(s.screenshot->string());
        s.screenshot.reset();
    }
    if (draw) s.device.Present();

    // End-of-frame waits.
    TaskScheduler::StepEndOfFrame();

    // Age the input: presses become held, ended fingers go, so the next frame's events and
    // injections stand on their own.
    Input::BeginFrame();
}

void Application::Draw() {
    auto& s = S();
    SceneRenderer::RenderFrame(s.device.isOpen() ? &s.device : nullptr, *s.batch, *s.sprites,
                               [](SpriteBatch& batch) { Canvas::DrawAll(batch); });
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame(kHeadlessFrameTime);
}

int Application::Run(std::optional<double> seconds) {
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const uint64_t end = seconds ? last + static_cast<uint64_t>(*seconds * frequency) : 0;
    FrameStats stats;
    while (!quitRequested) {
        if (seconds && SDL_GetPerformanceCounter() >= end) return 0;
        const uint64_t now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        Frame(dt);
        // The game targets 60 frames a second; without vsync, sleep off what is left.
        const uint64_t done = SDL_GetPerformanceCounter();
        const double spent = static_cast<double>(done - now) / frequency;
        if (printStats) {
            if (const auto line = stats.Count(spent, static_cast<double>(done) / frequency)) {
                std::fputs((*line + "\n").c_str(), stdout);
                std::fflush(stdout);
            }
        }
        if (spent < 1.0 / 60.0) SDL_Delay(static_cast<uint32_t>((1.0 / 60.0 - spent) * 1000.0));
    }
    Quitting.Invoke();
    return 0;
}

void Application::RequestScreenshot(const std::filesystem::path& file) { S().screenshot = file; }

bool Application::SaveScreenshotNow(const std::filesystem::path& file) {
    auto& s = S();
    if (!s.device.isOpen()) {
        Log::Error("Cannot write {}: there is no renderer", file.string());
        return false;
    }
    Draw();
    return s.device.SaveScreenshot(file.string());
}

void Application::RenderNow() {
    auto& s = S();
    if (!s.device.isOpen()) return;
    Draw();
    s.device.Finish();
}

RenderDevice& Application::Device() { return S().device; }
SpriteLibrary& Application::Sprites() { return *S().sprites; }
SpriteBatch& Application::Batch() { return *S().batch; }
Font* Application::UIFont() { return S().font.get(); }
AudioDevice& Application::Audio() { return *S().audio; }

}  // namespace Zelmora::Engine
