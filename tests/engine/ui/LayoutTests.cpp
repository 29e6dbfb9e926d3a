#include "UITestWorld.h"

#include "engine/ui/InterfaceScale.h"
#include "engine/ui/ScaleToFit.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Zelmora::Engine {
namespace {

struct ScaleCase {
    glm::ivec2 screen;
    glm::vec2 reference;
    float match;
    float scale;
};

class CanvasScale : public UITestWorld, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsWidthHeightOrABlendOnALogScale) {
    const ScaleCase& c = GetParam();
    Input::SetScreenSize(c.screen);
    canvas->referenceResolution = c.reference;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->size().x * c.scale, static_cast<float>(c.screen.x), 1e-2f);
    EXPECT_NEAR(canvas->rectTransform()->size().y * c.scale, static_cast<float>(c.screen.y), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{{1920, 1080}, {1920, 1080}, 0.5f, 1.0f},
                                           ScaleCase{{3840, 2160}, {1920, 1080}, 0.0f, 2.0f},
                                           ScaleCase{{1080, 1080}, {1920, 1080}, 0.0f, 0.5625f},  // width rules
                                           ScaleCase{{1080, 1080}, {1920, 1080}, 1.0f, 1.0f},     // height rules
                                           // twice as wide, as tall: halfway is the geometric mean
                                           ScaleCase{{3840, 1080}, {1920, 1080}, 0.5f, std::sqrt(2.0f)},
                                           ScaleCase{{1280, 720}, {1920, 1080}, 0.3f, 2.0f / 3.0f}));

TEST_F(UITestWorld, TheInterfaceScaleShrinksButNeverPushesTheLayoutOffTheScreen) {
    const struct {
        glm::ivec2 screen;
        float match;
        float player;
        float scale;
    } cases[] = {
        {{1280, 720}, 0.5f, 0.8f, 2.0f / 3.0f * 0.8f}, {{1280, 720}, 0.5f, 1.5f, 2.0f / 3.0f},
        {{540, 720}, 0.0f, 0.8f, 0.28125f * 0.8f},     {{540, 720}, 0.0f, 1.5f, 0.28125f},
        {{1680, 720}, 1.0f, 1.5f, 2.0f / 3.0f},        {{1024, 768}, 0.0f, 1.2f, 1024.0f / 1920.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " at " << c.player);
        Input::SetScreenSize(c.screen);
        canvas->matchWidthOrHeight = c.match;
        InterfaceScale::value = c.player;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        // The reference area, where the screens are laid out, fits on the screen along the fitted side.
        const glm::vec2 size = canvas->size();
        EXPECT_TRUE(size.x >= 1920.0f - 0.01f || size.y >= 1080.0f - 0.01f) << size.x << " x " << size.y;
    }
    InterfaceScale::value = 1.0f;
}

// A canvas's size in units on a screen at a player's interface size.
struct GrowthCase {
    glm::ivec2 screen;
    float player;
    glm::vec2 size;
};

void ExpectGrowth(const Canvas& canvas, const GrowthCase& c) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " at " << c.player);
    Input::SetScreenSize(c.screen);
    InterfaceScale::value = c.player;
    EXPECT_NEAR(canvas.size().x, c.size.x, 0.5f);
    EXPECT_NEAR(canvas.size().y, c.size.y, 0.5f);
    InterfaceScale::value = 1.0f;
}

TEST_F(UITestWorld, ACanvasThatReflowsGrowsWithTheInterfaceDownToTheSmallestAreaItsLayoutHolds) {
    canvas->minimumSize = {720.0f, 620.0f};
    const GrowthCase cases[] = {
        {{1280, 720}, 1.5f, {1280.0f, 720.0f}},   // half as large again
        {{720, 1280}, 1.5f, {720.0f, 1280.0f}},   // exactly the smallest width
        {{1280, 720}, 0.8f, {2400.0f, 1350.0f}},  // smaller as before
        // 32:9: the growth stops where the canvas is as short as the layout allows
        {{3840, 1080}, 1.5f, {3840.0f * 620.0f / 1080.0f, 620.0f}},
    };
    for (const GrowthCase& c : cases) ExpectGrowth(*canvas, c);
}

// A screen that stands side by side where wide and stacked where tall holds in either area: the
// canvas grows as far as the roomier one allows, so a portrait screen takes the whole growth that
// the side-by-side area alone would refuse it.
TEST_F(UITestWorld, ACanvasWithASecondSmallestAreaGrowsAsFarAsTheRoomierAllows) {
    canvas->matchWidthOrHeight = 0.0f;
    canvas->minimumSize = {1800.0f, 1000.0f};
    canvas->alternativeMinimumSize = {1200.0f, 1750.0f};
    const GrowthCase cases[] = {
        {{720, 1280}, 1.5f, {1280.0f, 2275.6f}},         // stacked: the whole growth
        {{540, 720}, 1.5f, {1920.0f * 1750.0f / 2560.0f, 1750.0f}},  // stacked, as short as it holds
        {{1280, 720}, 1.5f, {1800.0f, 1012.5f}},         // side by side, as narrow as it holds
        {{1280, 720}, 1.0f, {1920.0f, 1080.0f}},
    };
    for (const GrowthCase& c : cases) ExpectGrowth(*canvas, c);
}

TEST_F(UITestWorld, AWindowTooLargeForTheScreenIsDrawnSmallerWhileItsRootStillCoversTheScreen) {
    const struct {
        glm::ivec2 screen;
        float scale;
    } cases[] = {{{1920, 1080}, 1.0f}, {{1080, 1920}, 1080.0f / (1500.0f + 2.0f * 48.0f)}, {{1920, 700}, 700.0f / (880.0f + 2.0f * (20.0f + 76.0f))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Input::SetScreenSize(c.screen);
        canvas->referenceResolution = glm::vec2(c.screen);  // one unit a pixel
        RectTransform* root = RectTransform::Create("Root", &canvas->transform());
        RectTransform* body = RectTransform::Create("Body", &root->transform());
        body->Place({0.5f, 0.5f}, {0.0f, -20.0f}, {1500.0f, 880.0f});
        auto* fit = root->gameObject().AddComponent<ScaleToFit>();
        fit->content = body;
        fit->margin = {48.0f, 76.0f};
        fit->Fit();
        EXPECT_NEAR(root->transform().GetLocalScale().x, c.scale, 1e-4f);
        const Rect covered = root->ScreenBounds();
        EXPECT_NEAR(covered.min.x, 0.0f, 0.5f);
        EXPECT_NEAR(covered.max.x, static_cast<float>(c.screen.x), 0.5f);
        EXPECT_NEAR(covered.max.y, static_cast<float>(c.screen.y), 0.5f);
        const Rect window = body->ScreenBounds();
        EXPECT_GE(window.min.x, -0.5f);
        EXPECT_LE(window.max.x, static_cast<float>(c.screen.x) + 0.5f);
        EXPECT_GE(window.min.y, -0.5f);
        EXPECT_LE(window.max.y, static_cast<float>(c.screen.y) + 0.5f);
        GameObject::DestroyImmediate(&root->gameObject());
    }
}

struct AnchorCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    glm::vec2 min, max;  // expected corners in canvas space
};

// A 400 x 200 parent centred on the 1920 x 1080 canvas spans (760, 440) to (1160, 640).
class Anchoring : public UITestWorld, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(Anchoring, PlacesTheRectangleInItsParent) {
    const AnchorCase& c = GetParam();
    RectTransform* parent = Box("Parent", {960, 540}, {400, 200});
    RectTransform* child = RectTransform::Create("Child", &parent->transform());
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.position);

    const auto corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.min.x, 1e-3f) << c.what;
    EXPECT_NEAR(corners[0].y, c.min.y, 1e-3f) << c.what;
    EXPECT_NEAR(corners[2].x, c.max.x, 1e-3f) << c.what;
    EXPECT_NEAR(corners[2].y, c.max.y, 1e-3f) << c.what;
    // On the screen y runs down from the top.
    const Rect screen = child->ScreenBounds();
    EXPECT_NEAR(screen.min.y, 1080.0f - c.max.y, 1e-3f) << c.what;
    EXPECT_NEAR(screen.max.x, c.max.x, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchoring,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515}, {1010, 565}},
        AnchorCase{"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {770, 460}, {870, 510}},
        AnchorCase{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {770, 450}, {1150, 630}},
        AnchorCase{"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {1105, 585}, {1155, 635}},
        AnchorCase{"strip along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {760, 610}, {1160, 640}},
        AnchorCase{"pivot off-centre moves the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {960, 490},
                   {1060, 540}}));

TEST_F(UITestWorld, AnElementPinnedToACornerStaysThereWhenThePanelGrows) {
    RectTransform* panel = Box("Panel", {960, 540}, {400, 200});
    RectTransform* close = RectTransform::Create("Close", &panel->transform());
    close->Place({1, 1}, {-10, -10}, {40, 40}, {1, 1});
    EXPECT_EQ(close->GetWorldCorners()[2], glm::vec2(1150, 630));

    panel->SetSizeDelta({600, 400});
    EXPECT_EQ(close->anchoredPosition(), glm::vec2(-10, -10));
    EXPECT_EQ(close->GetWorldCorners()[2], glm::vec2(1250, 730));
}

TEST_F(UITestWorld, MovingTheTransformMovesTheAnchoredPositionAndReparentingKeepsThePlace) {
    RectTransform* a = Box("A", {500, 500}, {200, 200});
    RectTransform* b = Box("B", {1400, 300}, {200, 200});
    RectTransform* marker = RectTransform::Create("Marker", &a->transform());
    marker->Place({0.5f, 0.5f}, {0, 0}, {20, 20});

    // A position tween writes the Transform; the layout follows.
    marker->transform().SetLocalPosition({30.0f, -40.0f, 0.0f});
    EXPECT_EQ(marker->anchoredPosition(), glm::vec2(30, -40));
    EXPECT_EQ(marker->ScreenBounds().Center(), Screen({530, 460}));

    // Moved under another parent it stays where it was on the screen, its anchored position now
    // measured from the new parent.
    marker->transform().SetParent(&b->transform(), true);
    EXPECT_NEAR(marker->ScreenBounds().Center().x, 530.0f, 1e-3f);
    EXPECT_NEAR(marker->ScreenBounds().Center().y, 1080.0f - 460.0f, 1e-3f);
    EXPECT_NEAR(marker->anchoredPosition().x, 530.0f - 1400.0f, 1e-3f);
}

TEST_F(UITestWorld, ScaleAndRotationOfTheTransformTurnTheRectangleAboutItsPivot) {
    RectTransform* box = Box("Box", {960, 540}, {100, 50});
    box->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto corners = box->GetWorldCorners();
    EXPECT_EQ(corners[0], glm::vec2(860, 490));
    EXPECT_EQ(corners[2], glm::vec2(1060, 590));

    box->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    box->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const Rect bounds = box->ScreenBounds();
    EXPECT_NEAR(bounds.Size().x, 50.0f, 1e-3f);
    EXPECT_NEAR(bounds.Size().y, 100.0f, 1e-3f);
    // Counter-clockwise: the bottom-left corner swings to the bottom-right.
    corners = box->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 985.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 490.0f, 1e-3f);
}

TEST_F(UITestWorld, ScreenPointsComeBackAsLocalPointsAtAnyCanvasScale) {
    Input::SetScreenSize({960, 540});  // half scale
    RectTransform* box = Box("Box", {960, 540}, {200, 100});
    glm::vec2 local;
    ASSERT_TRUE(box->ScreenPointToLocalPoint({480.0f + 25.0f, 270.0f - 10.0f}, local));
    EXPECT_NEAR(local.x, 50.0f, 1e-3f);
    EXPECT_NEAR(local.y, 20.0f, 1e-3f);
    EXPECT_TRUE(box->ContainsScreenPoint({480.0f + 49.0f, 270.0f}));
    EXPECT_FALSE(box->ContainsScreenPoint({480.0f + 51.0f, 270.0f}));

    // Off the canvas there is no screen to map from.
    RectTransform* loose = RectTransform::Create("Loose", nullptr);
    EXPECT_FALSE(loose->ScreenPointToLocalPoint({0, 0}, local));
}

}  // namespace
}  // namespace Zelmora::Engine
