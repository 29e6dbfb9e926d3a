// Headless pictures of the settings window opened from the top bar's gear over the game's own
// backdrop, written to the build's screenshots folder for a person to look at; the checks only
// make sure the switches are drawn in their on and off colours where they should be.
#include "engine/app/Application.h"
#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIResources.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "tests/framework/Windows/WindowWorld.h"
#include "tests/support/GamePictures.h"
#include "tests/support/VirtualController.h"

#include <filesystem>

namespace Zelmora::Game {
namespace {


class SettingsPictures : public WindowWorld {
protected:
    void SetUp() override {
        Open(true);
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded);
        ZelmoraManager::Create(*loaded.config);
        content = ZelmoraManager::Ref->Content;
        ASSERT_TRUE(Zelmora::Testing::PaintGameArt(*loaded.config));
        ScreenLook::Backdrop(ScreenLook::MakeCanvas("Screen")->transform());
        TopBar* bar = TopBar::Build();
        ZelmoraManager::Ref->topBar = Engine::HandleOf(bar);
        bar->SetActive(true);
        bar->Fade(true, false);
        Seconds(0.4f);
    }

    // Writes the picture and answers it for probing.
    std::optional<Engine::Image> Picture(const char* name) {
        const auto file = Zelmora::Testing::ScreenshotDir() / name;
        EXPECT_TRUE(driver->Screenshot(file));
        return Engine::Image::LoadPng(file.string());
    }
};

TEST_F(SettingsPictures, FromTheGear) {
    AudioManager* audio = ZelmoraManager::Ref->Audio;
    audio->SetMusic(true);
    audio->SetSounds(true);
    audio->SetVibrations(false);
    // With nothing that vibrates the window has no vibrations row.
    ASSERT_TRUE(driver->Tap("TopBarCanvas/TopBar/Left/SettingsButton"));
    Seconds(0.6f);
    EXPECT_TRUE(Picture("settings-window-nothing-vibrates.png"));
    ASSERT_TRUE(TapPath("SettingsModal/Body/CloseButton"));
    Seconds(0.6f);

    Zelmora::Testing::VirtualController pad(true);
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    ASSERT_TRUE(driver->Tap("TopBarCanvas/TopBar/Left/SettingsButton"));
    Seconds(0.6f);
    const auto open = Picture("settings-window.png");
    ASSERT_TRUE(open);

    // The switches sit on the right of their rows: green when on, grey when off.
    const auto pixelOf = [&](const Engine::Image& image, const std::string& path) {
        Engine::GameObject* track = Find(path + "/Switch");
        if (!track) {
            ADD_FAILURE() << "no switch on " << path;
            return SDL_Color{};
        }
        const auto* rect = track->GetComponent<Engine::RectTransform>();
        const glm::vec2 at = rect->LocalToScreen(rect->rect().Center());
        return image.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const SDL_Color music = pixelOf(*open, "SettingsModal/Body/MusicToggle");
    const SDL_Color vibration = pixelOf(*open, "SettingsModal/Body/VibrationToggle");
    EXPECT_GT(music.g, music.r + 60);
    EXPECT_LT(std::abs(vibration.g - vibration.r), 40);

    ASSERT_TRUE(TapPath("SettingsModal/Body/MusicToggle"));
    ASSERT_TRUE(TapPath("SettingsModal/Body/CopyIdButton"));
    Seconds(0.3f);
    const auto changed = Picture("settings-window-music-off-copied.png");
    ASSERT_TRUE(changed);
    const SDL_Color musicOff = pixelOf(*changed, "SettingsModal/Body/MusicToggle");
    EXPECT_LT(std::abs(musicOff.g - musicOff.r), 40);

    ASSERT_TRUE(TapPath("SettingsModal/Body/LanguageButton"));
    Seconds(0.3f);
    EXPECT_TRUE(Picture("settings-language-picker.png"));

    // The longest texts of the window are not English ones.
    ASSERT_TRUE(TapPath("SettingsModal/LanguageSelector/Panel/LocaleSlot4"));
    ASSERT_TRUE(TapPath("SettingsModal/LanguageSelector/Panel/SaveButton"));
    Seconds(0.3f);
    EXPECT_TRUE(Picture("settings-window-slovak.png"));
    ZelmoraManager::Ref->Localization->SetLanguage(0);
}

}  // namespace
}  // namespace Zelmora::Game
