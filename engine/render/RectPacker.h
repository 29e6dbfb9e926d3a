// Places rectangles into a fixed-size page, row by row on shelves, leaving `padding` pixels of
// room around each so that filtering never reaches a neighbour. Used by the sprite library for
// its atlases and by fonts for their glyph pages, which fill up as text asks for new glyphs.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Zelmora::Engine {

class RectPacker {
public:
    RectPacker(int width, int height, int padding);

    // The top-left corner for a rectangle of this size, or nothing when the page is full.
    // Inserting the tallest first packs best.
    std::optional<glm::ivec2> Insert(glm::ivec2 size);

    // The smallest page, from the top-left corner, that holds everything inserted so far.
    glm::ivec2 UsedSize() const;

    int width() const { return pageWidth; }
    int height() const { return pageHeight; }
    int padding() const { return pad; }

private:
    struct Shelf {
        int y;
        int height;  // padding included
        int used;    // width taken so far, padding included
    };
    int pageWidth;
    int pageHeight;
    int pad;
    int nextShelfY = 0;
    std::vector<Shelf> shelves;
};

}  // namespace Zelmora::Engine
