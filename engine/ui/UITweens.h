// Tweens of interface values on top of the tween layer: a canvas group's or a graphic's opacity,
// a graphic's colour, an image's fill, a slider's value, a rectangle's anchored position and
// size. Each is bound to the component it animates, so it dies with it. Screens fade windows,
// bars and lists with these; position and scale tweens of the Transform work on interface
// elements as they are.
#pragma once

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class UIImage;

class UITweens {
public:
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween ColorTo(Graphic& graphic, Color end, float duration);
    static Tween FillAmount(UIImage& image, float end, float duration);
    static Tween Value(Slider& slider, float end, float duration);
    static Tween AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
    static Tween SizeDelta(RectTransform& rect, glm::vec2 end, float duration);
};

}  // namespace Zelmora::Engine
