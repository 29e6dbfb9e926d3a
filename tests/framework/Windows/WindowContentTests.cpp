/*
 * Checks what each window shows and what its buttons do, from the texts and pictures set at
 * opening to the action run on confirming. A case opens a window through the manager, waits for it
 * with Opened and then presses buttons by their path in the scene. IsClaimingReward is shared
 * between the windows and their callers, and the tests fix when it drops in relation to the
 * action. Several windows reach the rest of the game through static hooks, which the tests replace
 * with counters and switches.
 */
#include "WindowWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "game/Scripts/Configs/FoodConfig.h"
#include "game/Scripts/Configs/WormConfig.h"
#include "game/Scripts/Modals/GlobalConfirmationModal.h"
#include "game/Scripts/Modals/RewardConfirmModal.h"
#include "game/Scripts/Scenes/MissionScene.h"

#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

using WindowsTest = WindowWorld;

// --- the global confirmation --------------------------------------------------------------------

TEST_F(WindowsTest, ConfirmingAPurchaseClearsTheClaimFlagBeforeThePurchaseRunsAndOnlyOnce) {
    content->IsClaimingReward = true;
    // The purchase records the flag as it finds it, so a single entry of false proves two things
    // at once: the flag was already down, and the action ran once.
    std::vector<bool> flagWhenPurchased;
    auto opening = content->ShowGlobalConfirmationModal("icon/coins", "{0} <sprite=2>", 500, "CoinPurchase",
                                                        [&] { flagWhenPurchased.push_back(content->IsClaimingReward); });
    GlobalConfirmationModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(content->IsClaimingReward);
    EXPECT_EQ(window->descriptionText->text(), "Buy 500 coins?");
    EXPECT_EQ(window->itemImage->spriteName(), "icon/coins");
    // The sprite tag is markup for the label, so it has to come through the formatting of the
    // price unchanged.
    EXPECT_NE(window->priceValue->text().find("<sprite=2>"), std::string::npos);

    Seconds(0.3f);
    ASSERT_TRUE(TapPath("GlobalConfirmationModal/Body/ConfirmButton"));
    // A second tap while the window fades must not buy twice.
    TapPath("GlobalConfirmationModal/Body/ConfirmButton");
    // The tap before this may no longer reach the button, which is why its result is not checked.
    // Calling the handler directly makes sure that a second confirmation does arrive and is
    // ignored.
    window->ConfirmPurchase();
    ASSERT_EQ(flagWhenPurchased, std::vector<bool>{false});
    Seconds(0.3f);
    EXPECT_EQ(Find("GlobalConfirmationModal"), nullptr);
    EXPECT_FALSE(content->IsModalOpened);
}

// Both ways out have to leave the same state behind: flag down, window gone, nothing bought.
// Otherwise a player who declined would still count as claiming.
TEST_F(WindowsTest, DecliningAPurchaseClearsTheClaimFlagWithoutBuying) {
    for (const bool byBackground : {false, true}) {
        SCOPED_TRACE(byBackground ? "background" : "close button");
        content->IsClaimingReward = true;
        int purchases = 0;
        auto opening = content->ShowGlobalConfirmationModal("icon/gems", "100", 1, "FoodPurchase", [&] { ++purchases; });
        ASSERT_NE(Opened(opening), nullptr);
        // Longer than the half-second guard, within which the background tap would be ignored.
        Seconds(0.6f);
        if (byBackground) TapBackground();
        else ASSERT_TRUE(TapPath("GlobalConfirmationModal/Body/CloseButton"));
        EXPECT_FALSE(content->IsClaimingReward);
        Seconds(0.3f);
        EXPECT_EQ(Find("GlobalConfirmationModal"), nullptr);
        EXPECT_EQ(purchases, 0);
    }
}

// --- the reward notice --------------------------------------------------------------------------

TEST_F(WindowsTest, TheItemFormShowsThePictureNameAndCountAndClaimingHandsTheRewardOver) {
    content->IsClaimingReward = true;
    // The audio manager is reached through a shared instance, so its counts are cleared for the
    // single reward sound below to belong to this window.
    ZelmoraManager::Ref->Audio->ClearCounts();
    int rewarded = 0;
    // The order is the reverse of a purchase: there the action finds the flag already cleared,
    // here it still finds it set. Code moved from one window to the other has to keep this
    // difference.
    auto opening = content->ShowRewardConfirm("icon/gems", "Gems", 5, [&] {
        ++rewarded;
        EXPECT_TRUE(content->IsClaimingReward) << "the reward is handed over before the flag drops";
    });
    RewardConfirmModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rewardCountText->text(), "5x");
    EXPECT_EQ(window->rewardNameText->text(), "Gems");
    // The item and worm forms share one window, so opening it has to show one of the picture and
    // the skin and hide the other.
    EXPECT_TRUE(window->rewardImage->gameObject().activeSelf());
    EXPECT_EQ(window->rewardImage->spriteName(), "icon/gems");
    EXPECT_FALSE(window->wormSkin->activeSelf());
    EXPECT_EQ(ZelmoraManager::Ref->Audio->PlayCount(SoundType::Reward), 1);

    Seconds(0.3f);
    ASSERT_TRUE(TapPath("RewardConfirmModal/Body/ClaimButton"));
    TapPath("RewardConfirmModal/Body/ClaimButton");
    // The result of the second tap is left unchecked, since a fading window may or may not take
    // it; what counts is that the reward is given once.
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(content->IsClaimingReward);
    Seconds(0.3f);
    EXPECT_EQ(Find("RewardConfirmModal"), nullptr);
}

TEST_F(WindowsTest, TheFoodFormNamesTheFoodAndShowsItsPreview) {
    FoodConfig food;
    food.displayName = "Candy";
    food.pseudoID = "candy";
    // A null action is allowed here, so confirming has to test for it before the call.
    auto opening = content->ShowRewardConfirm(food, nullptr);
    RewardConfirmModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    // The label is made from displayName with a word added, while the picture's path is made from
    // pseudoID. "Candy" gives "Candy Food", and "candy" gives "food/candy/preview".
    EXPECT_EQ(window->rewardNameText->text(), "Candy Food");
    EXPECT_EQ(window->rewardImage->spriteName(), "food/candy/preview");
    // Claiming without an action still closes and clears the flag.
    content->IsClaimingReward = true;
    window->ConfirmReward();
    EXPECT_FALSE(content->IsClaimingReward);
}

TEST_F(WindowsTest, TheWormFormDrawsTheSkinHeadAndBody) {
    WormConfig worm;
    worm.wormName = "Bandit";
    worm.pseudoID = "bandit";
    // Two colours make a body of two alternating pictures. Image i then uses picture i % 2, so
    // images 0, 1 and 2 show pictures 0, 1 and 0, as checked below.
    worm.bodySprite.palette = {Engine::Color::Hex(0xFF0000), Engine::Color::Hex(0x00FF00)};
    auto opening = content->ShowRewardConfirm(worm, [] {});
    RewardConfirmModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rewardNameText->text(), "Bandit");
    EXPECT_TRUE(window->wormSkin->activeSelf());
    EXPECT_FALSE(window->rewardImage->gameObject().activeSelf());
    EXPECT_EQ(window->wormHead->spriteName(), "worm/bandit/head/large");
    // Fatal, because the lines after it index into the list.
    ASSERT_EQ(window->wormBody.size(), static_cast<size_t>(RewardConfirmModal::kBodyImages));
    EXPECT_EQ(window->wormBody[0]->spriteName(), "worm/bandit/body/0/large");
    EXPECT_EQ(window->wormBody[1]->spriteName(), "worm/bandit/body/1/large");
    EXPECT_EQ(window->wormBody[2]->spriteName(), "worm/bandit/body/0/large");
}

// --- the network-error window -------------------------------------------------------------------

TEST_F(WindowsTest, TheReconnectLoopCountsDotsAndGivesUpAfterTheFourthFailure) {
    // The switch is static and outlives a window, so a test sets it before opening one and does
    // not rely on its earlier value.
    NetworkErrorModal::reachable = false;
    auto opening = content->ShowNetworkErrorModal();
    NetworkErrorModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TapPath("NetworkErrorModal/Body/ReconnectButton"));
    // Both buttons are hidden while the loop runs, which keeps a player from starting a second
    // loop beside it; they return once it has given up.
    EXPECT_FALSE(window->reconnectButton->activeSelf());
    EXPECT_FALSE(window->quitGameButton->activeSelf());

    // Notes a text only when it differs from the last one, since the same text can stay for
    // several frames. Starting with the text already shown gives the loop something to compare
    // with.
    std::vector<std::string> shown{window->reconnectText->text()};
    for (int i = 0; i < 120 && shown.back() != NetworkErrorModal::kFailedText; ++i) {
        Frames(1);
        if (window->reconnectText->text() != shown.back()) shown.push_back(window->reconnectText->text());
    }
    // The text starts without dots, then shows one, two and three and begins again at one, while
    // the attempt counter ends at 4. The failure text replaces the last of these.
    const std::vector<std::string> expected{"Trying to reconnect",  "Trying to reconnect .", "Trying to reconnect ..",
                                            "Trying to reconnect ...", "Trying to reconnect .",
                                            "Network connection failed."};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(window->reconnectAttempt, 4);
    EXPECT_TRUE(window->reconnectButton->activeSelf());
    EXPECT_TRUE(window->quitGameButton->activeSelf());
    EXPECT_NE(Find("NetworkErrorModal"), nullptr);
}

TEST_F(WindowsTest, AConnectionBackDuringTheLoopStartsTheHubOnceAndClosesTheWindow) {
    NetworkErrorModal::reachable = false;
    int starts = 0;
    NetworkErrorModal::startInitialize = [&] { ++starts; };
    auto opening = content->ShowNetworkErrorModal();
    NetworkErrorModal* window = Opened(opening);
    ASSERT_NE(window, nullptr);
    window->TryToReconnect();
    // Lets two attempts fail first, so that the success comes from inside a running loop and not
    // from its first look at the connection.
    driver->RunUntil([&] { return window->reconnectAttempt == 2; }, 60);
    NetworkErrorModal::reachable = true;
    Seconds(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Find("NetworkErrorModal"), nullptr);
    EXPECT_FALSE(content->IsModalOpened);

    // A retry after giving up starts counting again from the start.
    NetworkErrorModal::reachable = false;
    auto again = content->ShowNetworkErrorModal();
    NetworkErrorModal* second = Opened(again);
    ASSERT_NE(second, nullptr);
    second->TryToReconnect();
    Seconds(1.0f);
    ASSERT_EQ(second->reconnectAttempt, 4);
    second->TryToReconnect();
    // Read without a frame in between, so the retry itself has to put the counter back from 4 to 0
    // and remove the failure text.
    EXPECT_EQ(second->reconnectAttempt, 0);
    EXPECT_EQ(second->reconnectText->text(), "Trying to reconnect");
}

// --- the small notices --------------------------------------------------------------------------

TEST_F(WindowsTest, TheRoyalWormNoticeLeadsToTheAchievementsTab) {
    // The missions scene notes the tab it is asked to open on.
    std::vector<int> opened;
    // initCategory is static and is read while the scene is being built, so the button has to set
    // it before it asks for the scene.
    Engine::SceneManager::RegisterScene(ToString(SceneType::ZE_Mission), static_cast<int>(SceneType::ZE_Mission),
                                        [&](Engine::Scene&) { opened.push_back(MissionScene::initCategory); });
    auto opening = content->ShowRoyalWormModal();
    ASSERT_NE(Opened(opening), nullptr);
    Seconds(0.3f);
    ASSERT_TRUE(TapPath("RoyalWormModal/Body/AchievementsButton"));
    Seconds(0.1f);
    EXPECT_EQ(opened, std::vector<int>{MissionScene::kAchievementsTab});
    // The tab and the scene registrations are static and would carry over into later tests. The
    // registered builder also refers to the local list, so it has to be gone before this test
    // returns.
    MissionScene::initCategory = 0;
    Engine::SceneManager::Reset();
    Engine::SceneManager::ClearRegistrations();
    Seconds(0.3f);
    EXPECT_EQ(Find("RoyalWormModal"), nullptr);
}

TEST_F(WindowsTest, NotEnoughCurrencyNamesTheCurrencyAndLeadsToItsShop) {
    struct Case {
        CurrencyType currency;
        const char* title;
        const char* icon;
        // Tells which of the two shops is expected: true means one call for coins and none for
        // gems, false the other way round.
        bool coins;
    };
    for (const Case& c : {Case{CurrencyType::COINS, "Not enough coins", "icon/coins", true},
                          Case{CurrencyType::GEMS, "Not enough gems", "icon/gems", false}}) {
        SCOPED_TRACE(c.title);
        // Both hooks count, so a window that leads to the wrong shop fails just as one that leads
        // to none.
        int coinShop = 0, gemShop = 0;
        NotEnoughCurrenciesModal::buyMoreCoins = [&] { ++coinShop; };
        NotEnoughCurrenciesModal::buyMoreGems = [&] { ++gemShop; };
        auto opening = content->ShowNotEnoughCurrencies(c.currency);
        NotEnoughCurrenciesModal* window = Opened(opening);
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window->titleText->text().find(c.title), std::string::npos);
        EXPECT_EQ(window->resourceImage->spriteName(), c.icon);
        Seconds(0.3f);
        ASSERT_TRUE(TapPath("NotEnoughCurrenciesModal/Body/ConfirmButton"));
        EXPECT_EQ(coinShop, c.coins ? 1 : 0);
        EXPECT_EQ(gemShop, c.coins ? 0 : 1);
        Seconds(0.3f);
        EXPECT_EQ(Find("NotEnoughCurrenciesModal"), nullptr);
    }
}

TEST_F(WindowsTest, NotEnoughKeysRemembersWhereItWasOpenedAndLeadsToTheShop) {
    // The match comes first, so that a true left over from it would show up in the pass from the
    // menu, where the window has to hold false.
    for (const bool fromGame : {true, false}) {
        SCOPED_TRACE(fromGame ? "from a match" : "from the menu");
        int shops = 0;
        NotEnoughKeysModal::buyMoreKeys = [&] { ++shops; };
        auto opening = content->ShowNotEnoughKeys(fromGame);
        NotEnoughKeysModal* window = Opened(opening);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->fromGame, fromGame);
        Seconds(0.3f);
        ASSERT_TRUE(TapPath("NotEnoughKeysModal/Body/ShopButton"));
        // The shop opens once from either place; where the window came from is only something it
        // remembers.
        EXPECT_EQ(shops, 1);
        Seconds(0.3f);
        EXPECT_EQ(Find("NotEnoughKeysModal"), nullptr);
    }
}

}  // namespace
}  // namespace Zelmora::Game
