/*
 * Packs rectangles left to right on horizontal shelves stacked down the page, opening a new shelf
 * when no existing one fits; a refused rectangle changes nothing, so a smaller one may still fit.
 */
#include "engine/render/RectPacker.h"

#include <algorithm>

namespace Zelmora::Engine {

RectPacker::RectPacker(int width, int height, int padding)
    : pageWidth(std::max(0, width)), pageHeight(std::max(0, height)), pad(std::max(0, padding)) {}

std::optional<glm::ivec2> RectPacker::Insert(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    const int w = size.x + 2 * pad, h = size.y + 2 * pad;
    if (w > pageWidth || h > pageHeight) return std::nullopt;

    // The shelf that wastes the least height among those it fits on.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves)
        if (shelf.height >= h && pageWidth - shelf.used >= w && (!best || shelf.height < best->height)) best = &shelf;
    if (!best) {
        if (pageHeight - nextShelfY < h) return std::nullopt;
        // The first rectangle fixes the shelf's height. With padding 1, a 10x20 one opens a shelf
        // 22 high and lands at (1, 1); the next lands at (13, 1).
        shelves.push_back({nextShelfY, h, 0});
        nextShelfY += h;
        best = &shelves.back();
    }
    const glm::ivec2 corner(best->used + pad, best->y + pad);
    best->used += w;
    return corner;
}

glm::ivec2 RectPacker::UsedSize() const {
    glm::ivec2 used(0, nextShelfY);
    for (const Shelf& shelf : shelves) used.x = std::max(used.x, shelf.used);
    return used;
}

}  // namespace Zelmora::Engine
