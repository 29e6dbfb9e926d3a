// The settings window in a headless world: the support mail address as the mail composer gets
// it, the three switches against the audio settings, the gear of the top bar, the privacy link,
// the copied id and the language row, all through taps on the window's paths; the vibrations row
// only while a controller with a motor is connected.
#include "engine/app/Device.h"
#include "engine/core/LocalPreferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Modals/NoScoreModal.h"
#include "game/Scripts/Modals/SettingsModal.h"
#include "game/Scripts/Panels/LanguageSelector.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/ZelmoraLink.h"
#include "game/Scripts/ZelmoraToggle.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/Windows/WindowWorld.h"
#include "tests/support/VirtualController.h"

#include <filesystem>
#include <fstream>

namespace Zelmora::Game {
namespace {

using ToggleType = ZelmoraToggle::ToggleType;

// The first two tests check the settings window's static helpers without a world: the escaping of
// mail texts and the reading of the support address. The rest open the window through the content
// manager, tap it by path and compare three things: what the window shows, what the audio service
// stores, and what the device recorded as opened or copied. The device's records and the string
// tables outlive a single test, so the fixture clears the first before each test and resets the
// language after it. Where a row depends on a controller, a frame or two must pass after plugging
// or unplugging before the window is checked.
TEST(SettingsEscapeURL, EncodesForAnAddressWithSpacesAsPercentTwenty) {
    // Letters, digits and the four signs - _ . ~ pass unchanged; every other byte becomes a
    // percent sign and two capital hex digits. The escaping goes by bytes, so the two UTF-8 bytes
    // of ü give %C3%BC.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Squirmix - Support Request", "Squirmix%20-%20Support%20Request"},
        {"a+b c", "a%2Bb%20c"},  // a real plus stays a plus, the space does not become one
        {"one\ntwo", "one%0Atwo"},
        {"App Version: 0.1.0", "App%20Version%3A%200.1.0"},
        {"?&=#%/", "%3F%26%3D%23%25%2F"},
        {"Grüße", "Gr%C3%BC%C3%9Fe"},
        {"keep-_.~", "keep-_.~"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingsModal::EscapeURL(c.text), c.escaped) << c.text;
}

TEST(SettingsSupportAddress, ComesFromTheSettingsFile) {
    const auto dir = std::filesystem::temp_directory_path() / "squirmix-settings-support";
    std::filesystem::create_directories(dir);
    const struct {
        const char* content;
        const char* email;
    } cases[] = {
        {R"({"support": {"email": "help@example.org"}})", "help@example.org"},
        {R"({"support": {}})", ""},
        {R"({"consent": {}})", ""},
        {"not json", ""},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before it is read on the next line. Opening it again also empties it of the
        // previous case.
        std::ofstream(dir / "settings.json") << c.content;
        EXPECT_EQ(SettingsModal::LoadSupportEmail(dir / "settings.json"), c.email) << c.content;
    }
    // A file that is not there answers the same empty address as one without the entry, so callers
    // have one case to handle.
    EXPECT_EQ(SettingsModal::LoadSupportEmail(dir / "absent.json"), "");
    std::filesystem::remove_all(dir);
}

class SettingsWindow : public WindowWorld {
protected:
    void SetUp() override {
        WindowWorld::SetUp();
        // Several tests expect the last opened address to be empty, which would fail on an address
        // left by an earlier test.
        Engine::Device::ClearRecorded();
        audio = ZelmoraManager::Ref->Audio;
    }
    void TearDown() override {
        // The string tables are shared by every test of the program.
        if (ZelmoraManager::Ref && ZelmoraManager::Ref->Localization) ZelmoraManager::Ref->Localization->SetLanguage(0);
        // This comes last because resetting the language still needs the manager and its
        // localization.
        WindowWorld::TearDown();
    }

    // Answers null when no window came, so callers assert on it before using it. The wait lets the
    // opening finish before anything is tapped.
    SettingsModal* OpenSettings() {
        auto opening = content->ShowSettingsModal();
        SettingsModal* window = Opened(opening);
        Seconds(0.4f);
        return window;
    }

    // Counting the components finds a second window of the same name, which looking up one path
    // could not tell from the first.
    int SettingsWindowsOnCanvas() {
        return static_cast<int>(content->canvasTransform()->gameObject().GetComponentsInChildren<SettingsModal>().size());
    }

    // Registers the bar with the manager, as the tests also reach it from there, and sets the
    // alpha directly so the gear can be tapped without waiting for a fade.
    TopBar* ShownTopBar() {
        TopBar* bar = TopBar::Build();
        ZelmoraManager::Ref->topBar = Engine::HandleOf(bar);
        bar->SetActive(true);
        bar->canvasGroup->alpha = 1.0f;
        return bar;
    }

    // Goes through the audio service and not through the switches, so the starting state does not
    // rest on the code being tested.
    void Store(ToggleType type, bool on) {
        switch (type) {
            case ToggleType::Sounds: audio->SetSounds(on); break;
            case ToggleType::Music: audio->SetMusic(on); break;
            case ToggleType::Vibration: audio->SetVibrations(on); break;
        }
    }

    AudioManager* audio = nullptr;
};

TEST_F(SettingsWindow, SupportButtonOpensTheWholeMailAddress) {
    SettingsModal* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    // The address is set on the open window, so the expected text does not depend on the settings
    // file of the build.
    window->supportEmail = "help@example.org";
    ASSERT_TRUE(TapPath("SettingsModal/Body/SupportButton"));

    const std::string& url = Engine::Device::LastOpenedURL();
    // Version, model and system differ between machines, so they are asked for here and escaped
    // the same way as the window must do it. The fixed part is written out in full, with %0A for
    // each line break.
    const std::string expected =
        "mailto:help@example.org?subject=Squirmix%20-%20Support%20Request"
        "&body=Please%20describe%20your%20issue%20here.%0A%0A%0A---%0AApp%20Version%3A%20" +
        SettingsModal::EscapeURL(Engine::Device::ApplicationVersion()) + "%0ADevice%20Model%3A%20" +
        SettingsModal::EscapeURL(Engine::Device::Model()) + "%0AOperating%20System%3A%20" +
        SettingsModal::EscapeURL(Engine::Device::OperatingSystem());
    EXPECT_EQ(url, expected);
    // A mail address takes a plus literally, so a space written as one would reach the player's
    // mail as a plus sign.
    EXPECT_EQ(url.find_first_of("+ \n"), std::string::npos) << url;
    EXPECT_EQ(audio->PlayCount(SoundType::ButtonUI), 1);
}

TEST_F(SettingsWindow, WithoutASupportAddressNoMailIsOpened) {
    SettingsModal* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    window->supportEmail.clear();
    ASSERT_TRUE(TapPath("SettingsModal/Body/SupportButton"));
    EXPECT_EQ(Engine::Device::LastOpenedURL(), "");
}

TEST_F(SettingsWindow, SwitchesShowAndStoreTheAudioSettingsBothWays) {
    // Something that can vibrate, or the vibrations row is not there to tap.
    Testing::VirtualController pad(true);
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    // The controller has to be noticed before the window opens, or the vibrations row would be
    // missing.
    Frames(1);
    const struct {
        const char* path;
        ToggleType type;
    } rows[] = {
        {"SettingsModal/Body/MusicToggle", ToggleType::Music},
        {"SettingsModal/Body/SoundToggle", ToggleType::Sounds},
        {"SettingsModal/Body/VibrationToggle", ToggleType::Vibration},
    };
    // Both starting values are tried, since a switch that ignored the setting and always opened as
    // on would pass with stored values of true alone. Every row is tapped twice and ends where it
    // began, so the rows do not disturb each other.
    for (const bool stored : {true, false}) {
        for (const auto& row : rows) Store(row.type, stored);
        ASSERT_NE(OpenSettings(), nullptr);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.path) + (stored ? " stored on" : " stored off"));
            auto* toggle = Find(row.path)->GetComponent<ZelmoraToggle>();
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->type, row.type);
            // The two status objects are a pair: the first is active when the switch is on, the
            // second when it is off, never both.
            const auto shows = [&](bool on) {
                EXPECT_EQ(toggle->toggle->isOn(), on);
                EXPECT_EQ(toggle->toggleStatuses[0]->activeSelf(), on);
                EXPECT_EQ(toggle->toggleStatuses[1]->activeSelf(), !on);
            };
            shows(stored);
            // Showing the setting did not write it.
            EXPECT_EQ(ZelmoraToggle::StoredSetting(row.type), stored);

            // The first tap must both store the opposite and show it; the second must bring back
            // the stored value and the picture.
            ASSERT_TRUE(TapPath(row.path));
            EXPECT_EQ(ZelmoraToggle::StoredSetting(row.type), !stored);
            shows(!stored);
            ASSERT_TRUE(TapPath(row.path));
            EXPECT_EQ(ZelmoraToggle::StoredSetting(row.type), stored);
            shows(stored);
        }
        // The next round must build a new window from the new settings, and the paths must not
        // find the old one.
        ClearWindows();
    }
    // The stored form is the audio service's own: 1 on, 0 off.
    Store(ToggleType::Vibration, false);
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(TapPath("SettingsModal/Body/VibrationToggle"));
    // The fallback of -1 tells a setting that was never written apart from one stored as 0.
    EXPECT_EQ(Engine::LocalPreferences::GetInt(audio->vibrationsKey, -1), 1);
}

TEST_F(SettingsWindow, TheVibrationsRowShowsOnlyWhileSomethingCanVibrate) {
    const auto y = [&](const char* path) {
        return Find(path)->GetComponent<Engine::RectTransform>()->anchoredPosition().y;
    };
    const auto height = [&] { return Find("SettingsModal/Body")->GetComponent<Engine::RectTransform>()->size().y; };
    Testing::VirtualController withMotor(true);
    ASSERT_TRUE(withMotor.plugged()) << SDL_GetError();
    Frames(1);
    SettingsModal* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Find("SettingsModal/Body/VibrationToggle")->activeInHierarchy());
    const float vibrationRow = y("SettingsModal/Body/VibrationToggle");
    const float fullHeight = height();
    // Rows higher up have the larger y, so this is the positive distance between two neighbouring
    // rows, and the amount by which the body should shrink.
    const float step = y("SettingsModal/Body/SoundToggle") - vibrationRow;
    const float supportShown = y("SettingsModal/Body/SupportButton");
    const float musicShown = y("SettingsModal/Body/MusicToggle");

    // The motor goes while the window is open, and a controller without one comes: the window
    // closes up, the language row taking the vibrations row's place against the rows above.
    withMotor.Unplug();
    // A controller is still connected after this, so the row must follow the motor and not the
    // mere presence of a controller.
    Testing::VirtualController withoutMotor(false);
    ASSERT_TRUE(withoutMotor.plugged()) << SDL_GetError();
    Frames(2);
    EXPECT_FALSE(window->IsVibrationRowShown());
    EXPECT_FALSE(Find("SettingsModal/Body/VibrationToggle")->activeInHierarchy());
    EXPECT_FLOAT_EQ(height(), fullHeight - step);
    // The rows above shift as well when the body shrinks, so the distance between two rows is
    // compared and not their positions. The language row should now lie as far below the music row
    // as the vibrations row did.
    EXPECT_FLOAT_EQ(y("SettingsModal/Body/MusicToggle") - y("SettingsModal/Body/LanguageButton"), musicShown - vibrationRow);
    // The body shrinks evenly about its middle, so what lies below the gap rises by half a row:
    // with rows 80 apart, the body loses 80 and the support button moves up 40.
    EXPECT_FLOAT_EQ(y("SettingsModal/Body/SupportButton"), supportShown + step * 0.5f);
    // The copied note still covers the copy button where it went.
    ASSERT_TRUE(TapPath("SettingsModal/Body/CopyIdButton"));
    // The note has a position of its own, so it has to be moved along with the button whenever the
    // rows close up.
    EXPECT_FLOAT_EQ(y("SettingsModal/Body/CopiedNote"), y("SettingsModal/Body/CopyIdButton"));
    ClearWindows();

    // Opened again with nothing that vibrates, then a motor plugged in while it is open.
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_FALSE(Find("SettingsModal/Body/VibrationToggle")->activeInHierarchy());
    Testing::VirtualController again(true);
    ASSERT_TRUE(again.plugged()) << SDL_GetError();
    Frames(2);
    EXPECT_TRUE(Find("SettingsModal/Body/VibrationToggle")->activeInHierarchy());
    // Back at exactly the first measurements, which shows that hiding and showing the row leaves
    // no shift behind, even in a window that was opened without it.
    EXPECT_FLOAT_EQ(height(), fullHeight);
    EXPECT_FLOAT_EQ(y("SettingsModal/Body/SupportButton"), supportShown);
}

TEST_F(SettingsWindow, TheGearOpensOneWindowAndIsIgnoredWhileAWindowIsOpen) {
    ShownTopBar();
    const std::string gear = "TopBarCanvas/TopBar/Left/SettingsButton";

    // Another window is open: nothing opens and nothing clicks.
    auto other = content->ShowNoScoreModal();
    ASSERT_NE(Opened(other), nullptr);
    ASSERT_TRUE(content->IsModalOpened);
    // Called directly, so the check covers the refusal itself and does not depend on whether a tap
    // gets past the other window.
    ZelmoraManager::Ref->topBar->OpenSettings();
    Seconds(0.3f);
    EXPECT_EQ(SettingsWindowsOnCanvas(), 0);
    EXPECT_EQ(audio->PlayCount(SoundType::ButtonUI), 0);
    ClearWindows();

    // Two taps before the window has loaded, and one more once it is on screen: one window.
    ASSERT_TRUE(driver->Tap(gear));
    // The window asked for by the tap is still on its way here, so looking for one on screen would
    // not be enough to refuse this second request.
    ZelmoraManager::Ref->topBar->OpenSettings();
    Frames(1);
    ZelmoraManager::Ref->topBar->OpenSettings();
    Seconds(0.4f);
    EXPECT_EQ(SettingsWindowsOnCanvas(), 1);
    // The ignored requests make no sound either: one window, one click.
    EXPECT_EQ(audio->PlayCount(SoundType::ButtonUI), 1);
    ASSERT_NE(Find("SettingsModal/Body/MusicToggle"), nullptr);

    // Closed, the gear opens it again.
    ASSERT_TRUE(TapPath("SettingsModal/Body/CloseButton"));
    Seconds(0.3f);
    EXPECT_EQ(SettingsWindowsOnCanvas(), 0);
    ASSERT_TRUE(driver->Tap(gear));
    Seconds(0.4f);
    EXPECT_EQ(SettingsWindowsOnCanvas(), 1);
}

TEST_F(SettingsWindow, PrivacyAndCopyButtonsReachTheDevice) {
    ASSERT_NE(OpenSettings(), nullptr);
    ASSERT_TRUE(TapPath("SettingsModal/Body/PrivacyButton"));
    // The expected address comes from the consent settings and not from the test, so only its
    // ending is fixed here.
    const std::string privacy =
        AdsConsentManager::Settings::Load(AdsConsentManager::Settings::DefaultFile()).PrivacyPolicyUrl();
    ASSERT_FALSE(privacy.empty());
    EXPECT_EQ(Engine::Device::LastOpenedURL(), privacy);
    EXPECT_TRUE(privacy.ends_with("/privacy-policy/")) << privacy;

    Engine::GameObject* note = Find("SettingsModal/Body/CopiedNote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->activeSelf());
    ASSERT_TRUE(TapPath("SettingsModal/Body/CopyIdButton"));
    EXPECT_EQ(Engine::Device::LastClipboardText(), Engine::Device::UniqueIdentifier());
    EXPECT_FALSE(Engine::Device::LastClipboardText().empty());
    // The player is told, and the note goes again by itself.
    EXPECT_TRUE(note->activeSelf());
    // The half second on top keeps the check clear of the moment the note disappears.
    Seconds(SettingsModal::kCopiedNoteSeconds + 0.5f);
    EXPECT_FALSE(note->activeSelf());
    // One click for the privacy button and one for the copy button; the note going away makes
    // none.
    EXPECT_EQ(audio->PlayCount(SoundType::ButtonUI), 2);
}

TEST_F(SettingsWindow, LanguageRowOpensThePickerAndFollowsItsSave) {
    SettingsModal* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    const GameConfig& config = ZelmoraManager::Ref->gameConfig;
    EXPECT_EQ(window->languageValueText->text(), config.supportedLanguages[0]);
    // Copied as a string, since the label's own text is replaced when the language changes.
    const std::string englishTitle = Find("SettingsModal/Body/TitleBar/Title")->GetComponent<Engine::UIText>()->text();

    ASSERT_TRUE(TapPath("SettingsModal/Body/LanguageButton"));
    ASSERT_TRUE(Find("SettingsModal/LanguageSelector")->activeSelf());
    // The slot's number is the language's place in supportedLanguages, so slot 4 has to end up as
    // entry 4 in the language row.
    ASSERT_TRUE(TapPath("SettingsModal/LanguageSelector/Panel/LocaleSlot4"));
    ASSERT_TRUE(TapPath("SettingsModal/LanguageSelector/Panel/SaveButton"));

    EXPECT_FALSE(Find("SettingsModal/LanguageSelector")->activeSelf());
    EXPECT_EQ(window->languageValueText->text(), config.supportedLanguages[4]);
    // Only a difference is asked for, so the test holds whatever the translation's wording is. It
    // also shows that the open window's texts change without opening it again.
    EXPECT_NE(Find("SettingsModal/Body/TitleBar/Title")->GetComponent<Engine::UIText>()->text(), englishTitle);
}

TEST_F(SettingsWindow, LinkOpensItsAddressAndNothingWithoutOne) {
    auto* link = Engine::GameObject::Create("Link")->AddComponent<ZelmoraLink>();
    // A new link has no address yet: it must answer false and leave the device alone, and answer
    // true only once there is something to open.
    EXPECT_FALSE(link->OpenLink());
    EXPECT_EQ(Engine::Device::LastOpenedURL(), "");
    link->link = "https://example.org/page/";
    EXPECT_TRUE(link->OpenLink());
    EXPECT_EQ(Engine::Device::LastOpenedURL(), "https://example.org/page/");
}

}  // namespace
}  // namespace Zelmora::Game
