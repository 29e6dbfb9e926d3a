/*
 * Turns markup into positioned runs in two stages. Parser splits the string into atoms that carry
 * their own colour and boldness, so the layout needs no knowledge of tags. Layout then places the
 * atoms line by line from the left, and only when the line widths and total height are known does
 * a second pass shift the items for alignment. PlainText uses the same parser, so both agree on
 * what counts as a tag.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace Zelmora::Engine {

namespace {

// A stretch of one kind and one style. Only Text and Space atoms carry text, and only Icon atoms
// set the icon number.
struct Atom {
    enum class Kind { Text, Space, Icon, Break };
    Kind kind;
    std::string text;
    Color color;
    bool bold = false;
    int icon = -1;
};

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // from_chars stops at the first character that is not a digit, so the end must be checked too:
    // "#12G456" would otherwise pass as 0x12.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) return Color::Hex(value);
    // Each cast keeps the low byte: FF8000CC gives 255, 128, 0 and 204.
    return Color::Bytes(static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                        static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value));
}

std::optional<int> ParseIconTag(std::string_view tag) {
    constexpr std::string_view prefix = "sprite=";
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // Quotes are optional, so sprite=3 and sprite="3" both give 3. The size check stops a lone
    // quote from counting as both ends.
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    int value = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    if (error != std::errc() || end != tag.data() + tag.size() || value < 0) return std::nullopt;
    return value;
}

// The base colour stays at the bottom of the colour stack, so colors.back() is always valid. Run
// moves the atoms out, so each parser serves for one string.
class Parser {
public:
    Parser(bool rich, Color base) : rich(rich) { colors.push_back(base); }

    std::vector<Atom> Run(std::string_view s) {
        for (size_t i = 0; i < s.size();) {
            // Going byte by byte is fine for UTF-8, as the bytes of a multi-byte character never
            // equal '<', a space or a line break.
            const char c = s[i];
            if (rich && c == '<') {
                const size_t close = s.find('>', i + 1);
                // When the tag is refused, only the '<' becomes text and scanning goes on right
                // after it, so "<<b>x" gives a literal '<' and then a bold x.
                if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            if (c == '\n') Push(Atom::Kind::Break);
            else if (c == ' ') Append(Atom::Kind::Space, c);
            else Append(Atom::Kind::Text, c);
            ++i;
        }
        return std::move(atoms);
    }

private:
    // Answers whether the tag was understood (and so is not text).
    bool Tag(std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") {
            Push(Atom::Kind::Break);
            return true;
        }
        if (const auto icon = ParseIconTag(tag)) {
            Push(Atom::Kind::Icon).icon = *icon;
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = ParseHexColor(tag.substr(6));
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
            return true;
        }
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b") {
            // A stray closing tag must not take the count below zero, or the next "<b>" would have
            // no effect.
            bold = std::max(0, bold - 1);
            return true;
        }
        return false;
    }
    Atom& Push(Atom::Kind kind) {
        atoms.push_back({kind, {}, colors.back(), bold > 0});
        return atoms.back();
    }
    void Append(Atom::Kind kind, char c) {
        // A style change splits a word into several atoms: "ab<b>c</b>" gives two, which Layout
        // still wraps as one word.
        if (atoms.empty() || atoms.back().kind != kind || atoms.back().color != colors.back() ||
            atoms.back().bold != (bold > 0))
            Push(kind);
        atoms.back().text += c;
    }

    bool rich;
    std::vector<Atom> atoms;
    std::vector<Color> colors;
    int bold = 0;
};

}  // namespace

float TextLayout::FixedMeasure::Advance(std::string_view utf8, float size) {
    return static_cast<float>(Font::DecodeUtf8(utf8).size()) * size * 0.5f;
}

TextLayout::Result TextLayout::Layout(std::string_view markup, const Settings& settings, Measure& measure) {
    Result result;
    const std::vector<Atom> atoms = Parser(settings.richText, settings.color).Run(markup);
    const float fontLine = measure.LineHeight(settings.size);
    result.lineHeight = fontLine * settings.lineSpacing;
    const bool wrapping = settings.wrap && settings.box.x > 0.0f;

    auto widthOf = [&](const Atom& a) {
        if (a.kind == Atom::Kind::Icon) {
            const float aspect = settings.iconAspect ? settings.iconAspect(a.icon) : 1.0f;
            return fontLine * aspect;
        }
        return measure.Advance(a.text, settings.size);
    };

    // Holds one entry per line, indexed by line, so newLine has to advance both together.
    std::vector<float> lineWidths{0.0f};
    float x = 0.0f;
    bool wrappedHere = false;  // the current line began because the previous one was full
    int line = 0;
    auto newLine = [&](bool wrapped) {
        ++line;
        lineWidths.push_back(0.0f);
        x = 0.0f;
        wrappedHere = wrapped;
    };

    for (size_t i = 0; i < atoms.size();) {
        const Atom& a = atoms[i];
        if (a.kind == Atom::Kind::Break) {
            newLine(false);
            ++i;
            continue;
        }
        // Spaces move x but not the line's recorded width, so trailing ones do not disturb centred
        // or right alignment.
        if (a.kind == Atom::Kind::Space) {
            // Spaces that a wrap pushed to the start of a line are swallowed by the wrap.
            if (!(wrappedHere && x == 0.0f)) x += widthOf(a);
            ++i;
            continue;
        }
        // A word: the text and icons up to the next space or break move to a new line together.
        size_t end = i;
        float wordWidth = 0.0f;
        while (end < atoms.size() && (atoms[end].kind == Atom::Kind::Text || atoms[end].kind == Atom::Kind::Icon))
            wordWidth += widthOf(atoms[end++]);
        // In a box 100 wide, a word of 40 at x 70 would reach 110 and wraps; one of 30 just fits.
        // At x 0 a new line would gain nothing, so an overlong word stays.
        if (wrapping && x > 0.0f && x + wordWidth > settings.box.x) newLine(true);
        for (; i < end; ++i) {
            const Atom& w = atoms[i];
            const float width = widthOf(w);
            Item item;
            item.kind = w.kind == Atom::Kind::Icon ? Item::Kind::Icon : Item::Kind::Text;
            item.text = w.text;
            item.icon = w.icon;
            item.position = {x, 0.0f};
            item.size = {width, fontLine};
            item.color = w.color;
            item.bold = w.bold;
            item.line = line;
            result.items.push_back(std::move(item));
            x += width;
            lineWidths[line] = x;
        }
    }

    // A break at the end opens a line of its own: "a\n" counts two.
    result.lineCount = atoms.empty() ? 0 : line + 1;
    // Line spacing applies between lines, not after the last: three lines with a font line of 40
    // and spacing 1.5 take 2 * 60 + 40 = 160.
    const float height = result.lineCount > 0 ? (result.lineCount - 1) * result.lineHeight + fontLine : 0.0f;
    result.size = {*std::ranges::max_element(lineWidths), height};

    float top = 0.0f;
    // Text taller than the box gives a negative top and sticks out equally above and below.
    if (settings.vertical == VerticalAlign::Middle) top = (settings.box.y - height) * 0.5f;
    else if (settings.vertical == VerticalAlign::Bottom) top = settings.box.y - height;
    for (Item& item : result.items) {
        const float lineWidth = lineWidths[item.line];
        float left = 0.0f;
        // A line of 120 in a box of 200 starts at 40 when centred and at 80 when right-aligned.
        if (settings.horizontal == HorizontalAlign::Center) left = (settings.box.x - lineWidth) * 0.5f;
        else if (settings.horizontal == HorizontalAlign::Right) left = settings.box.x - lineWidth;
        item.position += glm::vec2(left, top + item.line * result.lineHeight);
    }
    return result;
}

std::string TextLayout::PlainText(std::string_view markup) {
    std::string plain;
    for (const Atom& a : Parser(true, Color::White()).Run(markup)) {
        // Icon atoms have empty text, so they add nothing here.
        if (a.kind == Atom::Kind::Break) plain += '\n';
        else plain += a.text;
    }
    return plain;
}

}  // namespace Zelmora::Engine
