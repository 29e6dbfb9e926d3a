/*
 * Builds each tween from a getter, a setter, an end value and a duration. The lambdas capture a
 * raw pointer to the component, so they read and write the live object rather than a copy.
 * SetTarget ties the tween to that component, which matters because the pointer would dangle once
 * the component is gone.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"

#include <glm/vec4.hpp>

namespace Zelmora::Engine {

Tween UITweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration).SetTarget(group);
}

Tween UITweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* g = &graphic;
    return Tween::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration).SetTarget(graphic);
}

Tween UITweens::ColorTo(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    // The setter writes all four channels, alpha included, so a Fade running on the same graphic
    // competes with this one and the last to update wins.
    return Tween::To([g] { return glm::vec4(g->color.r, g->color.g, g->color.b, g->color.a); },
                     [g](glm::vec4 c) { g->color = Color(c.x, c.y, c.z, c.w); }, glm::vec4(end.r, end.g, end.b, end.a),
                     duration)
        .SetTarget(graphic);
}

Tween UITweens::FillAmount(UIImage& image, float end, float duration) {
    UIImage* i = &image;
    // Shows only while the image's type is Filled. Drawing clamps the amount to 0..1, so a tween
    // from 0 to 1.5 already looks full when the value passes 1.
    return Tween::To([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, end, duration).SetTarget(image);
}

Tween UITweens::Value(Slider& slider, float end, float duration) {
    Slider* s = &slider;
    return Tween::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, end, duration).SetTarget(slider);
}

Tween UITweens::AnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->anchoredPosition(); }, [r](glm::vec2 p) { r->SetAnchoredPosition(p); }, end, duration)
        .SetTarget(rect);
}

Tween UITweens::AnchorPosX(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    // The setter reads y afresh on each call and hands it back unchanged, so AnchorPosY can run on
    // the same rectangle at the same time. AnchorPos writes both axes and would compete.
    return Tween::To([r] { return r->anchoredPosition().x; },
                     [r](float x) { r->SetAnchoredPosition({x, r->anchoredPosition().y}); }, end, duration)
        .SetTarget(rect);
}

Tween UITweens::AnchorPosY(RectTransform& rect, float end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->anchoredPosition().y; },
                     [r](float y) { r->SetAnchoredPosition({r->anchoredPosition().x, y}); }, end, duration)
        .SetTarget(rect);
}

Tween UITweens::SizeDelta(RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* r = &rect;
    return Tween::To([r] { return r->sizeDelta(); }, [r](glm::vec2 s) { r->SetSizeDelta(s); }, end, duration)
        .SetTarget(rect);
}

}  // namespace Zelmora::Engine
