// A CPU pixel buffer in RGBA byte order with straight alpha. The art painter draws into it, the
// sprite library packs images into atlases, and the render device reads frames back into one for
// screenshots and tests.
#pragma once

#include "engine/render/Color.h"

#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Zelmora::Engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }

    uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * w * 4; }
    const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * w * 4; }
    uint8_t* data() { return pixels.data(); }
    const uint8_t* data() const { return pixels.data(); }
    int pitch() const { return w * 4; }

    SDL_Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, SDL_Color c);
    void Fill(Color c);

    // Copies src into this image with its top-left at (x, y), clipped to this image.
    void Blit(const Image& src, int x, int y);
    // Repeats the outermost pixels of the rectangle (x, y, w, h) outwards by `amount` pixels, so
    // that filtering at the edge of a packed sprite samples its own colours, not the padding.
    void Extrude(int x, int y, int rectWidth, int rectHeight, int amount);
    // Nearest-neighbour enlargement by a whole factor (screenshots at a multiple of the screen).
    Image Enlarged(int factor) const;

    // Gives fully transparent pixels the colour of their opaque neighbours so that filtering at a
    // sprite's edge does not pull in black from the transparent surroundings.
    void BleedIntoTransparent();

    // PNG through SDL_image; failures log one line and answer false or nothing.
    bool SavePng(const std::string& path) const;
    static std::optional<Image> LoadPng(const std::string& path);
    // Copies any SDL surface, converting its format.
    static std::optional<Image> FromSurface(SDL_Surface* surface);

private:
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace Zelmora::Engine
