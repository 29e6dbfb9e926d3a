// Pickups lying in the arena: the coins of GoldRush and the gems of GemsHunt (counted, flown into
// the head, back elsewhere 1.25 s later), arena boosters (free, first touchable after the
// cooldown), the magnet circle (food only), and the radar's markers on pooled pickups.
#include "tests/game/GameLoop/MatchWorld.h"

#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/Scripts/GameLoop/WorldBooster.h"
#include "game/Scripts/GameLoop/WorldCurrency.h"
#include "game/Scripts/MinimapMarker.h"
#include "game/Scripts/ModeGoalPanel.h"
#include "legacy/Scripts/BoostersManager.h"
#include "legacy/Scripts/FoodItem.h"

#include <vector>

namespace Zelmora::Game {
namespace {

// Plays short matches, touches pickups by hand and then reads what the match recorded. SetUp is
// empty, so a test starts by calling OpenMode, which builds the driver, the hub and a GameScene
// and leaves the last in scene. Contacts go straight to the player's HandleContact, while
// cooldowns and the magnet need Frames or Seconds to run the clock. Lying searches the live scene
// for pickups that can be taken, so its count drops when one is touched and recovers when it is
// back.
class PickupTest : public MatchWorld {
protected:
    void SetUp() override {}

    // A collection match: the goal panel and the boosters' manager exist before the controller
    // wakes, as in the match scene.
    void OpenMode(GameModeType mode) {
        // The achievement needs both halves: the definition here in the config and the save added
        // further down, which a test reads as achievements.front(). The goal of 1000 is far above
        // the one pickup a case collects.
        GameConfig config = Catalogue();
        AchievementConfig treasure;
        treasure.id = AchievementType::Treasure_Hunter;
        treasure.goalAmount = 1000;
        config.allAchievements.push_back(treasure);
        driver = std::make_unique<Engine::HeadlessDriver>(false, glm::ivec2(1280, 720));
        Engine::Random::InitState(5);
        Engine::Physics::Configure({glm::vec2(-120.0f), glm::vec2(120.0f), 2.0f});
        GameScene::ResetClassState();
        ZelmoraManager::Create(std::move(config));
        hub().Data->selectedGameMode = mode;
        AchievementSave save;
        save.id = static_cast<int>(AchievementType::Treasure_Hunter);
        hub().Data->achievements.push_back(save);
        MatchScene::RegisterLayers();
        MatchScene::RegisterTemplates();
        Engine::GameObject::Create("Boosters")->AddComponent<BoostersManager>();
        Engine::Canvas* canvas = Engine::Canvas::Create("Canvas");
        goal = ModeGoalPanel::Build(canvas->transform());
        Engine::GameObject* object = Engine::GameObject::Create("GameScene");
        // Inactive while it is put together: on an active object the controller would wake as soon
        // as it is added, before modeGoalPanel is set.
        object->SetActive(false);
        scene = object->AddComponent<GameScene>();
        scene->modeGoalPanel = goal;
        object->SetActive(true);
        Frames(1);
    }

    static std::vector<WorldCurrency*> Lying() {
        std::vector<WorldCurrency*> found;
        for (Engine::GameObject* o : Engine::SceneManager::GetActiveScene()->AllObjects())
            if (auto* c = o->GetComponent<WorldCurrency>(); c && c->IsAvailable()) found.push_back(c);
        return found;
    }

    ModeGoalPanel* goal = nullptr;
};

TEST_F(PickupTest, CollectionModesKeepTheirCoinsOrGemsInPlay) {
    struct Case {
        GameModeType mode;
        int count;
        RewardType type;
        int goalIcon;
        // Achievement progress after one pickup: a gem counts towards Treasure_Hunter, a coin does
        // not.
        int treasure;
    };
    for (const Case& c : {Case{GameModeType::GemsHunt, 35, RewardType::Gems, 1, 1}, Case{GameModeType::GoldRush, 40, RewardType::Coins, 0, 0}}) {
        SCOPED_TRACE(ToString(c.mode));
        OpenMode(c.mode);
        PlayerController* player = Player(8, {0.0f, 0.0f});
        std::vector<WorldCurrency*> lying = Lying();
        ASSERT_EQ(static_cast<int>(lying.size()), c.count);
        EXPECT_EQ(goal->shownGoal, c.goalIcon);
        WorldCurrency* first = lying.front();
        EXPECT_EQ(first->type, c.type);
        const glm::vec3 was = first->transform().GetPosition();
        // Two touches in one step count once.
        player->HandleContact(first->gameObject());
        player->HandleContact(first->gameObject());
        // The sum shows that the other counter stayed at 0; the next check shows that the right
        // one rose.
        EXPECT_EQ(scene->matchStats.collectedGems + scene->matchStats.collectedCoins, 1);
        EXPECT_EQ(c.type == RewardType::Gems ? scene->matchStats.collectedGems : scene->matchStats.collectedCoins, 1);
        EXPECT_TRUE(scene->matchStats.hasItems);
        EXPECT_EQ(goal->value, 1);
        EXPECT_EQ(hub().Data->achievements.front().progress, c.treasure);
        EXPECT_EQ(static_cast<int>(Lying().size()), c.count - 1);
        // 1.2 s and then 0.1 s more bracket the delay: for gems the count is still 34 at 1.2 s and
        // 35 again by 1.3 s.
        Seconds(1.2f);
        EXPECT_EQ(static_cast<int>(Lying().size()), c.count - 1);
        Seconds(0.1f);
        EXPECT_EQ(static_cast<int>(Lying().size()), c.count) << "back 1.25 s after the touch";
        EXPECT_NE(first->transform().GetPosition(), was);
        // Two matches run inside one test, so the world is taken down by hand between them.
        // GoogleTest calls TearDown once more after the body, which means it has to cope with a
        // world already gone.
        TearDown();
    }
}

TEST_F(PickupTest, ArenaBoostersAreFreeAndFirstTouchableAfterTheCooldown) {
    OpenMode(GameModeType::QuickMode);
    PlayerController* player = Player(8);
    WorldBooster* booster = WorldBooster::Build(nullptr, BoosterType::SpeedBooster);
    Frames(1);
    player->HandleContact(booster->gameObject());
    EXPECT_FALSE(BoostersManager::isExtraSpeedBoosterEnabled) << "still waiting for its first place";
    Seconds(hub().gameConfig.boosterRepositionCooldown);
    ASSERT_TRUE(booster->IsAvailable());
    player->HandleContact(booster->gameObject());
    player->HandleContact(booster->gameObject());
    EXPECT_TRUE(BoostersManager::isExtraSpeedBoosterEnabled);
    EXPECT_EQ(scene->arenaBoostersTaken, 1);
    EXPECT_FALSE(booster->IsAvailable());
    EXPECT_EQ(hub().Data->boosters[static_cast<size_t>(BoosterType::SpeedBooster)].ownedTotal, 0) << "no stock spent";
    // The touch starts a new cooldown; the extra 0.1 s keeps frame rounding from deciding the
    // check.
    Seconds(hub().gameConfig.boosterRepositionCooldown + 0.1f);
    EXPECT_TRUE(booster->IsAvailable());
}

TEST_F(PickupTest, TheMagnetEatsFoodButLeavesCoinsGemsAndBoosters) {
    OpenMode(GameModeType::GoldRush);
    PlayerController* player = Player(8);
    FoodItem::RegisterTemplate(hub().gameConfig.foodTemplate);
    WorldBooster* booster = WorldBooster::Build(nullptr, BoosterType::ScoreBooster);
    // Outlasts the booster's first cooldown, or it could not be touched at all and its survival
    // would prove nothing. The wait comes before the head's position is read because the worm
    // moves on meanwhile.
    Seconds(hub().gameConfig.boosterRepositionCooldown + 0.1f);
    // Around the moving head, out of its reach: food behind it, a coin and the booster beside it.
    const glm::vec3 head = player->transform().GetPosition();
    const glm::vec3 forward = player->transform().GetRight();
    // Forward turned a quarter to the left: (1, 0) becomes (0, 1).
    const glm::vec3 side(-forward.y, forward.x, 0.0f);
    Engine::GameObject* food = Engine::Templates::Instantiate(hub().gameConfig.foodTemplate, head - 3.0f * forward, glm::quat(1, 0, 0, 0));
    ASSERT_NE(food, nullptr);
    std::vector<WorldCurrency*> lying = Lying();
    lying[0]->transform().SetPosition(head + 3.0f * side);
    booster->transform().SetPosition(head - 3.0f * side);
    const int eaten = player->currentFoodToBodypartCounter;
    // A control run without the magnet: if food 3 units away were eaten here, the later gain would
    // say nothing about the magnet.
    Frames(2);
    ASSERT_EQ(player->currentFoodToBodypartCounter, eaten) << "nothing touched the head";

    BoostersManager::instance->ActivateBoosterIngame(static_cast<int>(BoosterType::MagnetBooster));
    Frames(3);
    EXPECT_EQ(player->currentFoodToBodypartCounter, eaten + 1);
    EXPECT_EQ(scene->matchStats.collectedCoins, 0);
    // The coin was put as far from the head as the food, 3 units, so distance is not what spared
    // it.
    EXPECT_TRUE(lying[0]->IsAvailable());
    EXPECT_TRUE(booster->IsAvailable());
    EXPECT_FALSE(BoostersManager::isScoreMultiplierBoosterEnabled);
}

TEST_F(PickupTest, PooledPickupsOfALaterMatchStillShowOnTheRadar) {
    OpenMode(GameModeType::GemsHunt);
    Player(8);
    // The match ends and its pickups go back to the pool; the next one takes them again.
    Engine::ObjectPool::ReturnAll();
    // Three gems are far fewer than the 35 of the first match, so the marker count below tells
    // reused pickups from leftovers: a marker lost in the pool gives less than 3, a stale one
    // more.
    for (int i = 0; i < 3; ++i) {
        auto* gem = Engine::ObjectPool::Take<WorldCurrency>(hub().gameConfig.worldCurrency, glm::vec3(0.0f));
        ASSERT_NE(gem, nullptr);
        gem->Initialize(RewardType::Gems);
        gem->RepositionWithoutCooldown();
    }
    Frames(1);
    EXPECT_TRUE(MinimapMarker::Shown().empty());
    BoostersManager::instance->ActivateBoosterIngame(static_cast<int>(BoosterType::RadarBooster));
    EXPECT_EQ(MinimapMarker::Shown().size(), 3u);
    Seconds(10.1f);
    EXPECT_TRUE(MinimapMarker::Shown().empty()) << "all hide together when the radar ends";
}

}  // namespace
}  // namespace Zelmora::Game
