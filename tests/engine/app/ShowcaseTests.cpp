/*
 * Loads the showcase headless, taps its button, counts the list's cells and reads a screenshot
 * back, so that one run covers input, recycling and drawing.
 */
#include "engine/app/HeadlessDriver.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RecycledListCell.h"
#include "tests/engine/app/Showcase.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Zelmora::Engine;

namespace {


TEST(Showcase, HeadlessFrameShowsTheSceneAndTheButtonAnswersATap) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.ok());
    Showcase::Register();
    ASSERT_TRUE(Application::BuildArt());
    SceneManager::LoadScene(Showcase::kSceneName);
    driver.RunFrames(30);

    ASSERT_NE(driver.Find("Canvas/PlayButton"), nullptr);
    EXPECT_TRUE(driver.Tap("Canvas/PlayButton"));
    driver.RunFrames(10);
    EXPECT_EQ(Showcase::pressCount(), 1);

    // A thousand rows, but only the ones in view (and one spare) exist as cells.
    GameObject* list = driver.Find("Canvas/ListPanel/List");
    ASSERT_NE(list, nullptr);
    const auto cells = list->GetComponentsInChildren<RecycledListCell>(true);
    // The list is 820 - 2 * 20 = 780 high and a row takes 92, so about nine show; the bounds leave
    // slack around that.
    EXPECT_GT(cells.size(), 5u);
    EXPECT_LT(cells.size(), 15u);

    const auto file = Zelmora::Testing::ScreenshotDir() / "showcase.png";
    ASSERT_TRUE(driver.Screenshot(file));
    auto image = Image::LoadPng(file.string());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 1280);
    // The button's green shows at its place (bottom left).
    const SDL_Color c = image->GetPixel(220, 720 - 113);
    // The button's centre, 330 and 170 canvas units from the corner, scales by 1280 / 1920 to 220
    // and 113 pixels. Its colour has green 196 against red 53, well beyond the margin.
    EXPECT_GT(c.g, c.r + 40);
}

}  // namespace
