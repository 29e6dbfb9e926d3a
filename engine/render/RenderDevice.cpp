/*
 * Owns the SDL window and renderer and the frame's path through them. Open sets hints, starts
 * video, then creates the window and the renderer, and each failure after video has started
 * unwinds through Close. A frame runs from BeginFrame through drawing to Present, and ReadPixels
 * belongs before Present, because SDL leaves the back buffer undefined afterwards. Most other
 * methods check for a missing renderer or window and then do nothing or return a neutral value.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <glm/common.hpp>

#include <algorithm>

namespace Zelmora::Engine {

RenderDevice::~RenderDevice() { Close(); }

bool RenderDevice::Open(const RenderDeviceOptions& options) {
    // Reopening releases the previous window and renderer first, so their handles are not
    // overwritten and leaked.
    Close();
    isHeadless = options.headless;
    // Without batching SDL sends every sprite to the driver on its own; forcing a driver switches
    // batching off unless asked for explicitly.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (isHeadless) {
        // A driver named in the environment wins over the dummy one.
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    } else {
        // SDL lets this hint override the renderer's vsync flag, so the hint and the flag below
        // must follow the same option.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.vsync ? "1" : "0");
    }
    // With no driver named, the hint is reset so that one forced by an earlier Open does not
    // linger.
    const std::string driver = options.renderDriver.value_or(isHeadless ? "software" : "");
    if (!driver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
    else SDL_ResetHint(SDL_HINT_RENDER_DRIVER);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot start video: {}", SDL_GetError());
        return false;
    }
    // Set as soon as video has started, so that Close balances the call even if the window or
    // renderer fails.
    ownsVideo = true;

    // With high DPI allowed, the drawable may hold more pixels than the window has points; hence
    // DrawableSize and PixelsPerPoint.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (isHeadless) flags |= SDL_WINDOW_HIDDEN;
    else flags |= SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const glm::ivec2 size = glm::max(options.size, glm::ivec2(1));
    sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!sdlWindow) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        Close();
        return false;
    }
    Uint32 rendererFlags = 0;
    if (!isHeadless && options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer = SDL_CreateRenderer(sdlWindow, -1, rendererFlags);
    if (!renderer) {
        Log::Error("Cannot create a renderer ({}): {}", driver.empty() ? "any" : driver, SDL_GetError());
        Close();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Log::Info("Renderer {} on {} at {}x{}", RendererName(), SDL_GetCurrentVideoDriver(), DrawableSize().x, DrawableSize().y);
    return true;
}

// The renderer goes before the window it draws to, and video is shut down last. Clearing the
// handles and the flag makes repeated calls harmless, which Open and the destructor rely on.
void RenderDevice::Close() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    renderer = nullptr;
    sdlWindow = nullptr;
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo = false;
}

std::string RenderDevice::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return {};
    return info.name;
}

glm::ivec2 RenderDevice::DrawableSize() const {
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

float RenderDevice::PixelsPerPoint() const {
    int w = 0, h = 0;
    if (sdlWindow) SDL_GetWindowSize(sdlWindow, &w, &h);
    // A window 800 points wide with a 1600 pixel drawable gives 2; without a usable width the
    // answer is 1.
    return w > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(w) : 1.0f;
}

bool RenderDevice::IsFullscreen() const {
    // SDL's desktop fullscreen flag contains the plain fullscreen bit, so this test covers both
    // modes.
    return sdlWindow && (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_FULLSCREEN) != 0;
}

void RenderDevice::SetFullscreen(bool fullscreen) {
    if (!sdlWindow || isHeadless) return;
    if (SDL_SetWindowFullscreen(sdlWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Cannot switch fullscreen: {}", SDL_GetError());
}

void RenderDevice::BeginFrame(Color clear) {
    if (!renderer) return;
    const Color::Rgba8 c = clear.ToBytes();
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void RenderDevice::Present() {
    if (renderer) SDL_RenderPresent(renderer);
}

// Reading back a pixel forces SDL to carry out its queued draw commands and wait for the result;
// the value itself is discarded.
void RenderDevice::Finish() {
    if (!renderer) return;
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

std::optional<Image> RenderDevice::ReadPixels() {
    if (!renderer) {
        Log::Error("Cannot read pixels: no renderer");
        return std::nullopt;
    }
    // Sized in drawable pixels, not window points, so a high DPI frame is read whole.
    const glm::ivec2 size = DrawableSize();
    Image image(size.x, size.y);
    if (image.empty() || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) != 0) {
        Log::Error("Cannot read pixels: {}", SDL_GetError());
        return std::nullopt;
    }
    // The frame's alpha says nothing a viewer wants; a screenshot is opaque.
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = image.Row(y);
        for (int x = 0; x < image.width(); ++x) row[x * 4 + 3] = 255;
    }
    return image;
}

bool RenderDevice::SaveScreenshot(const std::string& path, int scale) {
    auto image = ReadPixels();
    if (!image) return false;
    // A scale below 1 is treated as 1.
    return image->Enlarged(std::max(1, scale)).SavePng(path);
}

}  // namespace Zelmora::Engine
