#include "engine/core/Log.h"
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zelmora::Engine {
namespace {

class FontMeasuring : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font = Font::OpenSystem().release(); }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    void SetUp() override { ASSERT_NE(font, nullptr); }
    static Font* font;
};
Font* FontMeasuring::font = nullptr;

TEST_F(FontMeasuring, SystemFontIsFoundThroughFontconfig) {
    EXPECT_TRUE(std::filesystem::exists(Font::FindSystemFont()));
    EXPECT_NE(font->path().find("DejaVu"), std::string::npos);
}

TEST_F(FontMeasuring, AdvancesAddUpAndGrowWithTheText) {
    EXPECT_EQ(font->MeasureAdvance("", 20), 0.0f);
    const float i = font->MeasureAdvance("i", 20), w = font->MeasureAdvance("W", 20);
    EXPECT_GT(i, 0.0f);
    EXPECT_GT(w, i);
    EXPECT_NEAR(font->MeasureAdvance("iiii", 20), 4 * i, 0.01f);
    // Kerning may pull a pair together, never by more than a fraction of a glyph.
    EXPECT_NEAR(font->MeasureAdvance("AV", 20), font->MeasureAdvance("A", 20) + font->MeasureAdvance("V", 20), 0.3f * w);
    EXPECT_GT(font->MeasureAdvance("Squirmix 1234", 20), font->MeasureAdvance("Squirmix", 20));
    // Control characters (the caller breaks lines) take no room.
    EXPECT_EQ(font->MeasureAdvance("ab\ncd", 20), font->MeasureAdvance("abcd", 20));
}

class FontSizes : public FontMeasuring, public ::testing::WithParamInterface<float> {};

TEST_P(FontSizes, MetricsScaleWithTheSize) {
    const float size = GetParam();
    const float ascent = font->Ascent(size), descent = font->Descent(size), line = font->LineHeight(size);
    EXPECT_GT(ascent, 0.5f * size);
    EXPECT_LT(ascent, 1.2f * size);
    EXPECT_GT(descent, 0.0f);
    EXPECT_GE(line + 1.0f, ascent + descent);
    EXPECT_LT(line, 1.6f * size);
    // Twice the size, about twice the width (hinting moves whole sizes by a pixel or so).
    const float once = font->MeasureAdvance("Leaderboard", size), twice = font->MeasureAdvance("Leaderboard", 2 * size);
    EXPECT_NEAR(twice / once, 2.0f, 0.12f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontSizes, ::testing::Values(12.0f, 17.5f, 36.0f, 96.0f));

TEST(Font, UnreadableFileLogsAndAnswersNothing) {
    LogCapture log;
    EXPECT_EQ(Font::Open("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("/nonexistent/font.ttf"));
}

TEST(Font, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        std::string_view text;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Wurm", U"Wurm"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},                    // two-byte letters
        {"\xE2\x82\xAC 5", U"\u20AC 5"},                            // three-byte euro sign
        {"\xF0\x9F\x90\x9B", U"\U0001F41B"},                        // four-byte emoji
        {"a\xFF" "b", U"a\uFFFD" "b"},                              // a byte no character starts with
        {"a\xC3", U"a\uFFFD"},                                      // cut off at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                              // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},                    // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(Font::DecodeUtf8(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace Zelmora::Engine
