/*
 * Checks how marked-up text becomes positioned runs of words and icons, and how a label picks its
 * font size and lays itself out. The layout tests measure with fixed character widths, so each
 * expected position can be worked out by hand and no font is needed. The label tests run in the
 * headless interface world, and the last one repeats the icon case with a real system font,
 * comparing against that font's own measurements.
 */
#include "UITestWorld.h"

#include "engine/render/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIText.h"

#include <string>
#include <vector>

namespace Zelmora::Engine {
namespace {

// The fixed stand-in metrics: at size 20 a character is 10 wide and a line 24 high.
TextLayout::Result Lay(std::string_view markup, TextLayout::Settings settings = {}) {
    TextLayout::FixedMeasure measure;
    // A size of 32 is taken as not chosen and replaced by 20, so a case cannot test size 32
    // through this helper.
    if (settings.size == 32.0f) settings.size = 20.0f;
    return TextLayout::Layout(markup, settings, measure);
}

// Writes each item as text@x,y, or [icon]@x,y, separated by spaces, so a whole layout compares as
// one string. Coordinates are cut to whole numbers.
std::string Describe(const TextLayout::Result& r) {
    std::string s;
    for (const auto& item : r.items) {
        if (!s.empty()) s += ' ';
        s += item.kind == TextLayout::Item::Kind::Icon ? "[" + std::to_string(item.icon) + "]" : item.text;
        s += "@" + std::to_string(static_cast<int>(item.position.x)) + "," + std::to_string(static_cast<int>(item.position.y));
    }
    return s;
}

TEST(TextLayout, AnIconTagLaysOutAnIconAtLineHeightFollowedByTheNumber) {
    const auto r = Lay("<sprite=1> 150");
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].kind, TextLayout::Item::Kind::Icon);
    EXPECT_EQ(r.items[0].icon, 1);
    EXPECT_EQ(r.items[0].size, glm::vec2(24, 24));  // square icon, one line high
    EXPECT_EQ(r.items[1].text, "150");
    EXPECT_EQ(r.items[1].position.x, 24.0f + 10.0f);  // after the icon and the space
    EXPECT_EQ(r.lineCount, 1);
    // Width is 24 for the icon, 10 for the space and 30 for three digits. The space takes up room
    // but belongs to no item.
    EXPECT_EQ(r.size, glm::vec2(64, 24));
}

TEST(TextLayout, IconsTakeTheirSpritesAspect) {
    TextLayout::Settings s;
    // Width over height: sprite 2 is twice as wide as the 24 high line, hence 48, and the x
    // follows directly.
    s.iconAspect = [](int index) { return index == 2 ? 2.0f : 1.0f; };
    const auto r = Lay("<sprite=2>x", s);
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].size.x, 48.0f);
    EXPECT_EQ(r.items[1].position.x, 48.0f);
}

struct MarkupCase {
    const char* markup;
    float width;  // wrapping width, 0 for none
    const char* layout;
    int lines;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, BreaksAndWrapsWhereItShould) {
    TextLayout::Settings s;
    s.box = {GetParam().width, 0.0f};
    const auto r = Lay(GetParam().markup, s);
    EXPECT_EQ(Describe(r), GetParam().layout) << GetParam().markup;
    EXPECT_EQ(r.lineCount, GetParam().lines) << GetParam().markup;
}

// Layouts are in the form Describe writes. Breaks with nothing between them still count as lines,
// so two before "x" put it at y 48, while empty text has no lines at all. In the price case the
// icon alone would end at 94, inside the 100, but with its number it would reach 124, so both move
// down together.
INSTANTIATE_TEST_SUITE_P(
    Cases, Markup,
    ::testing::Values(MarkupCase{"Top<br>Bottom", 0, "Top@0,0 Bottom@0,24", 2},
                      MarkupCase{"a\nb", 0, "a@0,0 b@0,24", 2},
                      MarkupCase{"<br><br>x", 0, "x@0,48", 3},
                      // 10 per character: "aa bb" is 50 wide; "cc" goes to the next line and the
                      // space before it is swallowed by the wrap
                      MarkupCase{"aa bb cc", 50, "aa@0,0 bb@30,0 cc@0,24", 2},
                      // a word longer than the line overflows rather than vanishing or looping
                      MarkupCase{"abcdefgh ij", 30, "abcdefgh@0,0 ij@0,24", 2},
                      // an icon glued to its number wraps with it
                      MarkupCase{"Price: <sprite=1>150", 100, "Price:@0,0 [1]@0,24 150@24,24", 2},
                      MarkupCase{"<b>Go</b>!", 0, "Go@0,0 !@20,0", 1},
                      // tags we do not know are shown as written
                      MarkupCase{"<nope>x", 0, "<nope>x@0,0", 1},
                      MarkupCase{"a<sprite=x>", 0, "a<sprite=x>@0,0", 1},
                      MarkupCase{"", 0, "", 0}));

TEST(TextLayout, ColourAndBoldTagsStyleTheirRunsAndNest) {
    TextLayout::Settings s;
    s.color = Color::White();
    // Colours stack: closing the inner one returns to red, closing the outer one to the colour of
    // the settings. Six digits mean fully opaque; the extra pair 80 is hexadecimal for an alpha of
    // 128.
    const auto r = Lay("<color=#FF0000>red <color=#00FF0080>green</color> red</color> <b>bold</b>", s);
    ASSERT_EQ(r.items.size(), 4u);
    EXPECT_EQ(r.items[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(r.items[1].color, Color::Bytes(0, 255, 0, 128));
    EXPECT_EQ(r.items[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(r.items[3].color, Color::White());
    EXPECT_TRUE(r.items[3].bold);
    EXPECT_FALSE(r.items[0].bold);
}

TEST(TextLayout, AlignsEachLineInItsBox) {
    TextLayout::Settings s;
    s.box = {100, 100};
    s.horizontal = TextLayout::HorizontalAlign::Center;
    s.vertical = TextLayout::VerticalAlign::Middle;
    auto r = Lay("abc<br>a", s);
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].position, glm::vec2(35, 26));  // 30 wide, two lines of 24 in 100
    // Each line is centred on its own: (100 - 10) / 2 = 45 across. The block of two lines starts
    // at (100 - 48) / 2 = 26, so the second is at 26 + 24 = 50.
    EXPECT_EQ(r.items[1].position, glm::vec2(45, 50));

    s.horizontal = TextLayout::HorizontalAlign::Right;
    s.vertical = TextLayout::VerticalAlign::Bottom;
    r = Lay("abc", s);
    // 100 - 30 across and 100 - 24 down.
    EXPECT_EQ(r.items[0].position, glm::vec2(70, 76));
}

TEST(TextLayout, PlainTextDropsMarkup) {
    // An icon leaves nothing behind, but the space after it stays; a break becomes a newline.
    EXPECT_EQ(TextLayout::PlainText("<sprite=0> Spin<br><color=#fff000>Free</color>"), " Spin\nFree");
}

TEST_F(UITestWorld, AutoSizeShrinksALabelUntilItFits) {
    // Width is what limits the size: at 20 the text is exactly 100 wide, and its 24 high line fits
    // within 30.
    RectTransform* rt = Box("Label", {960, 540}, {100, 30});
    UIText* label = rt->gameObject().AddComponent<UIText>();
    label->SetText("abcdefghij");  // at 40 it is 200 wide
    label->fontSize = 40.0f;
    label->wordWrapping = false;
    EXPECT_EQ(label->EffectiveFontSize(), 40.0f);
    label->autoSize = true;
    EXPECT_EQ(label->EffectiveFontSize(), 20.0f);  // 10 characters of 10 fill 100
    // The minimum wins over fitting: at 30 the text is 150 wide and overflows the box.
    label->minFontSize = 30.0f;
    EXPECT_EQ(label->EffectiveFontSize(), 30.0f);
}

TEST_F(UITestWorld, WithARealFontTheIconIsOneLineHighAndTheNumberFollowsIt) {
    std::unique_ptr<Font> font = Font::OpenSystem();
    if (!font) GTEST_SKIP() << "no system font";
    UIResources::SetDefaultFont(font.get());
    RectTransform* rt = Box("Price", {960, 540}, {400, 80});
    UIText* label = rt->gameObject().AddComponent<UIText>();
    label->fontSize = 40.0f;
    label->SetText("<sprite=1> 150");
    const auto r = label->Layout();
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_FLOAT_EQ(r.items[0].size.y, font->LineHeight(40.0f));
    // The space between icon and number has no item of its own, so it shows only as a gap of one
    // space's advance.
    EXPECT_NEAR(r.items[1].position.x - r.items[0].position.x, r.items[0].size.x + font->MeasureAdvance(" ", 40.0f),
                0.01f);
    // Centred in its box as a whole line.
    EXPECT_NEAR(r.items[0].position.x, (400.0f - r.size.x) * 0.5f, 0.01f);
    EXPECT_NEAR(r.items[1].size.x, font->MeasureAdvance("150", 40.0f), 0.01f);
    // The font is destroyed when this body ends, before TearDown resets the resources, so the
    // default must stop pointing at it first.
    UIResources::SetDefaultFont(nullptr);
}

}  // namespace
}  // namespace Zelmora::Engine
