#include "engine/render/SpriteBatch.h"

#include "engine/render/SdlColor.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zelmora::Engine {

namespace {

// Sorts by draw order first, then by texture; the submission index makes equal keys keep their
// order without the cost of a stable sort.
uint64_t SortKey(int order, int textureId) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(order) ^ 0x80000000u) << 32) | static_cast<uint32_t>(textureId);
}

SDL_Vertex Vertex(glm::vec2 p, SDL_Color c, float u, float v) { return {{p.x, p.y}, c, {u, v}}; }

// A sprite's corners around its pivot, before rotation: left, right, bottom, top, in the
// sprite's own units (y up).
struct Extent {
    float left, right, bottom, top;
};
Extent ExtentOf(glm::vec2 pivot, glm::vec2 size) {
    return {-pivot.x * size.x, (1.0f - pivot.x) * size.x, -pivot.y * size.y, (1.0f - pivot.y) * size.y};
}

// Only screen sprites at least this large in their solid part hide what lies beneath them: the
// panels of windows and cards. Smaller ones would cost more in tests than they save in pixels.
constexpr float kLeastOccluderArea = 64.0f * 64.0f;

// The corners run top-left, top-right, bottom-right, bottom-left of a rectangle on the screen's axes.
bool UprightCorners(const std::array<SDL_Vertex, 4>& v) {
    const SDL_FPoint a = v[0].position, b = v[2].position;
    return v[1].position.x == b.x && v[1].position.y == a.y && v[3].position.x == a.x && v[3].position.y == b.y &&
           a.x < b.x && a.y < b.y;
}

// Upright with its texture laid straight along it: across it only u changes, down it only v.
bool Straight(const std::array<SDL_Vertex, 4>& v) {
    return UprightCorners(v) && v[1].tex_coord.y == v[0].tex_coord.y && v[2].tex_coord.x == v[1].tex_coord.x &&
           v[3].tex_coord.y == v[2].tex_coord.y && v[3].tex_coord.x == v[0].tex_coord.x;
}

bool OneColour(const std::array<SDL_Vertex, 4>& v) {
    const SDL_Color c = v[0].color;
    for (const SDL_Vertex& corner : v)
        if (corner.color.r != c.r || corner.color.g != c.g || corner.color.b != c.b || corner.color.a != c.a) return false;
    return true;
}

// The part of a straight quad of one colour between x0..x1 and y0..y1, its texture cut to match;
// its own edges keep their texture coordinates exactly.
std::array<SDL_Vertex, 4> Part(const std::array<SDL_Vertex, 4>& q, float x0, float y0, float x1, float y1) {
    const float left = q[0].position.x, right = q[1].position.x, top = q[0].position.y, bottom = q[3].position.y;
    const auto u = [&](float x) {
        if (x == left) return q[0].tex_coord.x;
        if (x == right) return q[1].tex_coord.x;
        return q[0].tex_coord.x + (q[1].tex_coord.x - q[0].tex_coord.x) * ((x - left) / (right - left));
    };
    const auto v = [&](float y) {
        if (y == top) return q[0].tex_coord.y;
        if (y == bottom) return q[3].tex_coord.y;
        return q[0].tex_coord.y + (q[3].tex_coord.y - q[0].tex_coord.y) * ((y - top) / (bottom - top));
    };
    const SDL_Color c = q[0].color;
    return {Vertex({x0, y0}, c, u(x0), v(y0)), Vertex({x1, y0}, c, u(x1), v(y0)), Vertex({x1, y1}, c, u(x1), v(y1)),
            Vertex({x0, y1}, c, u(x0), v(y1))};
}

// Whether a quad's corners' box meets a rectangle of the screen.
bool Touches(const std::array<SDL_Vertex, 4>& v, const SDL_Rect& r) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const SDL_Vertex& corner : v) {
        x0 = std::min(x0, corner.position.x);
        x1 = std::max(x1, corner.position.x);
        y0 = std::min(y0, corner.position.y);
        y1 = std::max(y1, corner.position.y);
    }
    return x1 > static_cast<float>(r.x) && x0 < static_cast<float>(r.x + r.w) && y1 > static_cast<float>(r.y) &&
           y0 < static_cast<float>(r.y + r.h);
}

}  // namespace

// SDL's software renderer steps texture coordinates from each triangle's own corners, so a part
// of a quad samples its picture up to a texel away from where the whole quad does: on a picture
// drawn many times its size that moves an edge by pixels. There quads are left out only wholly.
SpriteBatch::SpriteBatch(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0)
        cutsQuads = false;
}

SpriteBatch::~SpriteBatch() {
    if (picture) SDL_DestroyTexture(picture);
}

// SDL's software renderer would draw a sprite clipped to a part of the screen from its own
// corners all the same, but it is the renderer of the headless screenshots, kept as they are.
void SpriteBatch::RetainPicture(bool value, bool evenInSoftware) {
    retain = value && renderer && (cutsQuads || evenInSoftware);
    pictureValid = false;
    lastShown.clear();
}

bool SpriteBatch::Shown::operator==(const Shown& other) const {
    return textureId == other.textureId && clip.x == other.clip.x && clip.y == other.clip.y && clip.w == other.clip.w &&
           clip.h == other.clip.h && std::memcmp(vertices.data(), other.vertices.data(), sizeof(vertices)) == 0;
}

namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

int64_t AreaOf(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

// Beyond this many separate parts, the two whose joining adds least are joined: each part is a
// pass over the sprites that reach it.
constexpr size_t kMostParts = 6;

}  // namespace

void SpriteBatch::Damage(glm::ivec2 size, bool worldShown) {
    shown.clear();
    for (const auto& [key, index] : screenKeys) {
        const ScreenItem& item = screen[index];
        shown.push_back({item.sprite->textureId, item.clip >= 0 ? clips[item.clip] : SDL_Rect{0, 0, 0, 0}, item.vertices});
    }
    const SDL_Rect whole{0, 0, size.x, size.y};
    const bool comparable = pictureValid && size == pictureSize && clearColor == pictureClear && !worldShown &&
                            shown.size() == lastShown.size();
    parts.clear();
    // Adds a rectangle joined with every part it meets, so the parts never overlap.
    const auto join = [&](SDL_Rect r) {
        for (size_t i = 0; i < parts.size();) {
            if (SDL_HasIntersection(&parts[i], &r)) {
                r = Union(r, parts[i]);
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        parts.push_back(r);
    };
    // Adds the pixels a sprite may touch: its corners' box, within its clip.
    const auto add = [&](const Shown& sprite) {
        float a0 = sprite.vertices[0].position.x, b0 = sprite.vertices[0].position.y, a1 = a0, b1 = b0;
        for (const SDL_Vertex& corner : sprite.vertices) {
            a0 = std::min(a0, corner.position.x);
            a1 = std::max(a1, corner.position.x);
            b0 = std::min(b0, corner.position.y);
            b1 = std::max(b1, corner.position.y);
        }
        if (sprite.clip.w > 0 && sprite.clip.h > 0) {
            a0 = std::max(a0, static_cast<float>(sprite.clip.x));
            b0 = std::max(b0, static_cast<float>(sprite.clip.y));
            a1 = std::min(a1, static_cast<float>(sprite.clip.x + sprite.clip.w));
            b1 = std::min(b1, static_cast<float>(sprite.clip.y + sprite.clip.h));
        }
        const int left = std::max(0, static_cast<int>(std::floor(a0))), top = std::max(0, static_cast<int>(std::floor(b0)));
        const int right = std::min(size.x, static_cast<int>(std::ceil(a1)));
        const int bottom = std::min(size.y, static_cast<int>(std::ceil(b1)));
        if (left < right && top < bottom) join({left, top, right - left, bottom - top});
    };
    if (!comparable) {
        parts.push_back(whole);
    } else {
        for (size_t k = 0; k < shown.size(); ++k) {
            if (shown[k] == lastShown[k]) continue;
            add(shown[k]);
            add(lastShown[k]);
        }
        while (parts.size() > kMostParts) {
            size_t best0 = 0, best1 = 1;
            int64_t least = -1;
            for (size_t i = 0; i < parts.size(); ++i)
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    const int64_t grows = AreaOf(Union(parts[i], parts[j])) - AreaOf(parts[i]) - AreaOf(parts[j]);
                    if (least < 0 || grows < least) {
                        least = grows;
                        best0 = i;
                        best1 = j;
                    }
                }
            const SDL_Rect joined = Union(parts[best0], parts[best1]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best1));
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best0));
            // The joined part may now meet others; adding it again joins them.
            join(joined);
        }
    }
    lastShown.swap(shown);
    pictureSize = size;
    pictureClear = clearColor;
}

// Clips what is drawn from now on to a sprite's clip (an index into clips, or -1), and to the
// part of a retained picture being drawn again.
void SpriteBatch::Clip(int clip) {
    if (!renderer) return;
    if (!damage) {
        SDL_RenderSetClipRect(renderer, clip >= 0 ? &clips[clip] : nullptr);
        return;
    }
    SDL_Rect r = *damage;
    if (clip >= 0 && !SDL_IntersectRect(&clips[clip], &*damage, &r)) r = {damage->x, damage->y, 0, 0};
    // An empty clip rectangle would mean no clip at all to SDL; one pixel outside the screen draws nothing.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, &r);
}

// An opaque picture, unclipped and untinted by any transparency, whose rectangle takes in the
// whole screen: nothing drawn before it can be seen.
bool SpriteBatch::Covers(const ScreenItem& item, glm::vec2 viewport) {
    if (!item.sprite->opaque || item.clip >= 0) return false;
    const auto& v = item.vertices;
    const SDL_Color c = v[0].color;
    for (const SDL_Vertex& corner : v)
        if (corner.color.a != 255 || corner.color.r != c.r || corner.color.g != c.g || corner.color.b != c.b) return false;
    if (!UprightCorners(v)) return false;
    const SDL_FPoint a = v[0].position, b = v[2].position;
    return a.x <= 0.0f && a.y <= 0.0f && b.x >= viewport.x && b.y >= viewport.y;
}

// Where on the screen this quad shows the part of its picture between min and max (0..1 across
// the sprite), on an upright, untransformed quad, within its clip; none when it shows none of it.
std::optional<SpriteBatch::Area> SpriteBatch::PictureArea(const ScreenItem& item, glm::vec2 min, glm::vec2 max) const {
    const Sprite& sprite = *item.sprite;
    if (min.x >= max.x || min.y >= max.y) return std::nullopt;
    const auto& v = item.vertices;
    if (!Straight(v)) return std::nullopt;
    const glm::vec2 span = sprite.uvMax - sprite.uvMin;
    // Along one axis: the quad's texture range there, cut to the part, back on the screen.
    const auto partSpan = [](float p0, float p1, float t0, float t1, float part0,
                             float part1) -> std::optional<std::pair<float, float>> {
        const float lo = std::max(std::min(t0, t1), part0), hi = std::min(std::max(t0, t1), part1);
        if (lo >= hi || t0 == t1) return std::nullopt;
        const float a = p0 + (lo - t0) / (t1 - t0) * (p1 - p0), b = p0 + (hi - t0) / (t1 - t0) * (p1 - p0);
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto xs = partSpan(v[0].position.x, v[1].position.x, v[0].tex_coord.x, v[1].tex_coord.x,
                             sprite.uvMin.x + span.x * min.x, sprite.uvMin.x + span.x * max.x);
    const auto ys = partSpan(v[0].position.y, v[3].position.y, v[0].tex_coord.y, v[3].tex_coord.y,
                             sprite.uvMin.y + span.y * min.y, sprite.uvMin.y + span.y * max.y);
    if (!xs || !ys) return std::nullopt;
    Area area{xs->first, ys->first, xs->second, ys->second};
    if (item.clip >= 0) {
        const SDL_Rect& c = clips[item.clip];
        area = {std::max(area.x0, static_cast<float>(c.x)), std::max(area.y0, static_cast<float>(c.y)),
                std::min(area.x1, static_cast<float>(c.x + c.w)), std::min(area.y1, static_cast<float>(c.y + c.h))};
    }
    if (area.x0 >= area.x1 || area.y0 >= area.y1) return std::nullopt;
    return area;
}

// Where this quad is sure to show nothing but its own colour: the part of its picture that is
// opaque however the texture is filtered, with no transparency in its tint. Anything drawn
// before it there cannot be seen.
std::optional<SpriteBatch::Area> SpriteBatch::SolidArea(const ScreenItem& item) const {
    for (const SDL_Vertex& corner : item.vertices)
        if (corner.color.a != 255) return std::nullopt;
    return PictureArea(item, item.sprite->solidMin, item.sprite->solidMax);
}

void SpriteBatch::Begin(const OrthographicCamera& camera, Culling culling) {
    begun = camera;
    begunCulling = culling;
    submitView = camera.VisibleRect();
}

void SpriteBatch::Keep(const WorldItem& item, const Rect& bounds) {
    if (begun && begunCulling == Culling::VisibleOnly && !submitView.Overlaps(bounds)) {
        ++culledAtSubmit;
        return;
    }
    world.push_back(item);
}

void SpriteBatch::Draw(const SpriteDraw& draw) {
    if (!draw.sprite) return;
    const Sprite& s = *draw.sprite;
    const WorldItem item{&s, draw.position, draw.rotation, s.WorldSize() * draw.scale, s.pivot, s.uvMin, s.uvMax,
                         draw.tint, draw.order};
    const Extent e = ExtentOf(item.pivot, item.size);
    Rect bounds{draw.position + glm::vec2(e.left, e.bottom), draw.position + glm::vec2(e.right, e.top)};
    if (draw.rotation != 0.0f) {
        // Any turn stays within the circle through the farthest corner.
        const float reach = std::sqrt(std::max(e.left * e.left, e.right * e.right) + std::max(e.bottom * e.bottom, e.top * e.top));
        bounds = Rect::FromCenter(draw.position, glm::vec2(2.0f * reach));
    }
    Keep(item, bounds);
}

void SpriteBatch::DrawTiled(const Sprite& sprite, const Rect& area, Color tint, int order) {
    const glm::vec2 tile = sprite.WorldSize();
    if (tile.x <= 0.0f || tile.y <= 0.0f) return;
    const glm::vec2 uvSpan = sprite.uvMax - sprite.uvMin;
    // Counted in whole tiles, not by adding up floats, so the last edge lands on the area's edge.
    const glm::vec2 extent = area.Size();
    const int columns = static_cast<int>(std::ceil(extent.x / tile.x - 1e-4f));
    const int rows = static_cast<int>(std::ceil(extent.y / tile.y - 1e-4f));
    for (int row = 0; row < rows; ++row) {
        const float y = area.min.y + row * tile.y;
        const float h = std::min(tile.y, area.max.y - y);
        for (int column = 0; column < columns; ++column) {
            const float x = area.min.x + column * tile.x;
            const float w = std::min(tile.x, area.max.x - x);
            // Cut from the tile's bottom-left, where texture v is largest.
            const glm::vec2 uvMin(sprite.uvMin.x, sprite.uvMax.y - uvSpan.y * (h / tile.y));
            const glm::vec2 uvMax(sprite.uvMin.x + uvSpan.x * (w / tile.x), sprite.uvMax.y);
            Keep({&sprite, {x, y}, 0.0f, {w, h}, glm::vec2(0.0f), uvMin, uvMax, tint, order, true},
                 Rect{{x, y}, {x + w, y + h}});
        }
    }
}

void SpriteBatch::DrawScreen(const SpriteDraw& draw) {
    if (!draw.sprite) return;
    const glm::vec2 size = glm::vec2(draw.sprite->pixelSize) * draw.scale;
    const Extent e = ExtentOf(draw.sprite->pivot, size);
    // Screen y goes down: top is negative, and a counter-clockwise turn as seen negates the sine.
    const glm::vec2 local[4] = {{e.left, -e.top}, {e.right, -e.top}, {e.right, -e.bottom}, {e.left, -e.bottom}};
    const float radians = glm::radians(draw.rotation);
    const float c = std::cos(radians), s = std::sin(radians);
    std::array<glm::vec2, 4> corners;
    for (int i = 0; i < 4; ++i)
        corners[i] = draw.position + glm::vec2(local[i].x * c + local[i].y * s, -local[i].x * s + local[i].y * c);
    DrawScreenQuad(*draw.sprite, corners, glm::vec2(0.0f), glm::vec2(1.0f), draw.tint, draw.order);
}

void SpriteBatch::DrawScreenQuad(const Sprite& sprite, const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin,
                                 glm::vec2 uvMax, Color tint, int order) {
    const glm::vec2 span = sprite.uvMax - sprite.uvMin;
    const glm::vec2 a = sprite.uvMin + span * uvMin, b = sprite.uvMin + span * uvMax;
    const SDL_Color color = ToSdlColor(tint);
    screen.push_back({&sprite, order, currentClip,
                      {Vertex(corners[0], color, a.x, a.y), Vertex(corners[1], color, b.x, a.y),
                       Vertex(corners[2], color, b.x, b.y), Vertex(corners[3], color, a.x, b.y)}});
}

void SpriteBatch::DrawScreenRect(const Sprite& sprite, const SDL_FRect& r, Color tint, int order) {
    DrawScreenQuad(sprite, {glm::vec2(r.x, r.y), {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
                   glm::vec2(0.0f), glm::vec2(1.0f), tint, order);
}

void SpriteBatch::SetScreenClip(const SDL_Rect* clip) {
    if (!clip) {
        currentClip = -1;
        return;
    }
    clips.push_back(*clip);
    currentClip = static_cast<int>(clips.size()) - 1;
}

void SpriteBatch::Clear() {
    begun.reset();
    culledAtSubmit = 0;
    world.clear();
    screen.clear();
    clips.clear();
    currentClip = -1;
}

void SpriteBatch::EmitQuad(const std::array<SDL_Vertex, 4>& quad) {
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

bool SpriteBatch::CutAway(const Area& r, bool cuttable) {
    bool split = false;
    cutPieces.clear();
    for (const auto& piece : pieces) {
        float x0 = piece[0].position.x, y0 = piece[0].position.y, x1 = x0, y1 = y0;
        for (const SDL_Vertex& corner : piece) {
            x0 = std::min(x0, corner.position.x);
            x1 = std::max(x1, corner.position.x);
            y0 = std::min(y0, corner.position.y);
            y1 = std::max(y1, corner.position.y);
        }
        if (r.x1 <= x0 || r.x0 >= x1 || r.y1 <= y0 || r.y0 >= y1) {
            cutPieces.push_back(piece);
            continue;
        }
        if (r.x0 <= x0 && r.x1 >= x1 && r.y0 <= y0 && r.y1 >= y1) continue;
        if (!cuttable) {
            cutPieces.push_back(piece);
            continue;
        }
        split = true;
        // The strips above and below the area, then those beside it.
        const float top = std::max(y0, r.y0), bottom = std::min(y1, r.y1);
        if (y0 < r.y0) cutPieces.push_back(Part(piece, x0, y0, x1, r.y0));
        if (r.y1 < y1) cutPieces.push_back(Part(piece, x0, r.y1, x1, y1));
        if (x0 < r.x0) cutPieces.push_back(Part(piece, x0, top, r.x0, bottom));
        if (r.x1 < x1) cutPieces.push_back(Part(piece, r.x1, top, x1, bottom));
    }
    pieces.swap(cutPieces);
    return split;
}

bool SpriteBatch::EmitVisible(const std::array<SDL_Vertex, 4>& quad, std::optional<size_t> place,
                              std::optional<Area> clear) {
    pieces.assign(1, quad);
    const bool cuttable = cutsQuads && Straight(quad) && OneColour(quad);
    bool split = false;
    // Its own clear middle first: blending nothing there changes no pixel. Only cut, never left
    // out whole, since the middle of a picture is never all of it.
    if (clear && cuttable) split = CutAway(*clear, true);
    for (const Occluder& occluder : occluders) {
        if (pieces.empty()) break;
        if (place && occluder.place <= *place) continue;
        split = CutAway(occluder.area, cuttable) || split;
    }
    for (const auto& piece : pieces) EmitQuad(piece);
    if (pieces.empty()) ++stats.hidden;
    else if (split) ++stats.cut;
    return !pieces.empty();
}

void SpriteBatch::SubmitRun(SDL_Texture* texture) {
    if (vertices.empty()) return;
    const size_t quads = vertices.size() / 4;
    // Every quad is the same two triangles, so the index list only ever grows.
    for (size_t q = indices.size() / 6; q < quads; ++q) {
        const int v = static_cast<int>(q * 4);
        indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    if (renderer)
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(quads * 6));
    ++stats.drawCalls;
    vertices.clear();
}

void SpriteBatch::Flush() {
    if (begun) {
        const OrthographicCamera camera = *begun;
        Flush(camera, begunCulling);
    } else {
        Flush(OrthographicCamera(), Culling::VisibleOnly);
    }
}

void SpriteBatch::Flush(const OrthographicCamera& camera, Culling culling) {
    stats = {};
    stats.culled = culledAtSubmit;
    stats.submitted = static_cast<int>(world.size() + screen.size()) + culledAtSubmit;

    // The screen in its drawing order, and the last picture in it that hides all before it.
    screenKeys.clear();
    for (uint32_t i = 0; i < screen.size(); ++i) screenKeys.emplace_back(SortKey(screen[i].order, 0), i);
    std::sort(screenKeys.begin(), screenKeys.end());
    const glm::vec2 viewport(camera.ViewportSize());
    size_t firstShown = 0;
    for (size_t k = screenKeys.size(); k-- > 0;) {
        if (Covers(screen[screenKeys[k].second], viewport)) {
            firstShown = k;
            break;
        }
    }
    const bool covered = !screenKeys.empty() && Covers(screen[screenKeys[firstShown].second], viewport);
    if (covered) {
        stats.hidden = static_cast<int>(world.size() + firstShown);
        world.clear();
    }

    // Where this frame is drawn: straight to the screen, or into the retained picture, all of it,
    // the parts that changed or none.
    glm::ivec2 size(0);
    if (renderer) SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    const SDL_Rect whole{0, 0, size.x, size.y};
    bool intoPicture = false;
    parts.assign(1, whole);
    if (retain && renderer) {
        glm::ivec2 made(0);
        if (picture) SDL_QueryTexture(picture, nullptr, nullptr, &made.x, &made.y);
        if (world.empty() && (!picture || made != size)) {
            if (picture) SDL_DestroyTexture(picture);
            picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
            pictureValid = false;
            if (picture) {
                SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
            }
        }
        Damage(size, !world.empty());
        if (picture && world.empty() && SDL_SetRenderTarget(renderer, picture) == 0) {
            intoPicture = true;
            pictureValid = true;
        } else {
            pictureValid = false;
            parts.assign(1, whole);
        }
    }
    stats.redrawnPixels = 0;
    for (const SDL_Rect& part : parts) stats.redrawnPixels += static_cast<int64_t>(part.w) * part.h;
    // A plain white cover is one colour over every pixel: the clear writes that colour at a
    // fraction of the cost of shading a quad over the whole screen.
    std::optional<SDL_Color> coverColor;
    if (covered && !parts.empty() && screen[screenKeys[firstShown].second].sprite->plainWhite) {
        coverColor = screen[screenKeys[firstShown].second].vertices[0].color;
        ++firstShown;
        ++stats.drawn;
    }

    // What the opaque parts of the screen sprites still to draw hide.
    occluders.clear();
    for (size_t k = firstShown; k < screenKeys.size(); ++k) {
        const auto area = SolidArea(screen[screenKeys[k].second]);
        if (area && (area->x1 - area->x0) * (area->y1 - area->y0) >= kLeastOccluderArea) occluders.push_back({k, *area});
    }

    // World: place every sprite, drop those outside the view, then sort what is left.
    const Rect view = camera.VisibleRect();
    const float ppu = camera.PixelsPerUnit();
    const glm::vec2 half = glm::vec2(camera.ViewportSize()) * 0.5f;
    auto toScreen = [&](glm::vec2 p) {
        return glm::vec2(half.x + (p.x - camera.position.x) * ppu, half.y - (p.y - camera.position.y) * ppu);
    };
    auto toPixel = [&](glm::vec2 p) { return glm::round(toScreen(p)); };
    placed.clear();
    keys.clear();
    for (const WorldItem& d : world) {
        const Sprite& sprite = *d.sprite;
        const Extent e = ExtentOf(d.pivot, d.size);
        std::array<glm::vec2, 4> corners;
        if (d.rotation == 0.0f) {
            corners = {d.position + glm::vec2(e.left, e.top), d.position + glm::vec2(e.right, e.top),
                       d.position + glm::vec2(e.right, e.bottom), d.position + glm::vec2(e.left, e.bottom)};
        } else {
            const float radians = glm::radians(d.rotation);
            const float c = std::cos(radians), s = std::sin(radians);
            const glm::vec2 local[4] = {{e.left, e.top}, {e.right, e.top}, {e.right, e.bottom}, {e.left, e.bottom}};
            for (int i = 0; i < 4; ++i)
                corners[i] = d.position + glm::vec2(local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c);
        }
        if (culling == Culling::VisibleOnly) {
            Rect bounds{corners[0], corners[0]};
            for (const glm::vec2& p : corners) {
                bounds.min = glm::min(bounds.min, p);
                bounds.max = glm::max(bounds.max, p);
            }
            if (!view.Overlaps(bounds)) {
                ++stats.culled;
                continue;
            }
        }
        const SDL_Color color = ToSdlColor(d.tint);
        std::array<glm::vec2, 4> screenCorners;
        for (int i = 0; i < 4; ++i) screenCorners[i] = d.snapToPixels ? toPixel(corners[i]) : toScreen(corners[i]);
        keys.emplace_back(SortKey(d.order, sprite.textureId), static_cast<uint32_t>(placed.size()));
        placed.push_back({sprite.texture, sprite.textureId,
                          {Vertex(screenCorners[0], color, d.uvMin.x, d.uvMin.y),
                           Vertex(screenCorners[1], color, d.uvMax.x, d.uvMin.y),
                           Vertex(screenCorners[2], color, d.uvMax.x, d.uvMax.y),
                           Vertex(screenCorners[3], color, d.uvMin.x, d.uvMax.y)}});
    }
    std::sort(keys.begin(), keys.end());
    for (const SDL_Rect& part : parts) {
        damage.reset();
        if (part.w < size.x || part.h < size.y) damage = part;
        if (renderer && retain) {
            Clip(-1);
            const Color::Rgba8 c = clearColor.ToBytes();
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            FillCleared();
        }
        if (renderer && coverColor) {
            SDL_SetRenderDrawColor(renderer, coverColor->r, coverColor->g, coverColor->b, coverColor->a);
            FillCleared();
        }
        DrawPart(firstShown);
    }
    if (intoPicture) {
        // The picture as it stands, copied to the screen pixel for pixel.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    }
    damage.reset();

    Clear();
}

// Draws the world (placed and sorted already) and the screen sprites from `firstShown` on, within
// the part of the picture being drawn again when there is one.
void SpriteBatch::DrawPart(size_t firstShown) {
    // Runs break on the texture id rather than the handle, so a headless batch without textures
    // counts the same calls a real one makes.
    SDL_Texture* runTexture = nullptr;
    int runId = -1;
    for (const auto& [key, index] : keys) {
        const Placed& item = placed[index];
        if (item.textureId != runId) {
            SubmitRun(runTexture);
            runTexture = item.texture;
            runId = item.textureId;
        }
        if (EmitVisible(item.quad, std::nullopt)) ++stats.drawn;
    }
    SubmitRun(runTexture);

    // Screen: the canvas over the world, in draw order and then as submitted, from the cover on.
    runTexture = nullptr;
    runId = -1;
    int runClip = -1;
    for (size_t k = firstShown; k < screenKeys.size(); ++k) {
        const ScreenItem& item = screen[screenKeys[k].second];
        if (damage && !Touches(item.vertices, *damage)) continue;
        if (item.sprite->textureId != runId || item.clip != runClip) {
            SubmitRun(runTexture);
            if (item.clip != runClip) Clip(item.clip);
            runTexture = item.sprite->texture;
            runId = item.sprite->textureId;
            runClip = item.clip;
        }
        if (EmitVisible(item.vertices, k, PictureArea(item, item.sprite->clearMin, item.sprite->clearMax))) ++stats.drawn;
    }
    SubmitRun(runTexture);
    if (renderer && (runClip >= 0 || damage)) SDL_RenderSetClipRect(renderer, nullptr);
}

// Clears to the renderer's draw colour what this frame draws: the screen, or the part of the
// retained picture drawn again (a clear would take in all of it).
void SpriteBatch::FillCleared() {
    if (!damage) {
        SDL_RenderClear(renderer);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &*damage);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace Zelmora::Engine
