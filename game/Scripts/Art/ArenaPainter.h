// Paints the arena's own pieces that no catalogue entry describes: the glowing wall band that
// marks the border (one along x, one along y, each repeating along its length, and the glow
// where two meet) and the magnet booster's circle. The wall is a bright core line in a soft
// halo, the same on both sides, so one band serves all four edges with its centre on the border
// line, and the crown the leader of a match wears. Called by GameArt at start-up.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

class ArenaPainter {
public:
    static constexpr float kPixelsPerUnit = 32.0f;
    // One band tile: this long along the wall and this thick across it.
    static constexpr float kBorderLength = 4.0f;
    static constexpr float kBorderThickness = 1.5f;
    // The magnet circle is drawn with a radius of one unit at scale 1.
    static constexpr float kMagnetPixelsPerUnit = 64.0f;
    static constexpr Engine::Color kWallColor = Engine::Color::Hex(0xFF2E63);
    static constexpr Engine::Color kMagnetColor = Engine::Color::Hex(0x4FC3F7);

    static void Register(Engine::SpriteLibrary& library, std::vector<std::string>& names);

    // The band along x across the painter's image; `alongY` paints it turned a quarter.
    static void PaintBorder(Engine::Painter& p, bool alongY);
    static void PaintCorner(Engine::Painter& p);
    static void PaintMagnet(Engine::Painter& p);
    // The leader's crown: gold with three points and jewels, drawn above the head it sits on.
    static void PaintCrown(Engine::Painter& p);
    static constexpr float kCrownPixelsPerUnit = 64.0f;
};

}  // namespace Zelmora::Game
