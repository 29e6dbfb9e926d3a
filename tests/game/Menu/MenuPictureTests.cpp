// Headless pictures of the menu with the game's own art, for a person to look at in the build's
// screenshots folder: the front door on a wide and on a 4:3 screen, the mode choice and the
// profile of a player some way into the game. The checks only make sure the big pieces are drawn
// where they belong.
#include "MenuWorld.h"

#include "engine/app/Application.h"
#include "engine/render/Image.h"
#include "engine/ui/UIResources.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "tests/support/GamePictures.h"

#include <filesystem>

namespace Zelmora::Game {
namespace {


class MenuPictures : public MenuWorld {
protected:
    void SetUp() override {}

    void OpenAt(glm::ivec2 screen) {
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded);
        Open(true, screen, *loaded.config);
        ASSERT_TRUE(Zelmora::Testing::PaintGameArt(*loaded.config));
        SeasonedProfile();
        hub->topBar->UpdateTexts();
        ASSERT_TRUE(LoadMenu());
    }

    // Lets animations settle, writes the picture and answers the pixel at a screen point.
    SDL_Color Picture(const char* name, glm::ivec2 probe) {
        driver->RunSeconds(0.6f);
        const auto file = Zelmora::Testing::ScreenshotDir() / name;
        EXPECT_TRUE(driver->Screenshot(file));
        auto image = Engine::Image::LoadPng(file.string());
        EXPECT_TRUE(image.has_value());
        return image ? image->GetPixel(probe.x, probe.y) : SDL_Color{};
    }
};

TEST_F(MenuPictures, FrontDoorModeChoiceAndProfile) {
    OpenAt({1280, 720});
    // PLAY: green, low in the middle.
    const SDL_Color play = Picture("menu.png", {640, 560});
    EXPECT_GT(play.g, play.r + 60);

    ASSERT_TRUE(Tap("MenuCanvas/Menu/PlayButton"));
    // The Gold Rush card, yellow, on the right.
    const SDL_Color goldRush = Picture("menu-mode-selection.png", {1093, 250});
    EXPECT_GT(goldRush.r, goldRush.b + 80);
    ASSERT_TRUE(Tap("MenuCanvas/ModeSelectionPanel/Body/CloseButton"));

    ASSERT_TRUE(Tap("MenuCanvas/Menu/UserDataPanel/ProfileButton"));
    // The window's blue body in the middle.
    const SDL_Color body = Picture("menu-profile.png", {640, 610});
    EXPECT_GT(body.b, body.r + 60);
}

TEST_F(MenuPictures, FrontDoorOnAFourByThreeScreen) {
    OpenAt({1024, 768});
    const SDL_Color play = Picture("menu-4x3.png", {512, 560});
    EXPECT_GT(play.g, play.r + 60);
}

}  // namespace
}  // namespace Zelmora::Game
