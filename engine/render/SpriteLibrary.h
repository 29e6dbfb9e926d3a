// The game's art: named sources, each a drawing function run through the Painter (or a ready
// image), rasterised at start-up and packed into texture atlases. Game code registers its own
// sources (skins, foods, floors) before Build; after Build, sprites are looked up by name. A name
// that was never registered logs one line and answers nothing, and the caller draws Placeholder()
// instead, a magenta square nobody can miss.
//
// Build replaces every sprite handed out before, so it runs once, before the first frame.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

#include <SDL2/SDL_rect.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;

namespace Zelmora::Engine {

class SpriteLibrary {
public:
    using DrawFunction = std::function<void(Painter&)>;

    struct Source {
        std::string name;
        glm::ivec2 size{64, 64};        // pixels
        float pixelsPerUnit = 64.0f;    // how many pixels make one world unit
        glm::vec2 pivot{0.5f};
        DrawFunction draw;
        // Covers every pixel of its rectangle (a floor tile): packed on pages drawn without
        // blending, which saves a read of the screen per pixel. A tint's alpha has no effect then.
        bool opaque = false;
    };

    // Where Build put a sprite: its atlas page and its pixel rectangle there.
    struct Placement {
        int page;
        SDL_Rect rect;
    };

    static constexpr const char* kPlaceholderName = "engine/placeholder";
    static constexpr const char* kWhiteName = "engine/white";

    SpriteLibrary();
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // A later source with the same name replaces the earlier one.
    void Register(Source source);
    void RegisterImage(std::string name, Image image, float pixelsPerUnit, glm::vec2 pivot = glm::vec2(0.5f));
    // Loads a PNG at once; a missing or unreadable file logs one line and answers false.
    bool RegisterPng(std::string name, const std::string& path, float pixelsPerUnit, glm::vec2 pivot = glm::vec2(0.5f));
    bool IsRegistered(std::string_view name) const;

    // Rasterises every source, packs them into pages of pageSize squared and, given a renderer,
    // uploads the pages as textures. Without a renderer the pages stay on the CPU (tools, tests).
    // A source larger than a page is left out with a logged line; answers false then.
    bool Build(SDL_Renderer* renderer, int pageSize = 2048, int padding = 2);

    // The sprite of that name, or nothing (logged) when there is none.
    const Sprite* Find(std::string_view name) const;
    // The sprite of that name, or the placeholder (logged once by Find).
    const Sprite& FindOrPlaceholder(std::string_view name) const;
    const Sprite& Placeholder() const;
    // A plain white square: tinted, it fills rectangles.
    const Sprite& White() const;

    std::optional<Placement> PlacementOf(std::string_view name) const;
    int pageCount() const { return static_cast<int>(pages.size()); }
    // The largest a page may grow; each page is cut down to the power of two its contents need.
    int pageSize() const { return builtPageSize; }
    // The page's pixels, kept only when Build had no renderer.
    const Image* PageImage(int page) const;
    SDL_Texture* PageTexture(int page) const;

private:
    struct Page {
        Image pixels;
        SDL_Texture* texture = nullptr;
        int textureId = 0;
        bool opaque = false;
    };
    struct Built {
        Sprite sprite;
        Placement placement;
    };
    void ReleasePages();

    std::map<std::string, Source, std::less<>> sources;
    std::map<std::string, Built, std::less<>> sprites;
    std::vector<Page> pages;
    int builtPageSize = 0;
};

}  // namespace Zelmora::Engine
