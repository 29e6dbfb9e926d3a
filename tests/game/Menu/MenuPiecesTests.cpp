// The small pieces the menu screens share: the canvas fit chooses its match by the screen's
// shape, the screenshot key writes the screen enlarged into its folder, and a list cell's hop
// always lands back at its size, even when hopped again mid-air.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/Scripts/Utils/Screenshot.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Cells/ZelmoraCellView.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Zelmora::Game {
namespace {

// One screen shape and the match expected on it. The expected numbers are the two the test body
// sets on the component, so no case rests on the component's defaults.
struct FitCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its output
    // instead of the struct's raw bytes.
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFit, WideScreensFollowTheHeightAndSquarerOnesTheWidth) {
    Engine::HeadlessDriver driver(false, GetParam().screen);
    ASSERT_TRUE(driver.ok());
    Engine::Canvas* canvas = Engine::Canvas::Create("Screen");
    auto* fit = canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    // The two values differ, so the result tells which branch was taken, and both are in place
    // before the first frame runs.
    fit->wideMatch = 0.9f;
    fit->tallMatch = 0.1f;
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, GetParam().match);
    Engine::SceneManager::Reset();
}

// The rows close in on the dividing shape from both sides: 1280 by 800 is 1.6 and still wide, 1024
// by 768 is about 1.33 and already tall.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFit,
                         ::testing::Values(FitCase{"SixteenByTenIsWide", {1280, 800}, 0.9f},
                                           FitCase{"SixteenByNineIsWide", {1280, 720}, 0.9f},
                                           FitCase{"FourByThreeIsTall", {1024, 768}, 0.1f},
                                           FitCase{"PortraitIsTall", {720, 1280}, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenshotKey, KWritesTheScreenEnlargedUnderItsFolder) {
    Engine::Testing::TempFolder folder;
    // Rendering is switched on here, unlike in the other tests of this group, because the picture
    // is read back from disk.
    Engine::HeadlessDriver driver(true, {320, 180});
    ASSERT_TRUE(driver.ok());
    Engine::Input::Reset();
    auto* shot = Engine::GameObject::Create("Shot")->AddComponent<Screenshot>();
    // Joining an empty name leaves a trailing separator on the path, so a file name appended as
    // plain text still lands inside the folder.
    shot->path = (folder.Path() / "").string();
    shot->size = 2;
    driver.RunFrames(2);
    // Frames without the key must write nothing, so the single file found later can only come from
    // the press.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    driver.PressKey(Engine::Key::K);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), shot->fileName);
    EXPECT_TRUE(shot->fileName.starts_with("screenshot ") && shot->fileName.ends_with(".png")) << shot->fileName;
    const auto image = Engine::Image::LoadPng(files[0].string());
    ASSERT_TRUE(image);
    // The size of 2 doubles the 320 pixel wide screen to 640.
    EXPECT_EQ(image->width(), 640);
    Engine::SceneManager::Reset();
}

TEST(CellHop, RisesToItsPeakAndLandsAtItsSizeEvenWhenHoppedAgainMidAir) {
    Engine::HeadlessDriver driver(false);
    ASSERT_TRUE(driver.ok());
    auto* cell = Engine::GameObject::Create("Cell")->AddComponent<ZelmoraCellView>();
    cell->JumpAnimation();
    float highest = 0.0f;
    // One highest value is kept across both hops. If the second hop took the raised scale as its
    // starting size, it would climb past the peak or come to rest above 1, and one of the last two
    // checks would fail.
    for (int i = 0; i < 4; ++i) {
        driver.RunFrames(1);
        highest = std::max(highest, cell->transform().GetLocalScale().x);
    }
    cell->JumpAnimation();
    for (int i = 0; i < 30; ++i) {
        driver.RunFrames(1);
        highest = std::max(highest, cell->transform().GetLocalScale().x);
    }
    EXPECT_FLOAT_EQ(highest, ZelmoraCellView::kJumpScale);
    EXPECT_FLOAT_EQ(cell->transform().GetLocalScale().x, 1.0f);
    Engine::SceneManager::Reset();
}

}  // namespace
}  // namespace Zelmora::Game
