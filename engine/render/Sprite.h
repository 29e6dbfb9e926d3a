// A picture in a texture: which texture, where in it, how big it is in pixels and in world units,
// and where its pivot sits. Sprites are owned by the sprite library (art) or by a font (glyphs);
// everyone else holds a pointer for as long as the owner lives and submits it to the sprite batch.
#pragma once

#include <glm/vec2.hpp>

#include <string>

struct SDL_Texture;

namespace Zelmora::Engine {

struct Sprite {
    std::string name;
    SDL_Texture* texture = nullptr;
    // Identifies the texture for sorting, stable from run to run (pointers are not).
    int textureId = 0;
    // Texture coordinates of the top-left and bottom-right corners, 0..1.
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::ivec2 pixelSize{0};
    float pixelsPerUnit = 100.0f;
    // 0..1 from the left and from the bottom, as art tools measure it; (0.5, 0.5) is the centre.
    glm::vec2 pivot{0.5f};
    // What its pixels are, known once they are painted: every one fully opaque, and every one
    // plain opaque white. The sprite batch lets an opaque picture over the whole screen hide
    // what lies beneath it, and turns a plain white one into the clear colour.
    bool opaque = false;
    bool plainWhite = false;
    // The part of the picture, 0..1 across it from the top-left, where every read is fully opaque,
    // whatever the filtering blends in: the whole of an opaque picture, the body of a rounded
    // panel inside its corners. Empty (min not below max) when there is none. The sprite batch
    // leaves undrawn what such a part hides.
    glm::vec2 solidMin{0.0f};
    glm::vec2 solidMax{0.0f};
    // The centred part of the picture, 0..1 like the solid part, where every read is fully
    // transparent, whatever the filtering blends in: the hole of a ring. Empty when there is none.
    // The sprite batch does not shade it, since blending nothing leaves every pixel as it was.
    glm::vec2 clearMin{0.0f};
    glm::vec2 clearMax{0.0f};

    glm::vec2 WorldSize() const { return glm::vec2(pixelSize) / pixelsPerUnit; }

    // A fresh texture id for whoever creates a texture that sprites point into. Ids follow the
    // order of creation, so a run that builds its textures in the same order sorts the same way.
    static int NewTextureId() {
        static int next = 0;
        return ++next;
    }
};

}  // namespace Zelmora::Engine
