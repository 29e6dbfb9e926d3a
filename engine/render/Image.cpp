/*
 * Holds a picture as tightly packed rows of red, green, blue and alpha bytes and edits it in
 * memory: filling, copying, widening edges, enlarging, and colouring clear pixels. PNG files pass
 * in and out through SDL surfaces in the same RGBA32 byte order, so no channel needs swapping on
 * the way. Edits that reach past the border are clipped, and failures to load or save are logged
 * and reported through the return value.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Zelmora::Engine {

// A negative side counts as zero. The buffer's length is worked out from the clamped w and h, so
// both must be declared before pixels.
Image::Image(int width, int height, Color fill)
    : w(std::max(0, width)), h(std::max(0, height)), pixels(static_cast<size_t>(w) * h * 4) {
    Fill(fill);
}

SDL_Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
    const uint8_t* p = Row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, SDL_Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = Row(y) + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Fill(Color c) {
    const Color::Rgba8 b = c.ToBytes();
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = b.r;
        pixels[i + 1] = b.g;
        pixels[i + 2] = b.b;
        pixels[i + 3] = b.a;
    }
}

// Overwrites the target, alpha included, with no blending. Only the overlap is copied: a source 4
// wide placed at x = -2 gives x0 = 0, and reading starts at its column 2.
void Image::Blit(const Image& src, int x, int y) {
    const int x0 = std::max(0, x), x1 = std::min(w, x + src.w);
    if (x1 <= x0) return;
    for (int row = std::max(0, y); row < std::min(h, y + src.h); ++row)
        std::copy_n(src.Row(row - y) + (x0 - x) * 4, (x1 - x0) * 4, Row(row) + x0 * 4);
}

// Repeats the rectangle's border pixels outward by amount, sides first, then top and bottom.
// Pixels that would fall outside the image are skipped.
void Image::Extrude(int x, int y, int rectWidth, int rectHeight, int amount) {
    if (rectWidth <= 0 || rectHeight <= 0 || amount <= 0) return;
    auto copyPixel = [&](int fromX, int fromY, int toX, int toY) {
        if (toX < 0 || toY < 0 || toX >= w || toY >= h) return;
        if (fromX < 0 || fromY < 0 || fromX >= w || fromY >= h) return;
        std::copy_n(Row(fromY) + fromX * 4, 4, Row(toY) + toX * 4);
    };
    for (int row = y; row < y + rectHeight; ++row) {
        for (int k = 1; k <= amount; ++k) {
            copyPixel(x, row, x - k, row);
            copyPixel(x + rectWidth - 1, row, x + rectWidth - 1 + k, row);
        }
    }
    // The range takes in the side columns just filled, which is how the corners get their colour.
    // With a rectangle at (2, 2) and amount 1, (1, 1) copies (1, 2), itself a copy of (2, 2).
    for (int col = x - amount; col < x + rectWidth + amount; ++col) {
        for (int k = 1; k <= amount; ++k) {
            copyPixel(col, y, col, y - k);
            copyPixel(col, y + rectHeight - 1, col, y + rectHeight - 1 + k);
        }
    }
}

// Whole-number division repeats each pixel as a square block: at factor 3, output columns 0 to 2
// read source column 0. A factor of 1 or less gives a plain copy.
Image Image::Enlarged(int factor) const {
    if (factor <= 1) return *this;
    Image out(w * factor, h * factor);
    for (int y = 0; y < out.h; ++y) {
        const uint8_t* src = Row(y / factor);
        uint8_t* dst = out.Row(y);
        for (int x = 0; x < out.w; ++x) std::copy_n(src + (x / factor) * 4, 4, dst + x * 4);
    }
    return out;
}

void Image::BleedIntoTransparent() {
    // One pass is enough: filtering only ever reaches one texel beyond a visible one.
    const std::vector<uint8_t> before = pixels;
    // Neighbours are read from the untouched copy, so a colour filled in by this pass does not
    // spread on to the next pixel.
    auto at = [&](int x, int y) { return before.data() + (static_cast<size_t>(y) * w + x) * 4; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y)[3] != 0) continue;
            int sum[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const uint8_t* q = at(nx, ny);
                    if (q[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += q[c];
                    ++n;
                }
            }
            if (n == 0) continue;
            uint8_t* p = Row(y) + x * 4;
            // Only the colour changes; alpha stays 0, so the pixel remains invisible. Two visible
            // neighbours with reds 200 and 101 give 301 / 2 = 150.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / n);
        }
    }
}

bool Image::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Error("Cannot save an empty image to {}", path);
        return false;
    }
    // The surface borrows this image's pixels instead of copying them, so freeing it leaves them
    // in place, and the image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), w, h, 32, pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::string temporary = path + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) {
        Log::Error("Cannot save {}: {}", path, IMG_GetError());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("Cannot save {}: {}", path, error.message());
        // Reuses error, so the rename's message has to be logged before this.
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Cannot load image {}: {}", path, IMG_GetError());
        return std::nullopt;
    }
    auto image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

// The caller keeps ownership of the surface it passes; the converted copy is made and freed here.
std::optional<Image> Image::FromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Error("Cannot convert an image: {}", SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Row by row, because a surface's pitch may include padding that the image's own rows do not
    // have.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, image.pitch(), image.Row(y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Zelmora::Engine
