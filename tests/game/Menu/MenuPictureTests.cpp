// Headless pictures of the menu with the game's own art, for a person to look at in the build's
// screenshots folder: the front door on a wide and on a 4:3 screen, the mode choice and the
// profile of a player some way into the game. The checks only make sure the big pieces are drawn
// where they belong.
#include "MenuWorld.h"

#include "engine/app/Application.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "framework/Scripts/LocalizationManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "engine/ui/UIResources.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "tests/support/GamePictures.h"

#include <algorithm>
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

// The menu's marks: lit for the free spin and the two finished missions of a new day, then out
// once the spin is used and the missions are claimed.
TEST_F(MenuPictures, BadgesLitAndOut) {
    auto loaded = CatalogueLoader::Load();
    ASSERT_TRUE(loaded);
    Open(true, {1280, 720}, *loaded.config);
    ASSERT_TRUE(Zelmora::Testing::PaintGameArt(*loaded.config));
    SeasonedProfile();
    DataManager& data = *hub->Data;
    data.dailySpins = 0;
    data.dailyMissions = {MissionSave{static_cast<int>(MissionType::CollectFood), 0, 150, static_cast<int>(MissionStatus::Completed)},
                          MissionSave{static_cast<int>(MissionType::PlayGames), 0, 3, static_cast<int>(MissionStatus::Completed)},
                          MissionSave{static_cast<int>(MissionType::SpinWheel), 0, 0, static_cast<int>(MissionStatus::Open)}};
    hub->UINotification->Initialize();
    ASSERT_TRUE(LoadMenu());
    const std::string side = "MenuCanvas/Menu/SideButtons/";
    const auto lit = [&](const std::string& path) {
        Engine::GameObject* mark = driver->Find(side + path);
        return mark && mark->activeInHierarchy();
    };
    Picture("menu-badges-lit.png", {640, 560});
    EXPECT_TRUE(lit("WheelButton/Badge/Icon"));
    EXPECT_TRUE(lit("MissionsButton/MissionsBadge/Icon"));
    EXPECT_EQ(driver->Find(side + "MissionsButton/MissionsBadge/Icon/Value")->GetComponent<Engine::UIText>()->text(), "<b>2</b>");

    data.dailySpins = 1;
    for (MissionSave& mission : data.dailyMissions)
        if (mission.missionStatus == static_cast<int>(MissionStatus::Completed)) mission.missionStatus = static_cast<int>(MissionStatus::Claimed);
    hub->UINotification->Initialize();
    ASSERT_TRUE(LoadMenu());
    Picture("menu-badges-out.png", {640, 560});
    EXPECT_FALSE(lit("WheelButton/Badge/Icon"));
    EXPECT_FALSE(lit("MissionsButton/MissionsBadge/Icon"));
}

// Each caption of the menu's tiles in each of the six languages: whole words on at most two
// lines, inside its own box (clear of the tile's picture) at a size that still reads. A picture per
// language goes to the screenshots folder.
TEST_F(MenuPictures, EveryTileCaptionFitsInEveryLanguage) {
    OpenAt({1280, 720});
    const char* captions[] = {"SideButtons/MissionsButton/Caption", "SideButtons/DailyButton/Caption",
                              "SideButtons/WheelButton/Caption",    "SideButtons/RankButton/Caption",
                              "SkinsButton/Caption",               "CustomizeButton/Caption",
                              "ShopButton/Caption"};
    const float pixelScale = 720.0f / 1080.0f;
    const int languages = static_cast<int>(LocalizationManager::AvailableLocales().size());
    ASSERT_EQ(languages, 6);
    for (int language = 0; language < languages; ++language) {
        hub->Localization->SetLanguage(language);
        driver->RunFrames(1);
        const std::string code = LocalizationManager::SelectedLocaleCode();
        for (const char* path : captions) {
            SCOPED_TRACE(code + " " + path);
            Engine::GameObject* object = driver->Find(std::string("MenuCanvas/Menu/") + path);
            ASSERT_NE(object, nullptr);
            const auto* label = object->GetComponent<Engine::UIText>();
            ASSERT_NE(label, nullptr);
            const glm::vec2 box = object->GetComponent<Engine::RectTransform>()->size();
            const Engine::TextLayout::Result layout = label->Layout(pixelScale);
            const std::string plain = Engine::TextLayout::PlainText(label->text());
            const int words = 1 + static_cast<int>(std::count(plain.begin(), plain.end(), ' '));
            EXPECT_LE(layout.size.x, box.x + 0.5f) << plain;
            EXPECT_LE(layout.size.y, box.y + 0.5f) << plain;
            EXPECT_LE(layout.lineCount, std::min(2, words)) << plain << ": a word broken or a third line";
            EXPECT_GE(label->EffectiveFontSize(pixelScale), 20.0f) << plain;
        }
        Picture(("menu-" + code + ".png").c_str(), {640, 560});
    }
    hub->Localization->SetLanguage(0);
}

}  // namespace
}  // namespace Zelmora::Game
