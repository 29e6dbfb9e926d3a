#include "engine/render/SpriteBatch.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Zelmora::Engine
