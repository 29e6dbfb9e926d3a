// The root of an interface: a reference resolution that screens are authored at and a
// width-or-height match (0 follows the width, 1 the height, between blends them on a log scale)
// that together give the scale factor for the current screen size, read from Input::ScreenSize.
// The canvas's own RectTransform covers the screen in canvas units.
//
// Canvases draw after the world, in sorting order (then in order of creation), each its
// hierarchy in order: a later sibling draws over an earlier one. The application's render phase
// calls DrawAll; pointer routing asks the canvases for hit tests, top-most first.
#pragma once

#include "engine/scene/Component.h"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace Zelmora::Engine {

class SpriteBatch;
class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // The smallest area (canvas units) its screen's layout holds in: a larger interface size
    // grows the canvas's contents only while the canvas stays at least this large, so nothing is
    // pushed off the screen. Screens that reflow to smaller areas say so; left at zero it is the
    // reference resolution, where a fixed layout was designed.
    glm::vec2 minimumSize{0.0f};
    // A screen that reflows by its shape (side by side where it is wide, stacked where it is tall)
    // holds in a second smallest area too: the canvas then grows as far as the roomier of the two
    // allows. Left at zero there is only minimumSize.
    glm::vec2 alternativeMinimumSize{0.0f};
    // The area its layout holds in on this screen: minimumSize (or the reference resolution where
    // none is stated), or the alternative where the screen's shape leaves more room around it.
    glm::vec2 leastSize() const;

    // A new root object with a Canvas and its RectTransform, in the active scene.
    static Canvas* Create(std::string_view name = "Canvas", glm::vec2 referenceResolution = {1920.0f, 1080.0f},
                          float match = 0.5f);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The screen in canvas units.
    glm::vec2 size() const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    glm::mat3 CanvasToScreenMatrix() const;
    RectTransform* rectTransform() const;

    // Submits the whole hierarchy to the batch's screen layer.
    void Draw(SpriteBatch& batch);
    // Every active canvas in drawing order.
    static void DrawAll(SpriteBatch& batch);
    static std::vector<Canvas*> ActiveCanvases();

    // The raycast targets under a screen point, top-most first. Targets under a canvas group
    // that does not block raycasts, outside a clipping mask, or on inactive objects are skipped.
    std::vector<Graphic*> Raycast(glm::vec2 screenPoint);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The scale that fits the reference resolution to the screen, before the interface size.
    float fitScale() const;
    // How much the fitted canvas could grow and still hold this area (1 when it cannot).
    float roomIn(glm::vec2 area) const;

    // Everything the scale depends on. The interface asks for the scale many times a frame
    // (every label placed, every point turned), and it changes only with one of these.
    struct ScaleInputs {
        glm::vec2 screen{0.0f};
        float interfaceScale = 0.0f;
        glm::vec2 referenceResolution{0.0f};
        float matchWidthOrHeight = 0.0f;
        glm::vec2 minimumSize{0.0f};
        glm::vec2 alternativeMinimumSize{0.0f};
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs scaledFor;
    mutable float scaled = 0.0f;
    mutable bool hasScaled = false;

    static inline std::vector<Canvas*> active;
    static inline int nextSerial = 0;
    int serial = 0;
};

}  // namespace Zelmora::Engine
