/*
 * Drives the language picker by opening it and tapping its elements, then checks what it shows,
 * what is stored and who is told. Choosing an entry and applying it are separate steps: a tap
 * moves the highlight, closing drops the choice, and saving hands it to the localisation manager,
 * which stores it, rewrites the bound texts and raises LanguageChanged. The fixture counts those
 * announcements and the refreshes of the settings window, so a test can tell a choice that was
 * applied from one that was abandoned. The picker has to be opened before an element is tapped.
 */
#include "LocalizationWorld.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Cells/LocaleSlot.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/LanguageSelector.h"
#include "tests/engine/ui/UITestWorld.h"
#include "tests/framework/Localization/LanguageIndices.h"

namespace Zelmora::Game {
namespace {

using Engine::LocalPreferences;

using namespace LocalizationTesting;
constexpr const char* kPicker = "Canvas/LanguageSelector/Panel/";

// The picker on a headless 1920 x 1080 interface, over a hub with the shipped catalogue, a
// localisation manager restored from an empty player folder, and a stand-in settings window
// that counts its refreshes.
class LanguagePicker : public Engine::UITestWorld, public LocalizationWorld {
protected:
    // The order matters: the picker is built last because it needs the canvas, the restored
    // manager and the hub's configuration.
    void SetUp() override {
        UITestWorld::SetUp();
        StartWorld();
        auto catalogue = CatalogueLoader::Load();
        ASSERT_TRUE(catalogue);
        hub = &ZelmoraManager::Create(*catalogue.config);
        Restore(manager);
        selector = LanguageSelector::Create(&canvas->transform(), &manager, hub->gameConfig);
        selector->settings = [this] { ++settingsRefreshes; };
        listening = LocalizationManager::LanguageChanged.Subscribe([this] { ++languageChanges; });
        // Drops sounds counted during the set-up, so the tests count clicks from zero.
        hub->Audio->ClearCounts();
    }
    void TearDown() override {
        // The handler writes to this fixture, so it is cancelled before the rest is taken down.
        listening.Cancel();
        UITestWorld::TearDown();
        ZelmoraManager::Destroy();
        StopWorld();
    }

    void Open() {
        selector->gameObject().SetActive(true);
        Frame();
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so later expectations
    // still run and may fail as a consequence.
    void Tap(const std::string& element) {
        ASSERT_TRUE(events->Tap(kPicker + element)) << element;
        Frame();
    }
    // The entries shown highlighted, by the colour of their backgrounds; the ring and the tick
    // show on those and no others.
    std::vector<int> Highlighted() const {
        // Returning the whole list lets a test catch two highlighted entries as well as a wrong
        // one.
        std::vector<int> found;
        for (size_t i = 0; i < selector->localeSlots.size(); ++i) {
            const auto& slot = selector->localeSlots[i];
            const Engine::Color expected =
                slot->isHighlighted() ? hub->gameConfig.languageSelectedColor : hub->gameConfig.languageDefaultColor;
            EXPECT_EQ(slot->slotImage->color, expected) << "entry " << i;
            EXPECT_EQ(slot->ring->gameObject().activeSelf(), slot->isHighlighted()) << "entry " << i;
            EXPECT_EQ(slot->tick->gameObject().activeSelf(), slot->isHighlighted()) << "entry " << i;
            if (slot->isHighlighted()) found.push_back(static_cast<int>(i));
        }
        return found;
    }
    std::string TextOf(const std::string& element) const {
        auto* found = selector->transform().Find("Panel/" + element);
        auto* text = found ? found->gameObject().GetComponent<Engine::UIText>() : nullptr;
        return text ? text->text() : "<none>";
    }
    int ClickSounds() const { return hub->Audio->PlayCount(SoundType::ButtonUI); }

    ZelmoraManager* hub = nullptr;
    LocalizationManager manager;
    LanguageSelector* selector = nullptr;
    Engine::Subscription listening;
    int settingsRefreshes = 0;
    int languageChanges = 0;
};

TEST_F(LanguagePicker, ListsEveryLanguageWithItsFlagAndName) {
    ASSERT_EQ(selector->localeSlots.size(), hub->gameConfig.supportedLanguages.size());
    for (size_t i = 0; i < selector->localeSlots.size(); ++i) {
        EXPECT_EQ(selector->localeSlots[i]->nameText->text(), "<b>" + hub->gameConfig.supportedLanguages[i] + "</b>");
        // Flags are named by position: entry 4 shows "icon/flag/4". Reordering the supported
        // languages therefore needs the flag sprites reordered too.
        EXPECT_EQ(selector->localeSlots[i]->flagImage->spriteName(), "icon/flag/" + std::to_string(i));
    }
}

TEST_F(LanguagePicker, OpensOnTheCurrentLanguageWithAClick) {
    // Changed while the picker is closed, so the highlight has to be read from the manager on
    // opening.
    manager.SetLanguage(kItalian);
    languageChanges = 0;
    Open();
    EXPECT_EQ(selector->SelectedLanguage, kItalian);
    EXPECT_EQ(Highlighted(), std::vector<int>{kItalian});
    EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(LanguagePicker, TappingAnEntryOnlyMovesTheHighlight) {
    Open();
    Tap("LocaleSlot4");
    EXPECT_EQ(Highlighted(), std::vector<int>{kSlovak});
    EXPECT_EQ(selector->SelectedLanguage, kSlovak);
    // One click for opening the picker and one for tapping the entry.
    EXPECT_EQ(ClickSounds(), 2);

    Tap("CloseButton");
    EXPECT_FALSE(selector->gameObject().activeSelf());
    EXPECT_EQ(manager.selectedLanguage, 0);
    // The key is absent, not merely zero: neither restoring the default language nor abandoning a
    // choice writes the preference.
    EXPECT_FALSE(LocalPreferences::HasKey(LocalizationManager::kLanguagePreference));
    EXPECT_EQ(languageChanges, 0);
    EXPECT_EQ(settingsRefreshes, 0);

    // Opened again, it shows the language in use, not the abandoned choice.
    Open();
    EXPECT_EQ(Highlighted(), std::vector<int>{0});
}

TEST_F(LanguagePicker, SavingSwitchesEveryBoundTextAtOnceAndAnnouncesItOnce) {
    Open();
    EXPECT_EQ(TextOf("TitleBar/Title"), "<b>Language</b>");
    Tap("LocaleSlot4");
    Tap("SaveButton");

    EXPECT_EQ(manager.selectedLanguage, kSlovak);
    EXPECT_EQ(LocalPreferences::GetInt(LocalizationManager::kLanguagePreference), kSlovak);
    EXPECT_EQ(languageChanges, 1);
    EXPECT_EQ(settingsRefreshes, 1);
    EXPECT_FALSE(selector->gameObject().activeSelf());
    // Read after the picker has closed, so bound texts are rewritten even while their window is
    // inactive.
    EXPECT_EQ(TextOf("TitleBar/Title"), "<b>Jazyk</b>");
    EXPECT_EQ(TextOf("SaveButton/Label"), "<b>Uložiť</b>");

    Open();
    EXPECT_EQ(Highlighted(), std::vector<int>{kSlovak});
}

}  // namespace
}  // namespace Zelmora::Game
