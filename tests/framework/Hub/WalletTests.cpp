// The wallet and unlocks on a bare hub with a small catalogue: grants that never repeat, draws
// that skip the starting and special worms, sold-out counts, the price colour at its edges, a
// balance allowed below zero, and the top bar counting from one balance to the next.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/TopBar.h"
#include "tests/support/SmallCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace Zelmora::Game {
namespace {

// Set by the test itself, so the price checks compare against a known value that differs from the
// white of an affordable price.
constexpr Engine::Color kShort = Engine::Color::Hex(0xFF3344);

GameConfig SmallCatalogue() {
    GameConfig c = Testing::CollectionCatalogue();
    c.insufficientFundsColor = kShort;
    return c;
}

// Creates a fresh hub for each test and destroys it afterwards, so unlocks and balances do not
// carry over from one test to the next. The hub pointer is good only between SetUp and TearDown.
class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        hub = &ZelmoraManager::Create(SmallCatalogue());
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        Engine::Random::InitState(7);
    }
    void TearDown() override { ZelmoraManager::Destroy(); }
    ZelmoraManager* hub = nullptr;
};

TEST_F(WalletTest, GrantingAnOwnedItemChangesNothing) {
    hub->AddWorm("blue");
    hub->AddWorm("blue");
    hub->AddFood("apple");
    hub->AddFood("apple");
    hub->AddBackground("night");
    hub->AddBackground("night");
    EXPECT_EQ(hub->Data->unlockedWorms, (std::vector<std::string>{"blue"}));
    EXPECT_EQ(hub->Data->unlockedFood, (std::vector<std::string>{"apple"}));
    EXPECT_EQ(hub->Data->unlockedBackgrounds, (std::vector<std::string>{"night"}));
    EXPECT_TRUE(hub->IsWormUnlocked("blue"));
    EXPECT_FALSE(hub->IsWormUnlocked("gold"));
}

// The loop ends when UnlockRandomWorm returns an empty result. Inserting into a set reports false
// for an id it already holds, so a worm granted twice fails at the draw that repeats it.
TEST_F(WalletTest, RandomWormsAreNeverTheStarterOrSpecialAndNeverTwice) {
    std::set<std::string> granted;
    while (auto worm = hub->UnlockRandomWorm()) EXPECT_TRUE(granted.insert(worm->pseudoID).second) << worm->pseudoID;
    // Comparing sets leaves the order of the draws free; only the outcome is fixed.
    EXPECT_EQ(granted, (std::set<std::string>{"blue", "gold", "stripes"}));
    // The special worm is still locked, yet nothing is left to give away.
    EXPECT_FALSE(hub->IsWormUnlocked("royal"));
    // With no candidate left the index is -1, so a caller must check it before using it to look up
    // a worm.
    EXPECT_EQ(hub->GetRandomLockedWormSkin(), -1);
    // The discount has no worm to point at now, so generating one must leave the old index as it
    // was.
    const int before = hub->Data->wormDiscountIndex;
    hub->GenerateWormDiscount();
    EXPECT_EQ(hub->Data->wormDiscountIndex, before);
}

TEST_F(WalletTest, RandomFoodsCoverEveryFoodOnceThenSoldOut) {
    // The catalogue holds three foods. Unlike worms, no food is held back from the draw, so three
    // grants empty the pool and the sold-out check flips from false to true.
    std::set<std::string> granted;
    EXPECT_FALSE(hub->IsFoodSoldOut());
    while (auto food = hub->UnlockRandomFood()) EXPECT_TRUE(granted.insert(food->pseudoID).second);
    EXPECT_EQ(granted.size(), 3u);
    EXPECT_TRUE(hub->IsFoodSoldOut());
    EXPECT_EQ(hub->GetRandomLockedFoodSkin(), -1);
}

TEST_F(WalletTest, WormsAreSoldOutCountingSpecialOnesTowardsTheTotal) {
    // Five worms, one special: four owned worms are the whole sellable range.
    hub->Data->unlockedWorms = {"starter", "royal", "blue"};
    EXPECT_FALSE(hub->WormsSoldOut());
    // Five worms less one special make a threshold of four. The owned list is counted whole, with
    // "starter" and "royal" in it, so four entries reach the threshold while "stripes" is still
    // locked.
    hub->Data->unlockedWorms = {"starter", "royal", "blue", "gold"};
    EXPECT_TRUE(hub->WormsSoldOut()) << "one sellable worm left, but the special one counts";
}

// Both balances are given in each case, so a price checked against the wrong currency shows up as
// a wrong colour.
struct PriceCase {
    int price;
    CurrencyType currency;
    int coins;
    int gems;
    bool short_;
};

// Joins the wallet fixture with a parameter, so SetUp runs again for each case and the balances
// start afresh.
class PriceColourTest : public WalletTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceColourTest, ShortOnlyWhenTheBalanceIsBelowAPriceAboveZero) {
    const PriceCase& c = GetParam();
    hub->Data->zelmorasBasic = c.coins;
    hub->Data->zelmorasPremium = c.gems;
    const Engine::Color colour = Helper::ValidatePrice(c.price, c.currency);
    EXPECT_EQ(colour, c.short_ ? kShort : Engine::Color::White());
}

// A balance equal to the price is enough: 100 coins pay 100, while 99 do not, even beside 500
// gems. The same holds the other way round for 19 gems and 500 coins. A price in ADS stays white
// with both balances at zero.
INSTANTIATE_TEST_SUITE_P(Edges, PriceColourTest,
                         ::testing::Values(PriceCase{0, CurrencyType::GEMS, 0, 0, false},
                                           PriceCase{100, CurrencyType::COINS, 100, 0, false},
                                           PriceCase{100, CurrencyType::COINS, 99, 500, true},
                                           PriceCase{20, CurrencyType::GEMS, 500, 19, true},
                                           PriceCase{20, CurrencyType::GEMS, 0, 20, false},
                                           PriceCase{50, CurrencyType::ADS, 0, 0, false}));

TEST_F(WalletTest, RemovingMoreThanTheBalanceGoesBelowZeroAndEachChangeIsAnnounced) {
    int coinEvents = 0, gemEvents = 0;
    auto a = TopBar::ZelmorasBasicChanged.Subscribe([&] { ++coinEvents; });
    auto b = TopBar::ZelmorasPremiumChanged.Subscribe([&] { ++gemEvents; });
    // Writing the field directly announces nothing. The one coin event expected below comes from
    // RemoveZelmorasBasic, which takes 30 down to 30 - 50 = -20 without stopping at zero.
    hub->Data->zelmorasBasic = 30;
    hub->RemoveZelmorasBasic(50);
    EXPECT_EQ(hub->Data->zelmorasBasic, -20);
    hub->AddZelmorasPremium(5);
    hub->RemoveZelmorasPremium(2);
    EXPECT_EQ(hub->Data->zelmorasPremium, 3);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(gemEvents, 2);
    hub->Data->keys = 1;
    hub->RemoveKeys(1);
    hub->AddKeys(3);
    EXPECT_EQ(hub->Data->keys, 3);
}

TEST_F(WalletTest, ClearFinishedSequencesKeepsTheLiveOnesInOrder) {
    Engine::HeadlessDriver driver(false);
    Engine::Sequence done = Engine::Sequence::Create().AppendInterval(0.05f);
    Engine::Sequence first = Engine::Sequence::Create().AppendInterval(5.0f);
    Engine::Sequence second = Engine::Sequence::Create().AppendInterval(5.0f);
    // The finished sequence stands between the two live ones, so removing it has to close the gap
    // without swapping them.
    ZelmoraManager::runningNotificationSequences = {first, done, second};
    // Ten frames at 60 per second are about 0.17 s: past the 0.05 s interval and far short of the
    // 5 s ones.
    driver.RunFrames(10);
    ZelmoraManager::ClearFinishedSequences();
    ASSERT_EQ(ZelmoraManager::runningNotificationSequences.size(), 2u);
    EXPECT_TRUE(ZelmoraManager::runningNotificationSequences[0] == first);
    EXPECT_TRUE(ZelmoraManager::runningNotificationSequences[1] == second);
    // The list is static and outlives the hub, so it is emptied here to keep these sequences out
    // of later tests.
    ZelmoraManager::runningNotificationSequences.clear();
}

TEST_F(WalletTest, TheTopBarCountsToTheNewBalanceAndTwoGainsAddUp) {
    Engine::HeadlessDriver driver(false);
    hub->topBar = Engine::HandleOf(TopBar::Build());
    hub->topBar->SetActive(true);
    hub->Data->zelmorasBasic = 100;
    // Shows 100 before the gain, so the count has a known starting point.
    hub->topBar->UpdateTexts();
    hub->AddZelmorasBasic(60);
    std::vector<int> shown;
    for (int i = 0; i < 40; ++i) {
        driver.RunFrames(1);
        shown.push_back(std::stoi(hub->topBar->zelmorasBasicValue->text()));
    }
    // Counting up in whole numbers, never past the target, ending on it once 0.45 s have passed.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Linear: 14 frames of 27 are about half the way.
    EXPECT_NEAR(shown[13], 100 + 60 * 14 / 27, 2);
    // The entry at index i is read after i + 1 frames. With 0.45 s the index is 27 + 1 = 28, the
    // 29th frame, which leaves room for the count's last step.
    EXPECT_EQ(shown[static_cast<size_t>(TopBar::kCountSeconds * 60.0f) + 1], 160);

    // The second gain arrives before a frame has run, so two counts overlap on one label: one
    // towards 170, the other towards 175.
    hub->AddZelmorasBasic(10);
    hub->AddZelmorasBasic(5);
    driver.RunFrames(40);
    EXPECT_EQ(hub->Data->zelmorasBasic, 175);
    // Both counts end in the same frame; the later one, which ends on the sum, writes last.
    EXPECT_EQ(hub->topBar->zelmorasBasicValue->text(), "175");
}

}  // namespace
}  // namespace Zelmora::Game
