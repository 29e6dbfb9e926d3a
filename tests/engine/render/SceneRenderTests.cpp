/*
 * Checks how scene objects reach the screen: which sprite renderers count as visible, where their
 * sprites land, and which camera is used. Objects, the visible list and the cameras are reached
 * through static functions, so the scene is reset around each test. RenderFrame submits the
 * visible sprites to a batch and flushes it, and the batch's stats show the outcome. Destroyed
 * objects are checked after FlushDestroyed.
 */
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace Zelmora::Engine {
namespace {

class SceneRender : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Camera::SetScreenSize({1280, 720});
        // Built with a null renderer, since these tests read counts and positions, not pixels. A
        // failed ASSERT here makes GoogleTest skip the test body.
        ASSERT_TRUE(library.Build(nullptr, 256, 2));
    }
    void TearDown() override { SceneManager::Reset(); }
    SpriteLibrary library;
};

TEST_F(SceneRender, SpriteIsDrawnWhileEnabledOnAnActiveObject) {
    GameObject* parent = GameObject::Create("Worm");
    GameObject* part = GameObject::Create("Part", &parent->transform());
    auto* renderer = part->AddComponent<SpriteRenderer>(SpriteLibrary::kWhiteName);
    // The list follows each change at once; no frame is run between the steps.
    EXPECT_EQ(SpriteRenderer::Visible().size(), 1u);
    parent->SetActive(false);  // hiding the parent hides the picture
    EXPECT_TRUE(SpriteRenderer::Visible().empty());
    parent->SetActive(true);
    renderer->SetEnabled(false);
    EXPECT_TRUE(SpriteRenderer::Visible().empty());
    renderer->SetEnabled(true);
    ASSERT_EQ(SpriteRenderer::Visible().size(), 1u);
    // Destroying the parent takes the child and its renderer along.
    GameObject::Destroy(parent);
    SceneManager::FlushDestroyed();
    EXPECT_TRUE(SpriteRenderer::Visible().empty());
}

TEST_F(SceneRender, SubmittedSpritesTakeTheirPlaceFromTheTransform) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SpriteRenderer>(SpriteLibrary::kWhiteName);
    a->transform().SetPosition({100, 0, 0});  // far outside a camera at the origin
    GameObject* b = GameObject::Create("B");
    b->AddComponent<SpriteRenderer>(SpriteLibrary::kWhiteName);
    SpriteBatch batch;
    // There is no Camera component yet, so the view is the default one at the origin: B is drawn
    // and A culled.
    SceneRenderer::RenderFrame(nullptr, batch, library);
    EXPECT_EQ(batch.LastStats().submitted, 2);
    EXPECT_EQ(batch.LastStats().culled, 1);

    // A camera over there sees the other one.
    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition({100, 0, -10});
    SceneRenderer::RenderFrame(nullptr, batch, library);
    // The counts start afresh each frame. The roles are now swapped: A is drawn and B, 100 units
    // away, is culled.
    EXPECT_EQ(batch.LastStats().drawn, 1);
    EXPECT_EQ(batch.LastStats().culled, 1);
}

TEST_F(SceneRender, MainCameraIsTheLowestDepthAndConvertsThroughItsTransform) {
    GameObject* first = GameObject::Create("First");
    auto* high = first->AddComponent<Camera>();
    high->depth = 3;
    GameObject* second = GameObject::Create("Second");
    auto* low = second->AddComponent<Camera>();
    low->depth = -1;
    low->orthographicSize = 10.0f;
    second->transform().SetPosition({20, 30, -10});
    // Depth decides, not creation order: -1 beats 3 although this camera was made second.
    EXPECT_EQ(Camera::main(), low);

    EXPECT_FLOAT_EQ(low->aspect(), 1280.0f / 720.0f);
    const glm::vec3 centre = low->ScreenToWorldPoint({640, 360, 10});
    EXPECT_NEAR(centre.x, 20.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 30.0f, 1e-4f);
    // orthographicSize is half the view's height, and screen y runs downwards, so row 0 is at 30 +
    // 10 = 40.
    const glm::vec3 top = low->ScreenToWorldPoint({640, 0, 0});
    EXPECT_NEAR(top.y, 40.0f, 1e-4f);
    const glm::vec3 back = low->WorldToScreenPoint(low->ScreenToWorldPoint({100, 200, 0}));
    EXPECT_NEAR(back.x, 100.0f, 1e-3f);
    EXPECT_NEAR(back.y, 200.0f, 1e-3f);

    second->SetActive(false);
    EXPECT_EQ(Camera::main(), high);
    GameObject::Destroy(first);
    SceneManager::FlushDestroyed();
    // The second camera still exists, but its object is inactive, so it does not count.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace Zelmora::Engine
