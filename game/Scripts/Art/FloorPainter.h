// Paints the arena floors: for every entry of `allBackgrounds` one tile of its pattern over its
// base colour that repeats without a seam (the match covers the arena with copies of it, the
// customise screen its preview), and the list cell's picture, a square window onto the floor.
// The tile spans `tileSize` world units across; the honeycomb's tile is less tall than wide,
// since hexagons repeat at that ratio. Called by GameArt at start-up.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Scripts/Configs/BackgroundConfig.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmora::Game {

class FloorPainter {
public:
    // A floor is seen at about 24 to 30 pixels per unit; detail finer than that would shimmer.
    static constexpr float kPixelsPerUnit = 32.0f;
    static constexpr int kSmallestTile = 64;
    static constexpr int kLargestTile = 512;
    static constexpr int kPreviewPixels = 192;
    // Tiles across the preview picture.
    static constexpr float kPreviewTiles = 2.5f;

    static void Register(Engine::SpriteLibrary& library, const BackgroundConfig& background,
                         std::vector<std::string>& names);

    // The tile's pixel size at a number of pixels per unit.
    static glm::ivec2 TilePixels(const BackgroundArt& art, float pixelsPerUnit);
    // Fills the painter's image with one tile; `pixelsPerUnit` sizes lines and dots in world units.
    static void PaintTile(Engine::Painter& p, const BackgroundArt& art, float pixelsPerUnit, uint32_t seed);
};

}  // namespace Zelmora::Game
