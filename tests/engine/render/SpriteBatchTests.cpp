#include "engine/render/SpriteBatch.h"

#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Engine {
namespace {

// Batches without a renderer: they cull, sort and count the calls a real frame would make.
class SpriteBatchCounting : public ::testing::Test {
protected:
    void SetUp() override {
        camera.orthographicSize = 5.0f;
        camera.SetViewportSize({1600, 1000});  // sees x in [-8, 8], y in [-5, 5]
        for (int i = 0; i < 2; ++i) {
            atlas[i].textureId = 100 + i;
            atlas[i].pixelSize = {32, 32};
            atlas[i].pixelsPerUnit = 32.0f;  // one unit across
        }
    }
    void Put(int atlasIndex, glm::vec2 at, int order = 0, float rotation = 0.0f) {
        batch.Draw({&atlas[atlasIndex], at, rotation, glm::vec2(1.0f), Color::White(), order});
    }

    OrthographicCamera camera;
    Sprite atlas[2];
    SpriteBatch batch;
};

struct CullCase {
    glm::vec2 position;
    float rotation;
    bool drawn;
};

class SpriteBatchCulling : public SpriteBatchCounting, public ::testing::WithParamInterface<CullCase> {};

TEST_P(SpriteBatchCulling, DrawsOnlyWhatMeetsTheView) {
    Put(0, GetParam().position, 0, GetParam().rotation);
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().drawn, GetParam().drawn ? 1 : 0);
    EXPECT_EQ(batch.LastStats().culled, GetParam().drawn ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, SpriteBatchCulling,
                         ::testing::Values(CullCase{{0, 0}, 0, true},
                                           CullCase{{8.4f, 0}, 0, true},     // half a unit wide: just reaches in
                                           CullCase{{8.6f, 0}, 0, false},
                                           CullCase{{0, -5.45f}, 0, true},
                                           CullCase{{0, 5.55f}, 0, false},
                                           CullCase{{8.6f, 0}, 45, true},    // turned, its corner reaches in
                                           CullCase{{-60, 40}, 0, false}));

TEST_F(SpriteBatchCounting, EverythingModeSkipsCulling) {
    for (int i = 0; i < 50; ++i) Put(i % 2, {i * 10.0f, 0});
    batch.Flush(camera, SpriteBatch::Culling::Everything);
    EXPECT_EQ(batch.LastStats().drawn, 50);
    EXPECT_EQ(batch.LastStats().culled, 0);
}

TEST_F(SpriteBatchCounting, OneCallPerAtlasWithinAnOrder) {
    // Interleaved submissions of two atlases at one order still make two calls.
    for (int i = 0; i < 20; ++i) Put(i % 2, {0, 0});
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().drawCalls, 2);

    // Orders come first: floor (0) under worms (2) under a sprite of the floor's atlas on top (3).
    Put(0, {0, 0}, 3);
    Put(1, {0, 0}, 2);
    Put(0, {0, 0}, 0);
    Put(1, {0, 0}, 2);
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().drawCalls, 3);
}

TEST_F(SpriteBatchCounting, ScreenSpritesKeepSubmissionOrderAndClipsBreakRuns) {
    const SDL_FRect r{0, 0, 10, 10};
    batch.DrawScreenRect(atlas[0], r, Color::White(), 0);
    batch.DrawScreenRect(atlas[1], r, Color::White(), 0);
    batch.DrawScreenRect(atlas[0], r, Color::White(), 0);  // would merge with the first if sorted by atlas
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().drawCalls, 3);

    const SDL_Rect clip{0, 0, 5, 5};
    batch.DrawScreenRect(atlas[0], r, Color::White(), 0);
    batch.SetScreenClip(&clip);
    batch.DrawScreenRect(atlas[0], r, Color::White(), 0);
    batch.SetScreenClip(nullptr);
    batch.DrawScreenRect(atlas[0], r, Color::White(), 0);
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().drawCalls, 3);
    EXPECT_EQ(batch.LastStats().drawn, 3);
}

TEST_F(SpriteBatchCounting, FlushEmptiesTheBatch) {
    Put(0, {0, 0});
    batch.Draw({nullptr, {0, 0}});  // nothing to draw is ignored, not a crash
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().submitted, 1);
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().submitted, 0);
    EXPECT_EQ(batch.LastStats().drawCalls, 0);
}

// A backdrop over the whole screen hides what lies beneath it. Each case draws a world sprite and
// a screen sprite, then the candidate backdrop, then one small sprite on top.
struct CoverCase {
    const char* name;
    bool opaqueSprite;
    bool plainWhite;
    SDL_FRect rect;
    uint8_t alpha;
    bool clipped;
    float rotation;
    bool hides;
};

class SpriteBatchCover : public SpriteBatchCounting, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(SpriteBatchCover, HidesWhatLiesBeneathOnlyAWholeScreenOpaqueBackdrop) {
    const CoverCase& c = GetParam();
    Sprite backdrop = atlas[1];
    backdrop.opaque = c.opaqueSprite;
    backdrop.plainWhite = c.plainWhite;
    backdrop.pixelSize = {static_cast<int>(c.rect.w), static_cast<int>(c.rect.h)};
    Put(0, {0, 0});
    batch.DrawScreenRect(atlas[0], {0, 0, 10, 10}, Color::White(), 0);
    const SDL_Rect clip{0, 0, 1600, 1000};
    if (c.clipped) batch.SetScreenClip(&clip);
    const Color tint{0.2f, 0.3f, 0.5f, c.alpha / 255.0f};
    if (c.rotation == 0.0f) batch.DrawScreenRect(backdrop, c.rect, tint, 0);
    else batch.DrawScreen({&backdrop, {800, 500}, c.rotation, glm::vec2(1.0f), tint, 0});
    batch.SetScreenClip(nullptr);
    batch.DrawScreenRect(atlas[0], {5, 5, 10, 10}, Color::White(), 0);
    batch.Flush(camera);

    const SpriteBatch::Stats& stats = batch.LastStats();
    EXPECT_EQ(stats.hidden, c.hides ? 2 : 0) << c.name;
    EXPECT_EQ(stats.drawn + stats.hidden, 4) << c.name;
    // A plain white backdrop is the clear colour: only the sprite on top is left to draw. Any
    // other backdrop is drawn itself, in the same run as the top sprite when it shares its atlas.
    const int calls = c.hides ? (c.plainWhite ? 1 : 2) : 4;
    EXPECT_EQ(stats.drawCalls, calls) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, SpriteBatchCover,
    ::testing::Values(CoverCase{"plain colour", true, true, {0, 0, 1600, 1000}, 255, false, 0, true},
                      CoverCase{"opaque picture", true, false, {0, 0, 1600, 1000}, 255, false, 0, true},
                      CoverCase{"larger than the screen", true, true, {-50, -20, 1700, 1100}, 255, false, 0, true},
                      CoverCase{"translucent tint", true, true, {0, 0, 1600, 1000}, 254, false, 0, false},
                      CoverCase{"picture with holes", false, false, {0, 0, 1600, 1000}, 255, false, 0, false},
                      CoverCase{"a pixel short", true, true, {0, 0, 1600, 999}, 255, false, 0, false},
                      CoverCase{"clipped", true, true, {0, 0, 1600, 1000}, 255, true, 0, false},
                      CoverCase{"turned", true, true, {0, 0, 3000, 3000}, 255, false, 10, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// A panel whose middle half is solid, drawn over a world sprite (on the screen at 750..850 x
// 450..550) and a screen sprite inside it (760..840 x 460..540): what lies wholly beneath its
// solid part is left out, what lies partly beneath it is cut down to the strips around it.
struct OcclusionCase {
    const char* name;
    SDL_FRect panel;
    uint8_t alpha;
    std::optional<SDL_Rect> clip;
    int panelOrder;
    float worldRotation;
    int hidden;
    int cut;
};

class SpriteBatchOcclusion : public SpriteBatchCounting, public ::testing::WithParamInterface<OcclusionCase> {};

TEST_P(SpriteBatchOcclusion, LeavesOutOnlyWhatTheSolidPartOfALaterScreenSpriteHides) {
    const OcclusionCase& c = GetParam();
    Sprite panel = atlas[1];
    panel.solidMin = glm::vec2(0.25f);
    panel.solidMax = glm::vec2(0.75f);
    Put(0, {0, 0}, 0, c.worldRotation);
    batch.DrawScreenRect(atlas[0], {760, 460, 80, 80}, Color::White(), 0);
    if (c.clip) batch.SetScreenClip(&*c.clip);
    batch.DrawScreenRect(panel, c.panel, Color(1, 1, 1, c.alpha / 255.0f), c.panelOrder);
    batch.SetScreenClip(nullptr);
    batch.Flush(camera);

    const SpriteBatch::Stats& stats = batch.LastStats();
    EXPECT_EQ(stats.hidden, c.hidden) << c.name;
    EXPECT_EQ(stats.cut, c.cut) << c.name;
    EXPECT_EQ(stats.drawn + stats.hidden, 3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Panels, SpriteBatchOcclusion,
    ::testing::Values(
        OcclusionCase{"over both", {600, 300, 400, 400}, 255, std::nullopt, 0, 0, 2, 0},
        OcclusionCase{"over their right sides", {700, 300, 400, 400}, 255, std::nullopt, 0, 0, 0, 2},
        OcclusionCase{"beside them", {860, 300, 400, 400}, 255, std::nullopt, 0, 0, 0, 0},
        OcclusionCase{"translucent tint", {600, 300, 400, 400}, 254, std::nullopt, 0, 0, 0, 0},
        // Only the clipped part of the panel is drawn, so only that part hides anything.
        OcclusionCase{"clipped to the left", {600, 300, 400, 400}, 255, SDL_Rect{0, 0, 800, 1000}, 0, 0, 0, 2},
        OcclusionCase{"too small to bother", {790, 490, 120, 120}, 255, std::nullopt, 0, 0, 0, 0},
        // Drawn before the screen sprite, the panel still covers the world, which comes first.
        OcclusionCase{"beneath the screen sprite", {600, 300, 400, 400}, 255, std::nullopt, -1, 0, 1, 0},
        OcclusionCase{"over a turned world sprite", {600, 300, 400, 400}, 255, std::nullopt, 0, 45, 2, 0},
        // A turned quad is never cut: it is drawn whole unless wholly hidden.
        OcclusionCase{"over part of a turned world sprite", {700, 300, 400, 400}, 255, std::nullopt, 0, 45, 0, 1}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// A ring whose middle half is clear is drawn as the strips around its hole, whatever its tint,
// unless it is turned; blending nothing there would change no pixel.
struct RingCase {
    const char* name;
    float rotation;
    uint8_t alpha;
    int cut;
};

class SpriteBatchRing : public SpriteBatchCounting, public ::testing::WithParamInterface<RingCase> {};

TEST_P(SpriteBatchRing, LeavesItsClearMiddleUnshaded) {
    const RingCase& c = GetParam();
    Sprite ring = atlas[1];
    ring.clearMin = glm::vec2(0.25f);
    ring.clearMax = glm::vec2(0.75f);
    batch.DrawScreen({&ring, {800, 500}, c.rotation, glm::vec2(8.0f), Color(1, 1, 1, c.alpha / 255.0f), 0});
    batch.Flush(camera);
    EXPECT_EQ(batch.LastStats().cut, c.cut) << c.name;
    EXPECT_EQ(batch.LastStats().drawn, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rings, SpriteBatchRing,
                         ::testing::Values(RingCase{"upright", 0.0f, 255, 1}, RingCase{"translucent", 0.0f, 100, 1},
                                           RingCase{"turned", 10.0f, 255, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the software renderer, a frame drawn in one batch, where a panel hides most of the world, has
// the same pixels as the same sprites drawn each in a batch of its own, where nothing can be left
// out.
TEST(SpriteBatchDrawing, WhatAPanelHidesIsLeftOutWithoutChangingAPixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        SpriteLibrary library;
        library.Register({"dot", {16, 16}, 16.0f, glm::vec2(0.5f),
                          [](Painter& p) { p.FillCircle(p.Center(), 7.0f, Color(1, 0.5f, 0, 0.8f)); }});
        library.Register({"panel", {64, 48}, 16.0f, glm::vec2(0.5f), [](Painter& p) {
                              p.FillRoundedRect({0, 0}, {64, 48}, 12.0f, Color::Hex(0x3949AB));
                          }});
        ASSERT_TRUE(library.Build(renderer, 256, 2));
        OrthographicCamera camera;
        camera.SetViewportSize({160, 120});
        SpriteBatch batch(renderer);
        const auto frame = [&](bool oneBatch) -> std::vector<uint8_t> {
            SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
            SDL_RenderClear(renderer);
            const auto flush = [&] {
                if (!oneBatch) batch.Flush(camera);
            };
            for (int i = 0; i < 12; ++i) {
                batch.Draw({library.Find("dot"), {-4.0f + (i % 4) * 2.5f, -2.0f + (i / 4) * 2.0f}, 0, glm::vec2(1.0f), Color::White(), 0});
                flush();
            }
            batch.DrawScreenRect(library.White(), {0, 0, 160, 120}, Color(0, 0, 0, 0.6f), 0);
            flush();
            batch.DrawScreenRect(*library.Find("panel"), {16, 12, 128, 96}, Color::White(), 0);
            flush();
            batch.DrawScreenRect(*library.Find("dot"), {70, 50, 20, 20}, Color::White(), 0);
            batch.Flush(camera);
            SDL_RenderPresent(renderer);
            const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
            return {pixels, pixels + surface->pitch * surface->h};
        };
        const std::vector<uint8_t> apart = frame(false);
        EXPECT_EQ(batch.LastStats().hidden, 0);
        const std::vector<uint8_t> together = frame(true);
        EXPECT_GT(batch.LastStats().hidden, 0);
        EXPECT_TRUE(apart == together);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// With a real renderer the plain backdrop's colour fills the screen exactly as its quad would,
// the world beneath is gone and the sprite on top is still drawn.
TEST(SpriteBatchDrawing, PlainBackdropBecomesTheClearColour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        SpriteLibrary library;
        ASSERT_TRUE(library.Build(renderer, 256, 2));
        ASSERT_TRUE(library.White().plainWhite);
        ASSERT_FALSE(library.Placeholder().plainWhite);
        OrthographicCamera camera;
        camera.SetViewportSize({64, 48});
        SpriteBatch batch(renderer);
        batch.Draw({&library.White(), {0, 0}, 0, glm::vec2(100.0f), Color::Hex(0xFF0000), 0});
        batch.DrawScreenRect(library.White(), {0, 0, 64, 48}, Color::Hex(0x14205C), 0);
        batch.DrawScreenRect(library.White(), {8, 8, 8, 8}, Color::Hex(0x00FF00), 0);
        batch.Flush(camera);
        SDL_RenderPresent(renderer);
        const auto pixel = [&](int x, int y) {
            const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(pixel(40, 30), (std::array<int, 3>{0x14, 0x20, 0x5C}));
        EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{0x14, 0x20, 0x5C}));
        EXPECT_EQ(pixel(12, 12), (std::array<int, 3>{0x00, 0xFF, 0x00}));
        EXPECT_EQ(batch.LastStats().hidden, 1);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace Zelmora::Engine
