// Text for the interface toolkit: a TrueType face through SDL2_ttf, found among the system's fonts
// with fontconfig, its glyphs rendered once per pixel size into atlas pages and drawn as screen
// sprites through the sprite batch. It measures and draws one run of UTF-8 text; markup, line
// breaking and alignment are the interface toolkit's, built on these calls.
//
// Sizes are pixels (the font's nominal size). A fractional size uses the nearest whole size's
// glyphs, scaled, so the cache does not grow with every tween of a label's size.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/RectPacker.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Renderer;

namespace Zelmora::Engine {

class SpriteBatch;

class Font {
public:
    static constexpr const char* kDefaultFamily = "DejaVu Sans";
    // Where Debian's fonts-dejavu-core puts it, for a machine whose fontconfig finds nothing.
    static constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The file fontconfig picks for a family, or the fallback path when it finds none.
    static std::string FindSystemFont(std::string_view family = kDefaultFamily);
    // Nothing (logged) when the file cannot be read as a font.
    static std::unique_ptr<Font> Open(const std::string& path);
    static std::unique_ptr<Font> OpenSystem(std::string_view family = kDefaultFamily);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return filePath; }

    // Distance from one baseline to the next.
    float LineHeight(float size);
    // Above the baseline, and below it (positive).
    float Ascent(float size);
    float Descent(float size);
    // How far the pen moves over the text, kerning included.
    float MeasureAdvance(std::string_view utf8, float size);

    // Draws the text with the top of its line at topLeft (screen pixels, y down; the baseline is
    // Ascent(size) lower) and answers the advance. Characters the face lacks draw its
    // missing-glyph box.
    float Draw(SpriteBatch& batch, std::string_view utf8, glm::vec2 topLeft, float size, Color color, int order);

    // A run of text with its glyphs looked up and placed once, to be drawn again and again
    // wherever it stands (a label's text between its changes). Its sprites stay valid while the
    // font's Generation is the one it was shaped at.
    struct PlacedGlyph {
        const Sprite* sprite;
        glm::vec2 offset;  // of its top-left from the run's, in screen pixels
        glm::vec2 extent;
    };
    struct Shaped {
        std::vector<PlacedGlyph> glyphs;
        float advance = 0.0f;
        bool wholePixels = false;  // drawn at the font's own size, so placed on whole pixels
        uint64_t generation = 0;
    };
    Shaped Shape(SpriteBatch& batch, std::string_view utf8, float size);
    // `across` is the unit direction on the screen the line runs in: text on a turned element (a
    // tilted ribbon, a wheel's sector) turns with it, pen and glyphs alike.
    void DrawShaped(SpriteBatch& batch, const Shaped& run, glm::vec2 topLeft, Color color, int order,
                    glm::vec2 across = {1.0f, 0.0f}) const;
    // Changes whenever glyph sprites handed out before stop being valid.
    uint64_t Generation() const { return generation; }

    // Code points of UTF-8 text; malformed bytes become U+FFFD.
    static std::u32string DecodeUtf8(std::string_view utf8);

    // Glyphs are kept as their inked part only on every renderer but SDL's software one (see
    // GlyphFor); a test of the inked parts asks for it there too. Takes effect for glyphs not yet
    // rendered.
    void TrimGlyphsOnAnyRenderer(bool value) { trimEverywhere = value; }

    // For tests and diagnostics: how many glyph images have been rendered so far.
    size_t CachedGlyphCount() const { return glyphs.size(); }

private:
    struct Glyph {
        Sprite sprite;             // empty (no texture id) for glyphs without pixels, such as space
        glm::vec2 offset{0.0f};    // of the sprite's top-left from the pen, at the line's top
        bool drawable = false;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        RectPacker packer;
        int textureId = 0;
    };

    explicit Font(std::string path) : filePath(std::move(path)) {}
    TTF_Font* Face(int pixelSize);
    float Advance(TTF_Font* face, int pixelSize, char32_t codepoint);
    const Glyph& GlyphFor(SDL_Renderer* renderer, TTF_Font* face, int pixelSize, char32_t codepoint);
    void ReleasePages();

    std::string filePath;
    std::map<int, TTF_Font*> faces;
    std::unordered_map<uint64_t, float> advances;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<Page> pages;
    SDL_Renderer* pagesRenderer = nullptr;
    // Whether glyphs are kept as their inked part only (see GlyphFor).
    bool trimsGlyphs = false;
    bool trimEverywhere = false;
    uint64_t generation = 1;
};

}  // namespace Zelmora::Engine
