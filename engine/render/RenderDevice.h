// The window and its SDL renderer. Windowed: resizable, high-DPI aware (everything is drawn in
// drawable pixels, which is what the renderer's output size reports), with a fullscreen toggle.
// Headless: a hidden window on whatever video driver SDL runs (the dummy one when none is named),
// drawn by the software renderer by default so frames are bit-identical from run to run.
//
// The application's frame calls BeginFrame, draws through a SpriteBatch, may read the frame back
// (screenshots, tests) and then calls Present. Pixels must be read before Present: afterwards the
// back buffer's content is undefined.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Image.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Zelmora::Engine {

struct RenderDeviceOptions {
    std::string title = "Squirmix";
    glm::ivec2 size{1280, 720};
    bool headless = false;
    bool fullscreen = false;
    bool vsync = true;  // windowed only; headless never waits
    // SDL render driver name ("software", "opengl", ...); empty lets SDL choose. Headless runs
    // default to "software" for reproducible pixels; the benchmark asks for "opengl".
    std::optional<std::string> renderDriver;
};

class RenderDevice {
public:
    RenderDevice() = default;
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Opens the window and renderer; a failure logs one line and answers false.
    bool Open(const RenderDeviceOptions& options);
    void Close();
    bool isOpen() const { return renderer != nullptr; }
    bool headless() const { return isHeadless; }

    SDL_Window* window() const { return sdlWindow; }
    SDL_Renderer* sdlRenderer() const { return renderer; }
    // The SDL render driver in use, "software" or "opengl" for instance.
    std::string RendererName() const;

    // Pixels the renderer draws into: the window's drawable size, larger than its size in
    // points on high-DPI screens.
    glm::ivec2 DrawableSize() const;
    // Drawable pixels per window point (2 on a doubled high-DPI screen), for mouse positions.
    float PixelsPerPoint() const;

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // Clears the frame to a colour.
    void BeginFrame(Color clear);
    void Present();
    // Waits until everything submitted so far is really drawn (a GL renderer queues its work),
    // by reading one pixel back.
    void Finish();

    // The frame drawn so far, read back; nothing (logged) on failure.
    std::optional<Image> ReadPixels();
    // Writes the frame drawn so far as PNG, enlarged by a whole factor when scale > 1.
    bool SaveScreenshot(const std::string& path, int scale = 1);

private:
    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool isHeadless = false;
    bool ownsVideo = false;
};

}  // namespace Zelmora::Engine
