/*
 * Checks that the orthographic camera's conversions between world units and screen pixels agree
 * with each other and with its visible rectangle. A parameterized fixture builds a camera from
 * each position, size and viewport, and two tests run on every such camera. The remaining tests
 * set up their own cameras to pin down axis directions, resizing and zero-sized input.
 */
#include "engine/render/OrthographicCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zelmora::Engine {
namespace {

struct CameraCase {
    glm::vec2 position;
    float size;
    glm::ivec2 viewport;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {
protected:
    OrthographicCamera Camera() const {
        OrthographicCamera camera;
        camera.position = GetParam().position;
        camera.orthographicSize = GetParam().size;
        camera.SetViewportSize(GetParam().viewport);
        return camera;
    }
};

TEST_P(CameraConversions, ScreenAndWorldRoundTrip) {
    const OrthographicCamera camera = Camera();
    // The point (-90, 90) lies far outside the smaller views, so the round trip holds only if
    // neither conversion clamps to the screen.
    for (glm::vec2 world : {glm::vec2(0, 0), glm::vec2(3.5f, -7.25f), glm::vec2(-90, 90), GetParam().position}) {
        const glm::vec2 back = camera.ScreenToWorld(camera.WorldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
}

TEST_P(CameraConversions, VisibleRectMapsOntoTheViewportCorners) {
    const OrthographicCamera camera = Camera();
    const Rect view = camera.VisibleRect();
    // Converted to float so that vp.x / vp.y below keeps its fraction: as integers, 1280 / 720
    // would give 1.
    const glm::vec2 vp(GetParam().viewport);
    // World y goes up, screen y down: the view's top-left is the screen's origin.
    const glm::vec2 topLeft = camera.WorldToScreen({view.min.x, view.max.y});
    const glm::vec2 bottomRight = camera.WorldToScreen({view.max.x, view.min.y});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-2f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-2f);
    EXPECT_NEAR(bottomRight.x, vp.x, 1e-2f);
    EXPECT_NEAR(bottomRight.y, vp.y, 1e-2f);
    // The orthographic size is half the visible height: size 5 shows 10 units, and at 1280 x 720 a
    // width of 10 * 1280 / 720, about 17.8.
    EXPECT_NEAR(view.Size().y, 2.0f * GetParam().size, 1e-4f);
    EXPECT_NEAR(view.Size().x / view.Size().y, vp.x / vp.y, 1e-4f);
    const glm::vec2 center = camera.WorldToScreen(GetParam().position);
    EXPECT_NEAR(center.x, vp.x / 2, 1e-3f);
    EXPECT_NEAR(center.y, vp.y / 2, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, CameraConversions,
                         ::testing::Values(CameraCase{{0, 0}, 5.0f, {1280, 720}},
                                           CameraCase{{42.5f, -17.0f}, 13.0f, {1280, 720}},
                                           CameraCase{{-3, 8}, 1.5f, {720, 1280}},   // portrait phone
                                           CameraCase{{0, 0}, 100.0f, {2560, 1600}}, // high-DPI drawable
                                           CameraCase{{1, 1}, 12.0f, {1, 1}}));

TEST(Camera, UpOnScreenIsUpInTheWorld) {
    OrthographicCamera camera;
    camera.orthographicSize = 10.0f;
    camera.SetViewportSize({200, 100});
    EXPECT_GT(camera.ScreenToWorld({100, 10}).y, camera.ScreenToWorld({100, 90}).y);
    EXPECT_GT(camera.ScreenToWorld({190, 50}).x, camera.ScreenToWorld({10, 50}).x);
    // 100 pixels of height over 2 * 10 world units gives 5.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 5.0f);
}

TEST(Camera, ViewFollowsAResizedWindow) {
    OrthographicCamera camera;
    camera.orthographicSize = 12.0f;
    camera.SetViewportSize({1280, 720});
    // About 42.7 units, 24 * 1280 / 720; the square viewport below narrows it to 24.
    const float wide = camera.VisibleRect().Size().x;
    camera.SetViewportSize({720, 720});
    EXPECT_NEAR(camera.VisibleRect().Size().x, 24.0f, 1e-4f);
    EXPECT_LT(camera.VisibleRect().Size().x, wide);
    // Height stays the orthographic size whatever the shape of the window.
    EXPECT_NEAR(camera.VisibleRect().Size().y, 24.0f, 1e-4f);
}

TEST(Camera, DegenerateSizeAndViewportStayFinite) {
    OrthographicCamera camera;
    camera.orthographicSize = 0.0f;
    camera.SetViewportSize({0, 0});
    // Size and viewport are both zero, so a plain scale or aspect ratio would divide by zero. Only
    // finiteness is required here, not a particular position.
    const glm::vec2 p = camera.WorldToScreen({1, 1});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    const glm::vec2 w = camera.ScreenToWorld({5, 5});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

}  // namespace
}  // namespace Zelmora::Engine
