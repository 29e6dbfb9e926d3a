// The base of everything a canvas draws: a colour (with alpha) and whether it takes pointers
// (raycastTarget). The canvas calls Draw with the element's frame already mapped to the screen
// and the opacity of the canvas groups above it; controls tint their target graphic through
// stateTint. Pointer routing asks RaycastHit whether a point inside the rectangle counts.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <array>

namespace Zelmora::Engine {

class RectTransform;
class SpriteBatch;
struct Sprite;

class Graphic : public Component {
public:
    struct DrawContext {
        SpriteBatch& batch;
        glm::mat3 toScreen;   // from the element's own space (around its pivot, y up) to pixels
        Rect rect;            // the element's rectangle in its own space
        float alpha = 1.0f;   // canvas groups above
        float pixelScale = 1.0f;  // screen pixels per unit of the element's space
        int order = 0;

        glm::vec2 ToScreen(glm::vec2 local) const;
        // Draws the part [uvMin, uvMax] (0..1 across the sprite, top-left origin) of a sprite over
        // the local rectangle.
        void Quad(const Sprite& sprite, const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, Color tint) const;
    };

    Color color = Color::White();
    bool raycastTarget = true;
    // Set by the control that owns this graphic (a button's pressed or disabled tint).
    Color stateTint = Color::White();

    RectTransform* rectTransform() const;
    // The colour drawn: colour, state tint and the groups' opacity.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(const DrawContext& context) {}
    virtual bool RaycastHit(glm::vec2 local, const Rect& rect) const { return rect.Contains(local); }
};

}  // namespace Zelmora::Engine
