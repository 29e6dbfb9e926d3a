#include "engine/render/Font.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteBatch.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace Zelmora::Engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;
constexpr int kLargestSize = 512;

uint64_t GlyphKey(int pixelSize, char32_t codepoint) {
    return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint32_t>(codepoint);
}

// The first and one past the last column and row of a 32-bit surface where any pixel has alpha;
// min is not below max when none has.
struct InkBox {
    glm::ivec2 min, max;
};
InkBox InkOf(const SDL_Surface* surface) {
    InkBox box{{surface->w, surface->h}, {0, 0}};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, row + x * 4, 4);
            if ((pixel & surface->format->Amask) == 0) continue;
            box.min = glm::min(box.min, glm::ivec2(x, y));
            box.max = glm::max(box.max, glm::ivec2(x + 1, y + 1));
        }
    }
    return box;
}

int WholeSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, kLargestSize); }

}  // namespace

std::string Font::FindSystemFont(std::string_view family) {
    std::string found;
    // A configuration of our own, destroyed after the one question: the process-wide one would
    // stay allocated to the end, and the game asks only once, at start-up.
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        const std::string name(family);
        if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()))) {
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
                FcChar8* file = nullptr;
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                    found = reinterpret_cast<const char*>(file);
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pattern);
        }
        FcConfigDestroy(config);
    }
    std::error_code error;
    if (found.empty() || !std::filesystem::exists(found, error)) {
        Log::Warning("No system font found for {}; using {}", family, kFallbackPath);
        return kFallbackPath;
    }
    return found;
}

std::unique_ptr<Font> Font::Open(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Cannot start the font renderer: {}", TTF_GetError());
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(path));
    // Opening one size now tells at once whether the file is a font at all.
    if (!font->Face(16)) return nullptr;
    return font;
}

std::unique_ptr<Font> Font::OpenSystem(std::string_view family) { return Open(FindSystemFont(family)); }

Font::~Font() {
    ReleasePages();
    for (auto& [size, face] : faces) TTF_CloseFont(face);
}

void Font::ReleasePages() {
    for (Page& page : pages)
        if (page.texture) SDL_DestroyTexture(page.texture);
    pages.clear();
    glyphs.clear();
    ++generation;
}

TTF_Font* Font::Face(int pixelSize) {
    if (auto it = faces.find(pixelSize); it != faces.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(filePath.c_str(), pixelSize);
    if (!face) {
        Log::Error("Cannot open font {}: {}", filePath, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(face, 1);
    faces.emplace(pixelSize, face);
    return face;
}

float Font::LineHeight(float size) {
    TTF_Font* face = Face(WholeSize(size));
    return face ? TTF_FontLineSkip(face) * size / WholeSize(size) : 0.0f;
}

float Font::Ascent(float size) {
    TTF_Font* face = Face(WholeSize(size));
    return face ? TTF_FontAscent(face) * size / WholeSize(size) : 0.0f;
}

float Font::Descent(float size) {
    TTF_Font* face = Face(WholeSize(size));
    return face ? -TTF_FontDescent(face) * size / WholeSize(size) : 0.0f;
}

float Font::Advance(TTF_Font* face, int pixelSize, char32_t codepoint) {
    const uint64_t key = GlyphKey(pixelSize, codepoint);
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
    advances.emplace(key, static_cast<float>(advance));
    return static_cast<float>(advance);
}

float Font::MeasureAdvance(std::string_view utf8, float size) {
    const int pixelSize = WholeSize(size);
    TTF_Font* face = Face(pixelSize);
    if (!face) return 0.0f;
    float pen = 0.0f;
    char32_t previous = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c < 0x20) continue;  // control characters take no room; line breaks are the caller's
        if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, previous, c));
        pen += Advance(face, pixelSize, c);
        previous = c;
    }
    return pen * size / pixelSize;
}

const Font::Glyph& Font::GlyphFor(SDL_Renderer* renderer, TTF_Font* face, int pixelSize, char32_t codepoint) {
    const uint64_t key = GlyphKey(pixelSize, codepoint);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
    Glyph& glyph = glyphs[key];

    static const SDL_Color kWhite{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, kWhite);
    if (!rendered) return glyph;  // nothing to draw, space for instance
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return glyph;
    // The rendered box spans the face's whole height and the glyph's advance, most of it clear;
    // every pixel of a drawn quad is shaded, so only the inked part is kept, with a clear pixel
    // around it where the box has one, so filtering fades its edge exactly as before. What lies
    // outside would blend nothing onto the screen. Not on SDL's software renderer: it steps
    // texture coordinates from each triangle's own corners, so a smaller quad of scaled text
    // would sample its glyph up to a texel away.
    glm::ivec2 crop0(0), crop1(rgba->w, rgba->h);
    if (trimsGlyphs || trimEverywhere) {
        const InkBox ink = InkOf(rgba);
        if (ink.min.x >= ink.max.x || ink.min.y >= ink.max.y) {
            SDL_FreeSurface(rgba);
            return glyph;  // no pixel inked at all
        }
        crop0 = glm::max(ink.min - 1, glm::ivec2(0));
        crop1 = glm::min(ink.max + 1, crop1);
    }
    const glm::ivec2 size = crop1 - crop0;

    std::optional<glm::ivec2> corner;
    Page* page = nullptr;
    for (Page& p : pages)
        if ((corner = p.packer.Insert(size))) {
            page = &p;
            break;
        }
    if (!corner) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!texture) {
            Log::Error("Cannot create a glyph page: {}", SDL_GetError());
            SDL_FreeSurface(rgba);
            return glyph;
        }
        // Transparent white, so filtering at a glyph's edge fades its colour out, not to black.
        const std::vector<uint32_t> blank(static_cast<size_t>(kPageSize) * kPageSize, SDL_SwapLE32(0x00FFFFFFu));
        SDL_UpdateTexture(texture, nullptr, blank.data(), kPageSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        pages.push_back({texture, RectPacker(kPageSize, kPageSize, kPadding), Sprite::NewTextureId()});
        page = &pages.back();
        corner = page->packer.Insert(size);
    }
    if (!corner) {
        Log::Error("Glyph {} at {} px is larger than a glyph page", static_cast<uint32_t>(codepoint), pixelSize);
        SDL_FreeSurface(rgba);
        return glyph;
    }
    const SDL_Rect target{corner->x, corner->y, size.x, size.y};
    const auto* cropped = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(crop0.y) * rgba->pitch + crop0.x * 4;
    SDL_UpdateTexture(page->texture, &target, cropped, rgba->pitch);
    SDL_FreeSurface(rgba);

    // SDL_ttf renders a glyph in a box that starts at the pen, or further left when the glyph
    // reaches left of it, and spans the face's full height from the line's top.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    glyph.offset = glm::vec2(static_cast<float>(std::min(0, minX)), 0.0f) + glm::vec2(crop0);
    glyph.sprite.name = "glyph";
    glyph.sprite.texture = page->texture;
    glyph.sprite.textureId = page->textureId;
    glyph.sprite.uvMin = glm::vec2(*corner) / static_cast<float>(kPageSize);
    glyph.sprite.uvMax = glm::vec2(*corner + size) / static_cast<float>(kPageSize);
    glyph.sprite.pixelSize = size;
    glyph.sprite.pixelsPerUnit = 1.0f;
    glyph.sprite.pivot = {0.0f, 1.0f};
    glyph.drawable = true;
    return glyph;
}

float Font::Draw(SpriteBatch& batch, std::string_view utf8, glm::vec2 topLeft, float size, Color color, int order) {
    const Shaped run = Shape(batch, utf8, size);
    DrawShaped(batch, run, topLeft, color, order);
    return run.advance;
}

Font::Shaped Font::Shape(SpriteBatch& batch, std::string_view utf8, float size) {
    Shaped run;
    const int pixelSize = WholeSize(size);
    TTF_Font* face = Face(pixelSize);
    if (!face) return run;
    SDL_Renderer* renderer = batch.sdlRenderer();
    if (renderer != pagesRenderer) {
        // Textures belong to one renderer; a font moved to another starts its cache afresh.
        ReleasePages();
        pagesRenderer = renderer;
        SDL_RendererInfo info;
        trimsGlyphs = !(renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0);
    }
    const float scale = size / pixelSize;
    run.wholePixels = scale == 1.0f;
    float pen = 0.0f;
    char32_t previous = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c < 0x20) continue;
        if (previous) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, previous, c));
        if (renderer) {
            const Glyph& glyph = GlyphFor(renderer, face, pixelSize, c);
            if (glyph.drawable)
                run.glyphs.push_back({&glyph.sprite, (glm::vec2(pen, 0.0f) + glyph.offset) * scale,
                                      glm::vec2(glyph.sprite.pixelSize) * scale});
        }
        pen += Advance(face, pixelSize, c);
        previous = c;
    }
    run.advance = pen * scale;
    run.generation = generation;
    return run;
}

void Font::DrawShaped(SpriteBatch& batch, const Shaped& run, glm::vec2 topLeft, Color color, int order,
                      glm::vec2 across) const {
    const bool turned = across != glm::vec2(1.0f, 0.0f);
    // Whole pixels keep text at its natural size crisp; scaled or turned text is smooth anyway.
    const glm::vec2 origin = run.wholePixels && !turned ? glm::round(topLeft) : topLeft;
    // Screen y runs down, so a line's "down" is its direction turned a quarter clockwise. Unturned,
    // each step adds an exact zero, so the corners are those of the plain upright sum.
    const glm::vec2 down(-across.y, across.x);
    for (const PlacedGlyph& glyph : run.glyphs) {
        const glm::vec2 a = origin + across * glyph.offset.x + down * glyph.offset.y;
        const glm::vec2 right = across * glyph.extent.x;
        const glm::vec2 under = down * glyph.extent.y;
        batch.DrawScreenQuad(*glyph.sprite, {a, a + right, a + right + under, a + under}, glm::vec2(0.0f),
                             glm::vec2(1.0f), color, order);
    }
}

std::u32string Font::DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) { c = lead; }
        else if ((lead & 0xE0) == 0xC0) { c = lead & 0x1F; extra = 1; }
        else if ((lead & 0xF0) == 0xE0) { c = lead & 0x0F; extra = 2; }
        else if ((lead & 0xF8) == 0xF0) { c = lead & 0x07; extra = 3; }
        else { out.push_back(U'\uFFFD'); ++i; continue; }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) { valid = false; break; }
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms and surrogates are not characters either.
        static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

}  // namespace Zelmora::Engine
