// Lays out a string with the game's markup into positioned runs: "<sprite=N>" (an icon scaled to
// the line height), "<br>" and "\n" (line breaks), "<color=#RRGGBB>" or "#RRGGBBAA" ... "</color>"
// and "<b>" ... "</b>". A tag it does not know stays in the text as written. Lines wrap at spaces
// when a width is given; a word wider than the whole line is left to overflow rather than cut.
//
// UIText calls it with its font's metrics; it is separate from drawing so that layout can be
// tested with any metrics.
#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class TextLayout {
public:
    // Font metrics at a size (in layout units).
    class Measure {
    public:
        virtual ~Measure() = default;
        virtual float LineHeight(float size) = 0;
        virtual float Advance(std::string_view utf8, float size) = 0;
    };
    // Every character half the size wide, lines 1.2 sizes apart: for when no font is loaded.
    class FixedMeasure : public Measure {
    public:
        float LineHeight(float size) override { return size * 1.2f; }
        float Advance(std::string_view utf8, float size) override;
    };

    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    struct Settings {
        float size = 32.0f;
        glm::vec2 box{0.0f};       // wrapping width and alignment box
        bool wrap = true;
        bool richText = true;
        float lineSpacing = 1.0f;  // multiplies the font's line height
        HorizontalAlign horizontal = HorizontalAlign::Left;
        VerticalAlign vertical = VerticalAlign::Top;
        Color color = Color::White();
        // Width over height of icon N; square when absent.
        std::function<float(int)> iconAspect;
    };

    struct Item {
        enum class Kind { Text, Icon };
        Kind kind = Kind::Text;
        std::string text;      // Text only
        int icon = -1;         // Icon only
        glm::vec2 position{0.0f};  // top-left, from the box's top-left, y down
        glm::vec2 size{0.0f};
        Color color = Color::White();
        bool bold = false;
        int line = 0;
    };

    struct Result {
        std::vector<Item> items;
        int lineCount = 0;
        glm::vec2 size{0.0f};  // of the laid-out text (widest line, all lines)
        float lineHeight = 0.0f;
    };

    static Result Layout(std::string_view markup, const Settings& settings, Measure& measure);
    // The text without markup, icons dropped and breaks as "\n".
    static std::string PlainText(std::string_view markup);
};

}  // namespace Zelmora::Engine
