// A colour as SDL takes it, for the few calls that hand one to SDL (vertices, rendered text).
#pragma once

#include "engine/render/Color.h"

#include <SDL2/SDL_pixels.h>

namespace Zelmora::Engine {

constexpr SDL_Color ToSdlColor(const Color& color) {
    const Color::Rgba8 b = color.ToBytes();
    return {b.r, b.g, b.b, b.a};
}

}  // namespace Zelmora::Engine
