// A picture of a real window as the X server holds it, read from an xwd dump: its pixels as
// RGB, a count of the pixels of a kind in a part of it, and a PNG a person can open.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelmora::Testing {

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // three bytes a pixel, rows from the top

    // Reads a dump of xwd (ZPixmap, 24 or 32 bits a pixel, the depth of a virtual display);
    // nothing for anything else.
    static std::optional<WindowPicture> FromXwd(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (data.size() < 100) return std::nullopt;
        const auto field = [&](int i) {
            const uint8_t* p = data.data() + i * 4;
            return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
        };
        const uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
        const uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
        const uint32_t masks[3] = {field(14), field(15), field(16)};
        const uint32_t colours = field(19);
        const size_t start = size_t(headerSize) + size_t(colours) * 12;
        constexpr uint32_t kZPixmap = 2;
        if (format != kZPixmap || (bitsPerPixel != 32 && bitsPerPixel != 24) || width == 0 || height == 0 ||
            start + size_t(bytesPerLine) * height > data.size())
            return std::nullopt;
        WindowPicture picture;
        picture.width = int(width);
        picture.height = int(height);
        picture.rgb.resize(size_t(width) * height * 3);
        const int bytes = int(bitsPerPixel / 8);
        for (uint32_t y = 0; y < height; ++y) {
            for (uint32_t x = 0; x < width; ++x) {
                const uint8_t* p = data.data() + start + size_t(y) * bytesPerLine + size_t(x) * bytes;
                uint32_t pixel = 0;
                for (int b = 0; b < bytes; ++b)
                    pixel |= uint32_t(p[b]) << (byteOrder == 0 ? 8 * b : 8 * (bytes - 1 - b));
                for (int c = 0; c < 3; ++c)
                    picture.rgb[(size_t(y) * width + x) * 3 + c] =
                        masks[c] ? uint8_t((pixel & masks[c]) >> std::countr_zero(masks[c])) : 0;
            }
        }
        return picture;
    }

    // The share of the pixels in a part of the picture (fractions of its width and height) that
    // are of a kind.
    double Share(const std::function<bool(int r, int g, int b)>& kind, double left = 0.0, double top = 0.0,
                 double right = 1.0, double bottom = 1.0) const {
        const int x0 = int(left * width), x1 = int(right * width), y0 = int(top * height), y1 = int(bottom * height);
        long long all = 0, matching = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
                ++all;
                if (kind(p[0], p[1], p[2])) ++matching;
            }
        return all ? double(matching) / double(all) : 0.0;
    }

    // Where the pixels of a kind lie on average (fractions of the width and height), once there
    // are at least that many of them.
    std::optional<std::pair<double, double>> Centre(const std::function<bool(int r, int g, int b)>& kind,
                                                    long long atLeast) const {
        long long count = 0;
        double x = 0.0, y = 0.0;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const uint8_t* p = &rgb[(size_t(row) * width + column) * 3];
                if (!kind(p[0], p[1], p[2])) continue;
                ++count;
                x += column;
                y += row;
            }
        if (count < atLeast) return std::nullopt;
        return std::make_pair(x / count / width, y / count / height);
    }

    bool SavePng(const std::filesystem::path& file) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), width, height, 24,
                                                                  width * 3, SDL_PIXELFORMAT_RGB24);
        if (!surface) return false;
        const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

    bool operator==(const WindowPicture&) const = default;
};

}  // namespace Zelmora::Testing
