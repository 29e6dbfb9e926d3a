#include "engine/ui/UIText.h"

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIResources.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

namespace {

// Measures with a font at the pixel size the text will be drawn at, then answers in canvas
// units, so the layout agrees with the glyphs that are really drawn.
class FontMeasure : public TextLayout::Measure {
public:
    FontMeasure(Font& font, float pixelScale) : font(font), scale(pixelScale) {}
    float LineHeight(float size) override { return font.LineHeight(size * scale) / scale; }
    float Advance(std::string_view utf8, float size) override { return font.MeasureAdvance(utf8, size * scale) / scale; }

private:
    Font& font;
    float scale;
};

float IconAspect(int index) {
    const Sprite* icon = UIResources::Icon(index);
    if (!icon || icon->pixelSize.y <= 0) return 1.0f;
    return static_cast<float>(icon->pixelSize.x) / static_cast<float>(icon->pixelSize.y);
}

}  // namespace

TextLayout::Result UIText::LayoutAt(float size, glm::vec2 box, bool wrap, float pixelScale) const {
    TextLayout::Settings settings;
    settings.size = size;
    settings.box = box;
    settings.wrap = wrap;
    settings.richText = richText;
    settings.lineSpacing = lineSpacing;
    settings.horizontal = horizontalAlignment;
    settings.vertical = verticalAlignment;
    settings.color = Color::White();  // the label's colour multiplies in at drawing
    settings.iconAspect = IconAspect;
    Font* f = font ? font : UIResources::DefaultFont();
    pixelScale = std::max(pixelScale, 1e-3f);
    if (f) {
        FontMeasure measure(*f, pixelScale);
        return TextLayout::Layout(content, settings, measure);
    }
    TextLayout::FixedMeasure measure;
    return TextLayout::Layout(content, settings, measure);
}

float UIText::EffectiveFontSize(float pixelScale) const {
    if (!autoSize) return fontSize;
    const RectTransform* rt = rectTransform();
    const glm::vec2 box = rt ? rt->size() : glm::vec2(0.0f);
    // Whole steps keep the glyph cache small; the text fits when both its width and height do.
    for (float size = fontSize; size > minFontSize; size -= 1.0f) {
        const TextLayout::Result r = LayoutAt(size, box, wordWrapping, pixelScale);
        if (r.size.x <= box.x + 0.01f && r.size.y <= box.y + 0.01f) return size;
    }
    return minFontSize;
}

TextLayout::Result UIText::Layout(float pixelScale) const {
    const RectTransform* rt = rectTransform();
    const glm::vec2 box = rt ? rt->size() : glm::vec2(0.0f);
    return LayoutAt(EffectiveFontSize(pixelScale), box, wordWrapping, pixelScale);
}

glm::vec2 UIText::PreferredSize() const { return LayoutAt(fontSize, glm::vec2(0.0f), false, 1.0f).size; }

void UIText::Draw(const DrawContext& context) {
    if (content.empty()) return;
    const Color base = DrawColor(context.alpha);
    if (base.a <= 0.0f) return;
    Font* f = font ? font : UIResources::DefaultFont();
    const RectTransform* rt = rectTransform();
    LayoutKey key{content, context.rect.Size(), rt ? rt->size() : glm::vec2(0.0f), fontSize, minFontSize, lineSpacing,
                  context.pixelScale, horizontalAlignment, verticalAlignment, autoSize, wordWrapping, richText, f};
    const float pixelSize = [&] {
        if (!hasDrawnLayout || !(key == drawnKey)) {
            drawnSize = EffectiveFontSize(context.pixelScale);
            drawnLayout = LayoutAt(drawnSize, context.rect.Size(), wordWrapping, context.pixelScale);
            drawnKey = std::move(key);
            hasDrawnLayout = true;
            runsGeneration = 0;
            ++layoutsMade;
        }
        return drawnSize * context.pixelScale;
    }();
    const TextLayout::Result& layout = drawnLayout;
    if (f && runsGeneration != f->Generation()) {
        drawnRuns.clear();
        for (const TextLayout::Item& item : layout.items)
            drawnRuns.push_back(item.kind == TextLayout::Item::Kind::Text ? f->Shape(context.batch, item.text, pixelSize)
                                                                          : Font::Shaped{});
        runsGeneration = f->Generation();
    }
    const glm::vec2 topLeft(context.rect.min.x, context.rect.max.y);
    // The screen direction of the element's x axis: words and glyphs follow a turned element, and
    // an unturned one keeps exactly (1, 0), whole-pixel glyphs included.
    const glm::vec2 xAxis(context.toScreen[0]);
    const bool turned = std::abs(xAxis.y) > 1e-6f * std::abs(xAxis.x) || xAxis.x < 0.0f;
    const glm::vec2 across = turned ? glm::normalize(xAxis) : glm::vec2(1.0f, 0.0f);
    for (size_t i = 0; i < layout.items.size(); ++i) {
        const TextLayout::Item& item = layout.items[i];
        const Color tint = item.color * base;
        // Item positions run down from the box's top-left; local y runs up.
        const glm::vec2 localTopLeft = topLeft + glm::vec2(item.position.x, -item.position.y);
        if (item.kind == TextLayout::Item::Kind::Icon) {
            if (const Sprite* icon = UIResources::Icon(item.icon))
                context.Quad(*icon, {localTopLeft - glm::vec2(0.0f, item.size.y), localTopLeft + glm::vec2(item.size.x, 0.0f)},
                             glm::vec2(0.0f), glm::vec2(1.0f), Color::White().WithAlpha(base.a));
            continue;
        }
        if (!f) continue;
        const glm::vec2 screen = context.ToScreen(localTopLeft);
        f->DrawShaped(context.batch, drawnRuns[i], screen, tint, context.order, across);
        // The face has no bold cut: a second pass a little further along the line thickens the strokes.
        if (item.bold)
            f->DrawShaped(context.batch, drawnRuns[i], screen + across * std::max(1.0f, pixelSize / 28.0f), tint,
                          context.order, across);
    }
}

}  // namespace Zelmora::Engine
