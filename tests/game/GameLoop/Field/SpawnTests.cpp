// Spawning computer worms: the 8 x 8 grid, cells that a worm's volume blocks, a spawn rate of one
// per 0.05 s with retries on busy cells, and the names and list of the worms spawned.
#include "tests/legacy/Field/FieldWorld.h"

#include "engine/scene/SceneManager.h"
#include "game/Scripts/GameLoop/SpawnPointValidator.h"
#include "legacy/Scripts/BotSpawner.h"
#include "legacy/Scripts/EnemyWormController.h"

namespace Zelmora::Game {
namespace {

using Engine::GameObject;

// Templates are found by these names, so SetUp registers them and TearDown removes them again for
// the next test.
constexpr const char* kChecker = "FieldTestSpawnLocation";
constexpr const char* kBotBase = "FieldTestSpawnBotBase";
constexpr const char* kBot = "FieldTestSpawnBot";

class SpawnTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        GameScene::isGameStarted = false;  // spawned worms hold still
        SpawnPointValidator::RegisterTemplate(kChecker);
        EnemyWormController::RegisterTemplate(kBotBase);
        // The bot is a thin template over the base one: it looks the base up by name each time a
        // worm is made, so both must stay registered while a spawner runs.
        Engine::Templates::Register(kBot, [](Engine::Transform* parent) { return Engine::Templates::Instantiate(kBotBase, parent); });
    }
    void TearDown() override {
        for (const char* name : {kChecker, kBotBase, kBot}) Engine::Templates::Unregister(name);
        FieldWorld::TearDown();
    }

    // Builds a spawner that wants `initial` worms. The count is set before the component exists,
    // and the scope ends on return, after the fields are filled, so the grid is ready for the
    // caller at once.
    BotSpawner* Spawner(int initial) {
        GameScene::initialSnakeCount = initial;
        GameObject* parent = GameObject::Create("SpawnLocations");
        GameObject* object = GameObject::Create("BotSpawner");
        Engine::SceneManager::ConstructionScope scope;  // fields first, then it wakes
        auto* spawner = object->AddComponent<BotSpawner>();
        spawner->collisionChecker = kChecker;
        spawner->availableBotTemplates = {kBot};
        spawner->spawnLocationsParent = parent;
        return spawner;
    }

    // Locations and points share one index: checker i stands at availableSpawnPoints[i].
    static SpawnPointValidator* Cell(BotSpawner& spawner, size_t index) {
        return spawner.availableSpawnLocations[index]->GetComponent<SpawnPointValidator>();
    }
};

TEST_F(SpawnTest, TheGridHasSixtyFourCellsTwentyTwoApartFromTheLowerLeft) {
    BotSpawner* spawner = Spawner(0);
    ASSERT_EQ(spawner->availableSpawnPoints.size(), 64u);
    ASSERT_EQ(spawner->availableSpawnLocations.size(), 64u);
    // Cell i lies in row i / 8 and column i % 8, at first + 22 * column across and first + 22 *
    // row up. The last cell, 63, is row 7 and column 7, hence 7 * 22 = 154 both ways.
    const float first = config().minimumFieldX + 15.0f;
    EXPECT_EQ(spawner->availableSpawnPoints[0], glm::vec3(first, first, 0.0f));
    EXPECT_EQ(spawner->availableSpawnPoints[1], glm::vec3(first + 22.0f, first, 0.0f)) << "row by row";
    EXPECT_EQ(spawner->availableSpawnPoints[8], glm::vec3(first, first + 22.0f, 0.0f));
    EXPECT_EQ(spawner->availableSpawnPoints[63], glm::vec3(first + 154.0f, first + 154.0f, 0.0f));
    for (size_t i = 0; i < 64; ++i) {
        GameObject* checker = spawner->availableSpawnLocations[i].Get();
        ASSERT_NE(checker, nullptr);
        EXPECT_EQ(checker->transform().GetPosition(), spawner->availableSpawnPoints[i]);
        EXPECT_EQ(checker->transform().GetParent(), &spawner->spawnLocationsParent->transform());
        // The number in the name is the product of the one-based row and column: index 10 is row
        // 1, column 2, so it is called SpawnLocation-6.
        const int r = static_cast<int>(i) / 8;
        const int c = static_cast<int>(i) % 8;
        EXPECT_EQ(checker->name, "SpawnLocation-" + std::to_string((r + 1) * (c + 1)));
    }
}

// The edge of the volume decides, not its centre. At distance 8.75 a radius of 0.5 reaches in to
// 8.25 and blocks; at 9.25 it stops at 8.75 and does not. The cell's own reach therefore lies
// between those two values.
struct BlockCase {
    const char* name;
    int layer;
    float distance;  // of a volume of radius 0.5 from the cell
    bool free;
};

class SpawnBlockTest : public SpawnTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(SpawnBlockTest, ACellIsBusyWhileAWormVolumeReachesIntoIt) {
    const BlockCase& c = GetParam();
    BotSpawner* spawner = Spawner(0);
    // Cell 27 is row 3, column 3, well inside the grid. The volume is shifted to the right, away
    // from cell 26, which lies 22 to the left and must stay free in every case.
    const glm::vec3 cell = spawner->availableSpawnPoints[27];
    Volume("BotBody", c.layer, glm::vec2(cell) + glm::vec2(c.distance, 0.0f), 0.5f);
    Seconds(0.6f);  // a check after the volume took its place
    EXPECT_EQ(Cell(*spawner, 27)->isSpawnAreaFree, c.free);
    EXPECT_TRUE(Cell(*spawner, 26)->isSpawnAreaFree);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, SpawnBlockTest,
    ::testing::Values(BlockCase{"OnTheCell", FieldWorld::kSnakeLayer, 0.0f, false},
                      BlockCase{"ReachingToEightAndAQuarter", FieldWorld::kSnakeLayer, 8.75f, false},
                      BlockCase{"StoppingShortAtEightAndThreeQuarters", FieldWorld::kSnakeLayer, 9.25f, true},
                      BlockCase{"FoodDoesNotBlock", FieldWorld::kFoodLayer, 0.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnTest, ACellNoticesANewWormAtItsNextCheck) {
    BotSpawner* spawner = Spawner(0);
    Frames(2);  // the first check has run
    SpawnPointValidator* cell = Cell(*spawner, 0);
    ASSERT_TRUE(cell->isSpawnAreaFree);
    Volume("BotHead", kSnakeLayer, glm::vec2(spawner->availableSpawnPoints[0]));
    Seconds(0.3f);
    // The flag is a stored result, not a live query: it still says free 0.3 s after the worm
    // arrived and changes only when the next check runs, within 0.6 s.
    EXPECT_TRUE(cell->isSpawnAreaFree) << "not checked again yet";
    Seconds(0.3f);
    EXPECT_FALSE(cell->isSpawnAreaFree);
}

TEST_F(SpawnTest, ABusyCellDrawnGivesNoPoint) {
    BotSpawner* spawner = Spawner(0);
    Frames(1);
    // The flags are written by hand and no frame runs afterwards, so no check can overwrite them
    // during the draws.
    for (size_t i = 0; i < 64; ++i) Cell(*spawner, i)->isSpawnAreaFree = false;
    // Each call draws a cell, and a busy one yields the zero vector, which callers must read as no
    // point found.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(spawner->GetFreeSpawnPoint(), glm::vec3(0.0f));
    Cell(*spawner, 5)->isSpawnAreaFree = true;
    int found = 0;
    // One free cell in 64 is drawn about six times in 400 even draws, so finding it at least once
    // is all that is asked.
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 p = spawner->GetFreeSpawnPoint();
        if (p == glm::vec3(0.0f)) continue;
        EXPECT_EQ(p, spawner->availableSpawnPoints[5]);
        ++found;
    }
    EXPECT_GT(found, 0);
}

TEST_F(SpawnTest, SpawnsTheStartingWormsOnePerTwentiethOfASecondWithNames) {
    BotSpawner* spawner = Spawner(20);
    Seconds(0.5f);
    // 0.5 s / 0.05 s = 10 spawns at the most; draws that hit a busy cell can only lower the
    // number.
    EXPECT_LE(spawner->GetAvailableBotsCount(), 10) << "no faster than one every 0.05 s";
    // Twenty worms need at least one second; the rest of the time leaves room for retries.
    Seconds(3.5f);
    ASSERT_EQ(spawner->GetAvailableBotsCount(), 20);
    EXPECT_EQ(BotSpawner::masterBotCounter, 20);
    for (int i = 1; i <= 20; ++i) EXPECT_NE(Engine::SceneManager::Find("Bot-" + std::to_string(i)), nullptr) << i;

    // A death asks for one more, which takes the next number.
    GameObject* first = Engine::SceneManager::Find("Bot-1");
    spawner->DeleteBot(first);
    // Deleting lowers the number of living worms but not masterBotCounter, so the replacement
    // becomes Bot-21 and the name Bot-1 is not handed out again.
    EXPECT_EQ(spawner->GetAvailableBotsCount(), 19);
    spawner->SpawnBotFromDeadSnake(1);
    Seconds(2.0f);
    EXPECT_EQ(spawner->GetAvailableBotsCount(), 20);
    EXPECT_NE(Engine::SceneManager::Find("Bot-21"), nullptr);
}

TEST_F(SpawnTest, RetriesUntilACellIsFree) {
    // One volume over the whole grid keeps every cell busy.
    GameObject* blanket = Volume("BotBody", kSnakeLayer, {0.0f, 0.0f}, 150.0f);
    // The spawner comes after the volume, so the cells' first check already finds them covered.
    BotSpawner* spawner = Spawner(3);
    Seconds(1.0f);
    EXPECT_EQ(spawner->GetAvailableBotsCount(), 0);
    // A failed try must not use up a number, or the names would start with a gap.
    EXPECT_EQ(BotSpawner::masterBotCounter, 0);
    GameObject::Destroy(blanket);
    // The cells first have to notice at their next check that the volume is gone; only then can
    // the three worms follow.
    Seconds(2.0f);
    EXPECT_EQ(spawner->GetAvailableBotsCount(), 3);
}

}  // namespace
}  // namespace Zelmora::Game
