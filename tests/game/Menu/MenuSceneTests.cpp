// The menu as a player meets it: PLAY opens the choice of modes with the keys shown; the two
// collection modes take a key or show the not-enough-keys window, the other three start without
// touching the keys; a second tap while the curtain closes takes nothing more; the profile
// button does nothing while a window is open; the player's card and the profile window show the
// profile's figures.
#include "MenuWorld.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "game/Scripts/Modals/ProfileModal.h"
#include "game/Scripts/Panels/ModeSelectionPanel.h"
#include "game/Scripts/Panels/UserDataPanel.h"

namespace Zelmora::Game {
namespace {

// Objects are found by their slash-separated names from the canvas down, so renaming one in the
// scene breaks the lookups built on this path.
const std::string kPanel = "MenuCanvas/ModeSelectionPanel";

// The button's name comes from the panel's own function, so the test follows the panel when a
// mode's button is named differently.
std::string CardPath(GameModeType mode) { return kPanel + "/Body/" + ModeSelectionPanel::ButtonName(mode); }

// One attempt to start a mode with a given key balance. In the rows where starts is false the
// balance stays as it was, and the window is expected in place of the start.
struct StartCase {
    const char* name;
    GameModeType mode;
    int keys;
    bool starts;
    int keysAfter;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

// MenuWorld already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class MenuStart : public MenuWorld, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuStart, KeyModesTakeOneKeyOrShowTheWindowAndTheOthersLeaveKeysAlone) {
    const StartCase& c = GetParam();
    hub->Data->keys = c.keys;
    // Something other than the mode under test, to see whether the choice was stored.
    const GameModeType before = c.mode == GameModeType::QuickMode ? GameModeType::EndlessMode : GameModeType::QuickMode;
    hub->Data->selectedGameMode = before;
    ASSERT_TRUE(LoadMenu());

    ASSERT_TRUE(Tap("MenuCanvas/Menu/PlayButton"));
    // Twenty frames let the choice of modes open before one of its cards is tapped.
    driver->RunFrames(20);
    ASSERT_TRUE(Tap(CardPath(c.mode)));
    // The wait ends early once the window shows. When a mode starts it runs its full 60 frames, so
    // a window that came up late would still be caught.
    const bool window = WindowAppears("NotEnoughKeysModal");

    EXPECT_EQ(hub->Data->keys, c.keysAfter);
    EXPECT_EQ(window, !c.starts);
    // Comparing with a one-entry list checks two things at once: the curtain was asked for exactly
    // once, and the label already held the reduced balance. The recorder drops the callback it is
    // given, so the match itself is not entered.
    if (c.starts) {
        // The counter already read the new balance when the curtain began to close.
        EXPECT_EQ(keyLabelAtTransition, std::vector<std::string>{std::to_string(c.keysAfter)});
        EXPECT_EQ(hub->Data->selectedGameMode, c.mode);
    } else {
        // A refused start must leave no trace: no curtain, and the mode chosen earlier still
        // stored.
        EXPECT_TRUE(keyLabelAtTransition.empty());
        EXPECT_EQ(hub->Data->selectedGameMode, before);
    }
}

// Zero, a single key and a negative balance surround the limit. With 1 key the mode starts and
// leaves 0, while -1 must be refused just as 0 is, which a test for exactly zero would miss.
INSTANTIATE_TEST_SUITE_P(
    Modes, MenuStart,
    ::testing::Values(StartCase{"GemsHuntWithoutKeys", GameModeType::GemsHunt, 0, false, 0},
                      StartCase{"GoldRushWithoutKeys", GameModeType::GoldRush, 0, false, 0},
                      StartCase{"GoldRushWithADebtOfKeys", GameModeType::GoldRush, -1, false, -1},
                      StartCase{"GemsHuntWithTheLastKey", GameModeType::GemsHunt, 1, true, 0},
                      StartCase{"GoldRushWithTheLastKey", GameModeType::GoldRush, 1, true, 0},
                      StartCase{"QuickModeWithoutKeys", GameModeType::QuickMode, 0, true, 0},
                      StartCase{"EndlessModeKeepsKeys", GameModeType::EndlessMode, 2, true, 2},
                      StartCase{"BattleRoyaleKeepsKeys", GameModeType::BattleRoyale, 3, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWorld, ASecondTapWhileTheCurtainClosesTakesNoSecondKey) {
    // Two keys are needed here: with only one, the second start would be refused for lack of keys
    // and the test would prove nothing about the closing curtain.
    hub->Data->keys = 2;
    MenuScene* menu = LoadMenu();
    ASSERT_TRUE(menu);
    menu->StartGame(static_cast<int>(GameModeType::GemsHunt));
    driver->RunFrames(5);
    // The method is called directly, so the second start reaches the menu whatever the buttons do
    // by then. A balance of 1, not 0, shows that it was ignored.
    menu->StartGame(static_cast<int>(GameModeType::GemsHunt));
    EXPECT_EQ(hub->Data->keys, 1);
    EXPECT_EQ(keyLabelAtTransition.size(), 1u);
}

TEST_F(MenuWorld, TheModeChoiceShowsTheKeyCounterOnlyWhileItIsOpen) {
    ASSERT_TRUE(LoadMenu());
    ASSERT_TRUE(Tap("MenuCanvas/Menu/PlayButton"));
    driver->RunFrames(20);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(hub->topBar->keyGroup->gameObject().activeSelf());
    // The group fades in, so the check accepts nearly full opacity instead of exactly 1.
    EXPECT_GT(hub->topBar->keyGroup->alpha, 0.9f);
    ASSERT_TRUE(Tap(kPanel + "/Body/CloseButton"));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_FALSE(hub->topBar->keyGroup->gameObject().activeSelf());
}

TEST_F(MenuWorld, TheProfileOpensOnlyWhenNoWindowIsOpen) {
    MenuScene* menu = LoadMenu();
    ASSERT_TRUE(menu);
    hub->Content->ShowNotEnoughKeys(false);
    ASSERT_TRUE(WindowAppears("NotEnoughKeysModal"));
    menu->OpenProfile();
    // This uses up the full 60 frames, so a profile window that opens with a delay would also fail
    // the test.
    EXPECT_FALSE(WindowAppears("ProfileModal"));

    // Every window under the window canvas is closed, and the time run afterwards lets the closing
    // finish. Without that the tap below could still meet an open window and be ignored.
    for (BaseModal* window : hub->Content->canvasTransform()->gameObject().GetComponentsInChildren<BaseModal>())
        window->ForceCloseModal();
    driver->RunSeconds(0.3f);
    ASSERT_TRUE(Tap("MenuCanvas/Menu/UserDataPanel/ProfileButton"));
    EXPECT_TRUE(WindowAppears("ProfileModal"));
}

// An account's level and experience with the text and bar they should give; fill is the experience
// divided by the level's requirement.
struct CardCase {
    int level;
    int experience;
    const char* text;
    float fill;
};

class PlayerCard : public MenuWorld, public ::testing::WithParamInterface<CardCase> {};

TEST_P(PlayerCard, ShowsNameLevelAndExperienceAgainstTheLevelsRequirement) {
    // The profile is filled before the menu loads because the test asks for no refresh afterwards.
    hub->Data->playerName = "Wiggler";
    hub->Data->accountLevel = GetParam().level;
    hub->Data->accountExperience = GetParam().experience;
    MenuScene* menu = LoadMenu();
    ASSERT_TRUE(menu);
    const std::string card = "MenuCanvas/Menu/UserDataPanel/";
    EXPECT_EQ(Text(card + "Name"), "Wiggler");
    EXPECT_EQ(Text(card + "Level"), std::to_string(GetParam().level));
    EXPECT_EQ(Text(card + "Experience"), GetParam().text);
    EXPECT_NEAR(menu->userDataPanel->experienceBarSlider->fillAmount, GetParam().fill, 1e-4f);
}

// The requirement grows with the level: 277 at level 1, 358 at level 2 and 1107 at level 10. The
// last row has exactly the required experience and must show a full bar at the same level, so
// showing the card does not raise the level.
INSTANTIATE_TEST_SUITE_P(Levels, PlayerCard,
                         ::testing::Values(CardCase{1, 0, "0 / 277", 0.0f}, CardCase{1, 138, "138 / 277", 138.0f / 277.0f},
                                           CardCase{2, 357, "357 / 358", 357.0f / 358.0f},
                                           CardCase{10, 1107, "1107 / 1107", 1.0f}));

TEST_F(MenuWorld, TheProfileWindowShowsEveryTotal) {
    SeasonedProfile();
    ASSERT_TRUE(LoadMenu());
    auto opening = hub->Content->ShowProfileModal();
    // The window opens asynchronously, so its result is read only after the operation completes,
    // with at most 10 frames allowed for it.
    driver->RunUntil([&] { return opening.IsCompleted(); }, 10);
    ProfileModal* window = opening.Result();
    ASSERT_TRUE(window);

    // The figures in the seasoned profile all differ from one another, so a label bound to the
    // wrong total shows up as a wrong text.
    const std::vector<std::pair<Engine::UIText*, std::string>> shown = {
        {window->playerName, "Wiggler"},       {window->levelValue, "3"},
        {window->playerExperience, "100 / 443"}, {window->totalKills, "41"},
        {window->profileTotalGames, "12"},     {window->profileBestScore, "2380"},
        {window->profileFoodCollected, "5120"}, {window->winsText, "2"},
        {window->top3Text, "5"},               {window->top10Text, "9"},
        {window->profileTotalPlaytime, "01:02:05"}};
    for (const auto& [label, text] : shown) {
        // A label that was not wired stops the test here, before it is dereferenced.
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), text);
    }
    EXPECT_NEAR(window->experienceBarSlider->fillAmount, 100.0f / 443.0f, 1e-4f);
}

// 3725 seconds are one hour, two minutes and five seconds. 360000 seconds are 100 hours, which
// must neither be cut to two digits nor turned into days, and a negative time reads as zero.
TEST(ProfilePlaytime, ShowsHoursMinutesAndSecondsInTwoDigitsAtLeast) {
    const std::pair<int, const char*> cases[] = {
        {3725, "01:02:05"}, {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}, {-30, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ProfileModal::FormatPlaytime(seconds), text) << seconds;
}

}  // namespace
}  // namespace Zelmora::Game
