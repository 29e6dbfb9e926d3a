// A label on a canvas: UTF-8 text with the game's markup (icons by "<sprite=N>", "<br>",
// "<color=#hex>", "<b>"), laid out by TextLayout inside the element's rectangle and drawn with the
// default font (or its own). Sizes are canvas units; the drawn glyphs are rasterised at the
// screen's pixel size so text stays sharp at any canvas scale. With autoSize the size shrinks
// from fontSize down to minFontSize until the text fits its rectangle.
#pragma once

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace Zelmora::Engine {

class UIText : public Graphic {
public:
    using HorizontalAlign = TextLayout::HorizontalAlign;
    using VerticalAlign = TextLayout::VerticalAlign;

    float fontSize = 36.0f;
    HorizontalAlign horizontalAlignment = HorizontalAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool wordWrapping = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool autoSize = false;
    float minFontSize = 12.0f;
    // Null draws with UIResources::DefaultFont.
    Font* font = nullptr;

    UIText() { raycastTarget = false; }

    const std::string& text() const { return content; }
    void SetText(std::string_view value) { content = std::string(value); }

    // The layout at a pixel scale (screen pixels per canvas unit), as drawn.
    TextLayout::Result Layout(float pixelScale = 1.0f) const;
    // The size the text wants when not wrapped, in canvas units.
    glm::vec2 PreferredSize() const;
    // The font size actually used: fontSize, or smaller under autoSize.
    float EffectiveFontSize(float pixelScale = 1.0f) const;

    void Draw(const DrawContext& context) override;

    // For tests and diagnostics: how many times drawing has laid this label's text out, and
    // looked its glyphs up, since it was made.
    int LayoutsMade() const { return layoutsMade; }

private:
    // Everything a drawn layout depends on. A label's text and box rarely change from one frame to
    // the next, so Draw lays it out again only when one of these did.
    struct LayoutKey {
        std::string content;
        glm::vec2 box{0.0f};
        glm::vec2 ownBox{0.0f};
        float fontSize = 0.0f;
        float minFontSize = 0.0f;
        float lineSpacing = 0.0f;
        float pixelScale = 0.0f;
        HorizontalAlign horizontal = HorizontalAlign::Center;
        VerticalAlign vertical = VerticalAlign::Middle;
        bool autoSize = false;
        bool wrap = false;
        bool richText = false;
        const Font* font = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };

    TextLayout::Result LayoutAt(float size, glm::vec2 box, bool wrap, float pixelScale) const;

    std::string content;
    LayoutKey drawnKey;
    bool hasDrawnLayout = false;
    float drawnSize = 0.0f;
    TextLayout::Result drawnLayout;
    // The layout's runs of text with their glyphs placed (none for icons), valid while the font's
    // generation is the one they were shaped at.
    std::vector<Font::Shaped> drawnRuns;
    uint64_t runsGeneration = 0;
    int layoutsMade = 0;
};

}  // namespace Zelmora::Engine
