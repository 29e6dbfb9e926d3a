// Collects the sprites of a frame and draws them in as few SDL_RenderGeometry calls as it can.
// World sprites are sorted by draw order, then by texture (so one atlas is one call), keeping the
// order of submission among equals; only those whose bounds meet the camera's view are drawn.
// Screen sprites (the interface canvas) come after the whole world, in draw order and then in
// submission order, since the canvas draws its hierarchy front to back as submitted.
//
// The frame's render phase calls Begin with the camera, submits, then calls Flush once. Begin
// lets world sprites outside the view be dropped as they are submitted, before they cost memory;
// a batch flushed without Begin culls at Flush instead. Without a renderer Flush still culls,
// sorts and counts, which is all a headless run needs.
//
// Fill is what a frame costs on a renderer without a graphics card: every pixel of every quad is
// shaded in software. So a screen sprite that is opaque, upright and takes in the whole screen (a
// backdrop) hides everything drawn before it, which is then not drawn at all; a plain white one
// (a solid colour) becomes the clear colour instead of a quad. The picture is the same.
// More often a window's panel hides only part of the screen: where a screen sprite is sure to be
// opaque (the solid part of its picture, no transparency in its tint, upright), what was drawn
// before it is cut away, a quad wholly beneath it left out and one partly beneath it drawn only
// as the strips around it (not on SDL's software renderer, whose texture stepping would move
// pixels). Likewise a screen sprite whose picture is clear in the middle (a ring) is drawn as
// the strips around its hole. The pixels left are the same; fewer are shaded.
//
// Most frames of an interface change little: a title that bobs, a button that pulses. With a
// retained picture (RetainPicture, not on SDL's software renderer) a frame with nothing in the
// world is drawn into a texture kept from frame to frame, and only where its screen sprites differ
// from the last frame's (where one moved, changed or went: the rectangles it covered then and
// covers now) is it cleared and drawn again, every sprite that reaches there in its order, clipped
// to it; the texture is then copied to the screen. The pixels are those a whole frame would give.
// A frame with anything in the world, another size or clear colour, or another number of screen
// sprites is drawn whole.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Sprite.h"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Zelmora::Engine {

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    glm::vec2 position{0.0f};   // world units, or pixels for screen sprites
    float rotation = 0.0f;      // degrees, counter-clockwise as seen
    glm::vec2 scale{1.0f};
    Color tint = Color::White();
    int order = 0;              // higher draws later, on top
};

class SpriteBatch {
public:
    enum class Culling { VisibleOnly, Everything };

    struct Stats {
        int submitted = 0;
        int drawn = 0;
        int culled = 0;
        int drawCalls = 0;
        // Left undrawn beneath an opaque picture over the whole screen (a window's backdrop), or
        // wholly beneath the solid part of a screen sprite drawn after them.
        int hidden = 0;
        // Drawn only in part, around the solid part of a screen sprite drawn after them.
        int cut = 0;
        // Pixels cleared and drawn again (the whole screen unless a retained picture was kept).
        int64_t redrawnPixels = 0;
    };

    explicit SpriteBatch(SDL_Renderer* renderer = nullptr);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Whether frames with nothing in the world keep their picture and redraw only what changed
    // (see the top of this file). Off by default; on SDL's software renderer only when forced (a
    // test of the rule). Flush then clears the frame itself, to the colour given to BeginFrame.
    void RetainPicture(bool value, bool evenInSoftware = false);
    bool RetainsPicture() const { return retain; }
    // The colour a frame is cleared to when the batch clears it (a retained picture).
    void SetClearColor(Color color) { clearColor = color; }
    // Forgets the retained picture, so the next frame is drawn whole.
    void ForgetPicture() { pictureValid = false; }

    SDL_Renderer* sdlRenderer() const { return renderer; }

    // Sets the view world sprites submitted from now on are culled against (with VisibleOnly).
    void Begin(const OrthographicCamera& camera, Culling culling = Culling::VisibleOnly);
    // Draws the world through the camera given to Begin, then the screen sprites.
    void Flush();

    // A sprite in the world, sized by its pixels per unit.
    void Draw(const SpriteDraw& draw);
    // Whether a world sprite reaching no farther than `reach` from its position, in any turn, may
    // be seen through the view given to Begin (always, without one or when drawing everything):
    // a cheap test before working out what to submit.
    bool MaySee(glm::vec2 position, float reach) const {
        return !begun || begunCulling == Culling::Everything || submitView.Overlaps(Rect::FromCenter(position, glm::vec2(2.0f * reach)));
    }
    // Covers a world rectangle with copies of the sprite at its world size, starting at the
    // rectangle's bottom-left corner; the last row and column show only the part that fits. A
    // repeating floor is drawn this way, and culling then keeps only the tiles in view.
    void DrawTiled(const Sprite& sprite, const Rect& area, Color tint, int order);
    // A sprite on the screen at a pixel position, one sprite pixel to one screen pixel at scale 1.
    void DrawScreen(const SpriteDraw& draw);
    // Any quad on the screen: corners in pixels (top-left, top-right, bottom-right, bottom-left),
    // showing the part of the sprite between uvMin and uvMax (0..1 across the sprite, top-left
    // origin). Images with a fill amount, sliced frames and glyphs are drawn this way.
    void DrawScreenQuad(const Sprite& sprite, const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin,
                        glm::vec2 uvMax, Color tint, int order);
    void DrawScreenRect(const Sprite& sprite, const SDL_FRect& rect, Color tint, int order);
    // Screen sprites submitted from now on are clipped to this rectangle (pixels); null ends it.
    void SetScreenClip(const SDL_Rect* clip);

    // Draws the world through the camera, then the screen sprites, and empties the batch.
    void Flush(const OrthographicCamera& camera, Culling culling = Culling::VisibleOnly);
    // Forgets what was submitted without drawing it.
    void Clear();

    const Stats& LastStats() const { return stats; }

private:
    // A world sprite as Flush needs it: its size already scaled, its texture coordinates already
    // cut to the part shown.
    struct WorldItem {
        const Sprite* sprite;
        glm::vec2 position;
        float rotation;
        glm::vec2 size;
        glm::vec2 pivot;
        glm::vec2 uvMin, uvMax;
        Color tint;
        int order;
        // Tiles meet edge to edge; whole-pixel edges keep renderers that round from opening a
        // seam between them.
        bool snapToPixels = false;
    };
    struct ScreenItem {
        const Sprite* sprite;
        int order;
        int clip;  // index into clips, or -1
        std::array<SDL_Vertex, 4> vertices;
    };
    // A rectangle on the screen, in pixels.
    struct Area {
        float x0, y0, x1, y1;
    };
    // A screen rectangle that only the sprite at this place in the drawing order shows.
    struct Occluder {
        size_t place;
        Area area;
    };
    static bool Covers(const ScreenItem& item, glm::vec2 viewport);
    std::optional<Area> PictureArea(const ScreenItem& item, glm::vec2 min, glm::vec2 max) const;
    std::optional<Area> SolidArea(const ScreenItem& item) const;
    void EmitQuad(const std::array<SDL_Vertex, 4>& quad);
    // Cuts the area out of the pieces of the quad being emitted: a piece wholly inside it is
    // dropped, one partly inside it is split into the strips around it when `cuttable`. Answers
    // whether any piece was split.
    bool CutAway(const Area& area, bool cuttable);
    // Emits what of the quad no occluder later than `place` in the drawing order hides (all of
    // them for a world quad), less its own clear middle (on the screen); answers false when
    // nothing of it was left to draw.
    bool EmitVisible(const std::array<SDL_Vertex, 4>& quad, std::optional<size_t> place,
                     std::optional<Area> clear = std::nullopt);
    void SubmitRun(SDL_Texture* texture);

    void Keep(const WorldItem& item, const Rect& bounds);
    // Sets `parts` to the screen's rectangles to clear and draw again this frame: all of it, the
    // parts where the screen sprites differ from the last frame's, or none; remembers this
    // frame's sprites.
    void Damage(glm::ivec2 size, bool worldShown);
    void DrawPart(size_t firstShown);
    void Clip(int clip);
    void FillCleared();

    // A screen sprite as a retained picture compares it from one frame to the next.
    struct Shown {
        int textureId;
        SDL_Rect clip;  // empty when unclipped
        std::array<SDL_Vertex, 4> vertices;
        bool operator==(const Shown& other) const;
    };
    bool retain = false;
    SDL_Texture* picture = nullptr;
    glm::ivec2 pictureSize{0};
    bool pictureValid = false;
    Color clearColor = Color::Black();
    Color pictureClear = Color::Black();
    std::vector<Shown> shown, lastShown;
    std::vector<SDL_Rect> parts;
    std::optional<SDL_Rect> damage;  // the part being drawn, unless it is the whole screen

    SDL_Renderer* renderer;
    // Whether a quad partly beneath an occluder is drawn as the strips around it (see the .cpp).
    bool cutsQuads = true;
    std::optional<OrthographicCamera> begun;
    Culling begunCulling = Culling::VisibleOnly;
    Rect submitView;
    int culledAtSubmit = 0;
    std::vector<WorldItem> world;
    std::vector<ScreenItem> screen;
    std::vector<SDL_Rect> clips;
    int currentClip = -1;

    struct Placed {
        SDL_Texture* texture;
        int textureId;
        std::array<SDL_Vertex, 4> quad;
    };

    // Reused from frame to frame so a steady scene allocates nothing.
    std::vector<Placed> placed;
    std::vector<std::pair<uint64_t, uint32_t>> keys;
    std::vector<std::pair<uint64_t, uint32_t>> screenKeys;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Occluder> occluders;
    std::vector<std::array<SDL_Vertex, 4>> pieces, cutPieces;
    Stats stats;
};

}  // namespace Zelmora::Engine
