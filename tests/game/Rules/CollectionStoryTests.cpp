// The collection's stories: a grant counts once towards its collection achievement, the random
// draws give away every sellable worm and food exactly once and then answer nothing, and the
// day's discount keeps its worm when nothing is left to discount.
#include "game/Scripts/Rules/Collection.h"
#include "tests/game/Rules/RulesStory.h"

#include <set>
#include <string>

namespace Zelmora::Game {
namespace {

TEST_F(RulesStory, GrantsCountOnceTowardsTheirCollections) {
    Collection collection(profile, catalogue, listener);

    collection.AddWorm("blue");
    // The second grant of blue must change neither the owned list nor the counter, so Collector
    // stays at 2 instead of reaching 3.
    collection.AddWorm("blue");
    collection.AddFood("donut");
    collection.AddBackground("night");
    collection.AddBackground("day");

    EXPECT_EQ(profile.unlockedWorms, (std::vector<std::string>{"starter", "blue"}));
    EXPECT_EQ(Achievement(AchievementType::Collector).progress, 2) << "the starter and blue";
    EXPECT_EQ(Achievement(AchievementType::Food_Stylist).progress, 2);
    EXPECT_EQ(Achievement(AchievementType::Map_Skinner).progress, 2) << "day was owned from the start";
    EXPECT_TRUE(heard.saves.empty()) << "grants leave the saving to their callers";
}

TEST_F(RulesStory, RandomDrawsGiveEverythingAwayOnceThenNothing) {
    // Three worms can be drawn here, so starting three short puts the goal within reach at one
    // count per draw.
    Achievement(AchievementType::Collector).progress = kGoal - 3;
    Collection collection(profile, catalogue, listener);
    // The sets catch repeats: insert's second is false when an ID has come up before. Each loop
    // ends only when its draw answers empty, so a draw that never ran out would hang the test.
    std::set<std::string> worms, foods;

    while (auto worm = collection.UnlockRandomWorm()) EXPECT_TRUE(worms.insert(worm->pseudoID).second) << worm->pseudoID;
    while (auto food = collection.UnlockRandomFood()) EXPECT_TRUE(foods.insert(food->pseudoID).second) << food->pseudoID;

    EXPECT_EQ(worms, (std::set<std::string>{"blue", "gold", "stripes"})) << "never the starter nor the special worm";
    EXPECT_EQ(foods, (std::set<std::string>{"donut", "pizza"}));
    EXPECT_TRUE(collection.WormsSoldOut());
    EXPECT_TRUE(collection.IsFoodSoldOut());
    // royal is still locked although the worms count as sold out, so that check must not wait for
    // it.
    EXPECT_FALSE(collection.IsWormUnlocked("royal"));
    EXPECT_TRUE(Achievement(AchievementType::Collector).unlocked);
    EXPECT_EQ(heard.completed, (std::vector<AchievementType>{AchievementType::Collector}));

    // Index 3 is gold, owned by now, so the kept discount may point at a worm the player already
    // has.
    profile.wormDiscountIndex = 3;
    collection.GenerateWormDiscount();
    EXPECT_EQ(profile.wormDiscountIndex, 3) << "nothing left to discount keeps the day's worm";
}

TEST_F(RulesStory, TheDiscountIsALockedSellableWorm) {
    // royal is locked as well, so being locked is not enough to be picked: the worm must also be
    // sellable, which leaves gold at index 3.
    profile.unlockedWorms = {"starter", "blue", "stripes"};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        Collection(profile, catalogue, listener).GenerateWormDiscount();
        EXPECT_EQ(profile.wormDiscountIndex, 3) << "gold is the only worm left to sell";
    }
}

}  // namespace
}  // namespace Zelmora::Game
