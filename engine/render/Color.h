// A colour with straight (not premultiplied) alpha, each channel 0..1. The renderer, the art
// painter, particles and the interface toolkit all speak it; SDL wants bytes, so ToBytes converts
// at the last moment (engine/render/SdlColor.h hands them to SDL). Nothing here needs SDL, so the
// catalogue and the rules that hold colours do not reach it through this header.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Zelmora::Engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    // 0xRRGGBB, opaque; handy for authoring art with the colours a designer hands over.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color Bytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Channel-wise product: a tint applied to a colour.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    static constexpr uint8_t ToByte(float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    struct Rgba8 {
        uint8_t r, g, b, a;
    };
    constexpr Rgba8 ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
};

}  // namespace Zelmora::Engine
