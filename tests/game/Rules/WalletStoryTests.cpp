// The wallet's stories: coins earned count towards Coin_Magnet, gems spent towards Gem_Spender
// (counted, and saved when it completes, while the gems are still there), keys towards nothing, and
// every coin or gem change is heard with its old and new balance.
#include "game/Scripts/Rules/Wallet.h"
#include "tests/game/Rules/RulesStory.h"

#include <limits>

namespace Zelmora::Game {
namespace {

// Each story sets balances or achievement progress on the new profile, calls the wallet, and
// compares the profile with the changes the listener heard. The wallet writes straight into the
// fixture's profile, so separate Wallet objects in one story carry on from the same balances.
// Order matters for spending: the achievement counts first and the balance drops after, which the
// gems recorded with each save make visible.
TEST_F(RulesStory, CoinsEarnedCompleteCoinMagnetAtItsGoal) {
    // Progress starts at 6 of 10, so the 40 coins would take it to 46; it has to stop at 10 and
    // unlock once.
    Achievement(AchievementType::Coin_Magnet).progress = kGoal - 4;

    Wallet(profile, catalogue, listener).AddZelmorasBasic(40);

    EXPECT_EQ(profile.zelmorasBasic, 390);
    EXPECT_EQ(heard.coins, (std::vector<std::pair<int, int>>{{350, 390}}));
    EXPECT_EQ(Achievement(AchievementType::Coin_Magnet).progress, kGoal);
    EXPECT_TRUE(Achievement(AchievementType::Coin_Magnet).unlocked);
    EXPECT_EQ(heard.completed, (std::vector<AchievementType>{AchievementType::Coin_Magnet}));
    EXPECT_EQ(heard.saves.size(), 1u);

    // 390 less 400 leaves -10, since the wallet subtracts without asking whether the player can
    // afford it.
    Wallet(profile, catalogue, listener).RemoveZelmorasBasic(400);
    EXPECT_EQ(profile.zelmorasBasic, -10) << "the shop checks the balance, not the wallet";
    EXPECT_EQ(heard.coins.back(), std::pair(390, -10));
    EXPECT_EQ(heard.saves.size(), 1u) << "removing coins counts towards nothing and saves nothing";
}

TEST_F(RulesStory, GemsSpentCountBeforeTheyLeaveTheProfile) {
    Achievement(AchievementType::Gem_Spender).progress = kGoal - 2;

    // The 12 gems take Gem_Spender from 8 past its goal of 10. The listener notes the gems held at
    // the moment of the save, so 25 there, and not 13, proves that the unlock came before the
    // subtraction.
    Wallet(profile, catalogue, listener).RemoveZelmorasPremium(12);

    EXPECT_EQ(profile.zelmorasPremium, 13);
    EXPECT_EQ(heard.gems, (std::vector<std::pair<int, int>>{{25, 13}}));
    EXPECT_TRUE(Achievement(AchievementType::Gem_Spender).unlocked);
    EXPECT_EQ(heard.saves, (std::vector<std::pair<int, bool>>{{25, false}})) << "the unlock saves the gems still held";

    Wallet(profile, catalogue, listener).AddZelmorasPremium(7);
    EXPECT_EQ(profile.zelmorasPremium, 20);
    EXPECT_EQ(heard.gems.back(), std::pair(13, 20));
    EXPECT_EQ(Achievement(AchievementType::Coin_Magnet).progress, 0) << "gems earned count towards nothing";
}

TEST_F(RulesStory, KeysChangeOnlyTheKeys) {
    Wallet(profile, catalogue, listener).AddKeys(3);
    Wallet(profile, catalogue, listener).RemoveKeys(1);

    EXPECT_EQ(profile.keys, 2);
    EXPECT_EQ(profile.zelmorasBasic, 350);
    EXPECT_TRUE(heard.coins.empty() && heard.gems.empty() && heard.completed.empty() && heard.saves.empty());
}

TEST_F(RulesStory, EveryBalanceAndStockStopsAtTheTop) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // There is room for 50 more coins and 100 are added, so the sum has to stop at the top instead
    // of overflowing. The change that is heard carries the balance actually reached.
    profile.zelmorasBasic = kTop - 50;
    profile.zelmorasPremium = kTop;
    profile.keys = kTop;
    // Index 2 is the stock that SpeedBooster adds to below; it is already full, so one more must
    // leave it alone.
    profile.boosters[2].ownedTotal = kTop;

    Wallet wallet(profile, catalogue, listener);
    wallet.AddZelmorasBasic(100);
    wallet.AddZelmorasPremium(1);
    wallet.AddKeys(1);
    wallet.AddBoosterStock(BoosterType::SpeedBooster, 1);
    // Random names no stock of its own, so adding to it must not reach any entry; the four other
    // stocks are checked for 0 below.
    wallet.AddBoosterStock(BoosterType::Random, 1);

    EXPECT_EQ(profile.zelmorasBasic, kTop);
    EXPECT_EQ(heard.coins.back(), std::pair(kTop - 50, kTop));
    EXPECT_EQ(profile.zelmorasPremium, kTop);
    EXPECT_EQ(profile.keys, kTop);
    EXPECT_EQ(profile.boosters[2].ownedTotal, kTop);
    for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_EQ(profile.boosters[i].ownedTotal, 0) << "Random is no kind of booster";

    // One above the lowest int, taking away 5 has room for a single step, so the keys stop at the
    // minimum instead of wrapping to a large positive number.
    profile.keys = std::numeric_limits<int>::min() + 1;
    wallet.RemoveKeys(5);
    EXPECT_EQ(profile.keys, std::numeric_limits<int>::min()) << "removing stops at the bottom too";
}

}  // namespace
}  // namespace Zelmora::Game
