/*
 * Turns registered sources into atlas pages and named sprites. Registration only fills a map;
 * Build then rasterises each source, measures its pixels for solid and clear regions, packs the
 * pictures, copies them onto pages and, given a renderer, uploads those pages. Lookups read the
 * map Build filled, so a source registered later shows up only after another Build. Sprites borrow
 * their page's texture, which this class owns and destroys, so pages and sprites are replaced
 * together.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/RectPacker.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Zelmora::Engine {

SpriteLibrary::SpriteLibrary() {
    // One world unit across, so a missing sprite still shows up at a sensible size.
    Register({kPlaceholderName, {32, 32}, 32.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color::Magenta()); }});
    // Its opaque flag stays false, which puts it on a blended page, so the alpha of a tint still
    // shows.
    Register({kWhiteName, {8, 8}, 8.0f, glm::vec2(0.5f), [](Painter& p) { p.Clear(Color::White()); }});
}

// SDL frees a renderer's textures along with it, so the library has to go before the renderer
// given to Build.
SpriteLibrary::~SpriteLibrary() { ReleasePages(); }

// Leaves the built sprites alone, though their texture pointers are dead afterwards; Build clears
// them straight after this call.
void SpriteLibrary::ReleasePages() {
    for (Page& page : pages)
        if (page.texture) SDL_DestroyTexture(page.texture);
    pages.clear();
}

void SpriteLibrary::Register(Source source) {
    // The key is a copy because the source keeps its own name, which Build reads for logging and
    // as the sprite's key.
    std::string name = source.name;
    sources.insert_or_assign(std::move(name), std::move(source));
}

void SpriteLibrary::RegisterImage(std::string name, Image image, float pixelsPerUnit, glm::vec2 pivot) {
    // Read before the image is moved into the drawing function below. That function keeps the
    // picture for good, so the source can be rasterised again by a later Build.
    const glm::ivec2 size(image.width(), image.height());
    Register({std::move(name), size, pixelsPerUnit, pivot,
              [picture = std::move(image)](Painter& p) { p.target().Blit(picture, 0, 0); }});
}

bool SpriteLibrary::RegisterPng(std::string name, const std::string& path, float pixelsPerUnit, glm::vec2 pivot) {
    auto image = Image::LoadPng(path);
    // Nothing is registered on failure, so an earlier source of this name stays in place.
    if (!image) return false;
    RegisterImage(std::move(name), std::move(*image), pixelsPerUnit, pivot);
    return true;
}

// Asks about sources, not sprites: the answer can be true before Build, or for a source Build left
// out.
bool SpriteLibrary::IsRegistered(std::string_view name) const { return sources.find(name) != sources.end(); }

// A false answer means a source was left out or a texture could not be created; everything else is
// still built and usable.
bool SpriteLibrary::Build(SDL_Renderer* renderer, int pageSize, int padding) {
    ReleasePages();
    sprites.clear();
    builtPageSize = pageSize;
    bool complete = true;

    // Points at a source inside the map, whose nodes stay put while Build runs.
    struct Raster {
        const Source* source;
        Image image;
        bool opaque;
        bool plainWhite;
        // Pixels in from every edge before the rectangle left holds only opaque pixels.
        int solidInset;
        // Half the side of the centred square, in pixels, that holds only fully transparent
        // pixels; zero when the middle pixel is not.
        float clearHalf;
    };
    std::vector<Raster> rasters;
    rasters.reserve(sources.size());
    for (const auto& [name, source] : sources) {
        if (source.size.x <= 0 || source.size.y <= 0) {
            Log::Error("Sprite {} has no size and is left out", name);
            complete = false;
            continue;
        }
        Image image(source.size.x, source.size.y);
        if (source.draw) {
            Painter painter(image);
            source.draw(painter);
        }
        image.BleedIntoTransparent();
        bool plainWhite = true;
        int solidInset = 0;
        const int w = image.width(), h = image.height();
        float clearHalf = 0.5f * static_cast<float>(std::min(w, h));
        for (int y = 0; y < h; ++y) {
            const uint8_t* row = image.Row(y);
            const int fromRowEdge = std::min(y, h - 1 - y);
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = row + x * 4;
                // Finds the ring this pixel lies in, counted from the nearest edge, and moves the
                // inset past it. In a 16x16 picture a see-through pixel at (2, 5) is in ring 2, so
                // the inset becomes at least 3.
                if (p[3] != 255) solidInset = std::max(solidInset, std::min(fromRowEdge, std::min(x, w - 1 - x)) + 1);
                plainWhite = plainWhite && p[0] == 255 && p[1] == 255 && p[2] == 255;
                // A pixel that shows anything bounds the clear middle at its own nearer edge.
                if (p[3] != 0) {
                    // Distances from the picture's centre to the pixel's centre, doubled first so
                    // even sizes stay exact. In a 32x32 picture a visible pixel at (6, 16) gives
                    // 9.5 and 0.5; the larger less half a pixel leaves a clear half-side of 9.
                    const float dx = std::abs(static_cast<float>(2 * x + 1 - w)) * 0.5f;
                    const float dy = std::abs(static_cast<float>(2 * y + 1 - h)) * 0.5f;
                    clearHalf = std::min(clearHalf, std::max(0.0f, std::max(dx, dy) - 0.5f));
                }
            }
        }
        // Measured from the pixels, and separate from the source's own opaque flag, which alone
        // chooses the kind of page.
        const bool opaque = solidInset == 0;
        rasters.push_back({&source, std::move(image), opaque, opaque && plainWhite, solidInset, clearHalf});
    }
    // Tallest first packs shelves tightly; names break ties so every run packs alike.
    std::stable_sort(rasters.begin(), rasters.end(), [](const Raster& a, const Raster& b) {
        return a.image.height() > b.image.height();
    });

    // Pack first, so each page can be cut down to the power-of-two size its contents need.
    struct Slot {
        const Raster* raster;
        int page;
        glm::ivec2 corner;
    };
    std::vector<RectPacker> packers;
    std::vector<bool> pageOpaque;
    std::vector<Slot> slots;
    for (const Raster& raster : rasters) {
        const glm::ivec2 size(raster.image.width(), raster.image.height());
        const bool opaque = raster.source->opaque;
        std::optional<glm::ivec2> corner;
        int page = -1;
        // Takes the first page of the same kind with room. The kind is tested before Insert, so no
        // space is reserved on a page of the other kind.
        for (int i = 0; i < static_cast<int>(packers.size()) && !corner; ++i)
            if (pageOpaque[i] == opaque && (corner = packers[i].Insert(size))) page = i;
        if (!corner) {
            RectPacker fresh(pageSize, pageSize, padding);
            corner = fresh.Insert(size);
            if (!corner) {
                Log::Error("Sprite {} ({}x{}) does not fit an atlas page of {}", raster.source->name, size.x, size.y, pageSize);
                complete = false;
                continue;
            }
            packers.push_back(fresh);
            pageOpaque.push_back(opaque);
            page = static_cast<int>(packers.size()) - 1;
        }
        slots.push_back({&raster, page, *corner});
    }
    // Pages are made in packer order, so a slot's page number indexes packers, pageOpaque and
    // pages alike.
    for (size_t i = 0; i < packers.size(); ++i) {
        const glm::ivec2 used = packers[i].UsedSize();
        // With a limit of 2048, a used width of 300 gives a page 512 wide; the limit wins when
        // rounding up would pass it.
        const glm::ivec2 size(std::min(pageSize, static_cast<int>(std::bit_ceil(static_cast<unsigned>(used.x)))),
                              std::min(pageSize, static_cast<int>(std::bit_ceil(static_cast<unsigned>(used.y)))));
        pages.push_back({Image(size.x, size.y), nullptr, Sprite::NewTextureId(), pageOpaque[i]});
    }
    for (const Slot& slot : slots) {
        Page& target = pages[slot.page];
        const Image& image = slot.raster->image;
        const glm::ivec2 size(image.width(), image.height());
        const glm::vec2 pageExtent(target.pixels.width(), target.pixels.height());
        target.pixels.Blit(image, slot.corner.x, slot.corner.y);
        // Works on pixels already on the page, so it has to follow the Blit.
        target.pixels.Extrude(slot.corner.x, slot.corner.y, size.x, size.y, padding);

        const Source& source = *slot.raster->source;
        Built built;
        built.placement = {slot.page, {slot.corner.x, slot.corner.y, size.x, size.y}};
        built.sprite.name = source.name;
        built.sprite.textureId = target.textureId;
        // Fractions of the cut-down page, not of pageSize: a 32 pixel sprite at 64 on a page 256
        // wide runs from 0.25 to 0.375.
        built.sprite.uvMin = glm::vec2(slot.corner) / pageExtent;
        built.sprite.uvMax = glm::vec2(slot.corner + size) / pageExtent;
        built.sprite.pixelSize = size;
        built.sprite.pixelsPerUnit = source.pixelsPerUnit > 0.0f ? source.pixelsPerUnit : 1.0f;
        built.sprite.pivot = source.pivot;
        built.sprite.opaque = slot.raster->opaque;
        built.sprite.plainWhite = slot.raster->plainWhite;
        // An opaque picture is solid to its edges, since the page repeats its edge pixels around
        // it. Otherwise a filtered read blends in the next pixel, so the solid part keeps one
        // more pixel away from anything transparent.
        const int inset = slot.raster->opaque ? 0 : slot.raster->solidInset + 1;
        // Skipped when the insets meet and nothing solid is left. A 16x16 picture with a
        // solidInset of 3 uses 4 here, giving 0.25 to 0.75.
        if (2 * inset < size.x && 2 * inset < size.y) {
            built.sprite.solidMin = glm::vec2(inset) / glm::vec2(size);
            built.sprite.solidMax = glm::vec2(size - inset) / glm::vec2(size);
        }
        // The clear middle keeps the same pixel away from anything that shows.
        const float clearHalf = slot.raster->clearHalf - 1.0f;
        // A half-side of 9 in a 32x32 picture shrinks to 8, so the clear middle runs from 0.25 to
        // 0.75.
        if (clearHalf > 0.0f) {
            const glm::vec2 middle = glm::vec2(size) * 0.5f;
            built.sprite.clearMin = (middle - clearHalf) / glm::vec2(size);
            built.sprite.clearMax = (middle + clearHalf) / glm::vec2(size);
        }
        sprites.insert_or_assign(source.name, std::move(built));
    }

    if (renderer) {
        for (Page& page : pages) {
            page.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             page.pixels.width(), page.pixels.height());
            if (!page.texture) {
                Log::Error("Cannot create an atlas texture: {}", SDL_GetError());
                complete = false;
                // The page keeps its pixels and a null texture, which its sprites then receive
                // too.
                continue;
            }
            SDL_UpdateTexture(page.texture, nullptr, page.pixels.data(), page.pixels.pitch());
            SDL_SetTextureBlendMode(page.texture, page.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
            // The texture has its own copy by now, so the CPU pixels are released and PageImage
            // answers null for this page.
            page.pixels = Image();
        }
        // Waits until here because the sprites were built before any texture existed.
        for (auto& [name, built] : sprites) built.sprite.texture = pages[built.placement.page].texture;
    }
    return complete;
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    auto it = sprites.find(name);
    if (it == sprites.end()) {
        Log::Warning("Sprite not found: {}", name);
        return nullptr;
    }
    // Points into the map, so it is good only until the next Build.
    return &it->second.sprite;
}

const Sprite& SpriteLibrary::FindOrPlaceholder(std::string_view name) const {
    const Sprite* sprite = Find(name);
    return sprite ? *sprite : Placeholder();
}

const Sprite& SpriteLibrary::Placeholder() const {
    // Built in by the constructor and small enough for any page, so only a library that was
    // never built lacks it; that is a programming error caught on the first frame.
    static const Sprite unbuilt{kPlaceholderName};
    // Looks in the map directly, as Find would log a warning.
    auto it = sprites.find(kPlaceholderName);
    return it == sprites.end() ? unbuilt : it->second.sprite;
}

const Sprite& SpriteLibrary::White() const {
    auto it = sprites.find(kWhiteName);
    return it == sprites.end() ? Placeholder() : it->second.sprite;
}

// A missing name is answered quietly, without the warning Find logs.
std::optional<SpriteLibrary::Placement> SpriteLibrary::PlacementOf(std::string_view name) const {
    auto it = sprites.find(name);
    if (it == sprites.end()) return std::nullopt;
    return it->second.placement;
}

const Image* SpriteLibrary::PageImage(int page) const {
    // Also null for a page whose pixels were dropped after upload.
    if (page < 0 || page >= pageCount() || pages[page].pixels.empty()) return nullptr;
    return &pages[page].pixels;
}

SDL_Texture* SpriteLibrary::PageTexture(int page) const {
    return page >= 0 && page < pageCount() ? pages[page].texture : nullptr;
}

}  // namespace Zelmora::Engine
