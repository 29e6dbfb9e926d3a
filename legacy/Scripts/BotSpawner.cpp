/*
 * Lays out the grid of spawn points with one checker object per cell, then drops worms on cells
 * drawn at random. Awake builds the grid before Start asks for the first batch, and each request
 * runs as its own routine that waits, draws a cell and spawns or retries. A draw answers the
 * origin for "no free cell", so the caller must test for it before it spawns. The points and the
 * checkers share one index, and the list of worms alive is what other code counts.
 */
#include "legacy/Scripts/BotSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/SpawnPointValidator.h"

#include <algorithm>

namespace Zelmora::Game {

using namespace Engine;

namespace {

const GameConfig& Catalogue() {
    static const GameConfig defaults;
    return ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
}

bool IsOrigin(const glm::vec3& p) { return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f; }

}  // namespace

// The counter is class-wide and outlives the scene, so it goes back to 0 here; otherwise the names
// of the next match would count on from the last.
void BotSpawner::Awake() {
    instance = this;
    masterBotCounter = 0;
    CreateSpawnpoints();
}

void BotSpawner::Start() { StartSpawning(GameScene::initialSnakeCount); }

// Clears the pointer only while it still names this spawner, so a newer one that has already taken
// its place stays reachable.
void BotSpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// With the offset of 15 and the spacing of 22, column 0 lies at minimum + 15 and column 7 at
// minimum + 7 x 22 + 15 = minimum + 169; rows work the same way in y.
glm::vec3 BotSpawner::GridPoint(float minimumX, float minimumY, int row, int column, int edgeOffset) {
    return glm::vec3(minimumX + kGridSpacing * static_cast<float>(column) + static_cast<float>(edgeOffset),
                     minimumY + kGridSpacing * static_cast<float>(row) + static_cast<float>(edgeOffset), 0.0f);
}

void BotSpawner::CreateSpawnpoints() {
    const GameConfig& config = Catalogue();
    Transform* parent = spawnLocationsParent ? &spawnLocationsParent->transform() : nullptr;
    availableSpawnPoints.clear();
    availableSpawnLocations.clear();
    for (int r = 0; r < kGridSize; ++r) {
        for (int c = 0; c < kGridSize; ++c) {
            const glm::vec3 point = GridPoint(config.minimumFieldX, config.minimumFieldY, r, c, edgeOffset);
            availableSpawnPoints.push_back(point);
            GameObject* checker = Templates::Instantiate(collisionChecker, point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (checker) {
                // The product, not the cell number: several cells share a name, which nothing reads.
                checker->name = "SpawnLocation-" + std::to_string((r + 1) * (c + 1));
                if (parent) checker->transform().SetParent(parent, true);
                availableSpawnLocations.push_back(checker->GetHandle());
            } else {
                // An empty handle keeps both lists the same length, so index i still means the
                // same cell in each. IsCellFree answers false for it, and the cell is then not
                // used.
                availableSpawnLocations.emplace_back();
            }
        }
    }
}

void BotSpawner::StartSpawning(int amount) {
    if (amount <= 0) return;
    Routines::Start(*this, SpawnBotCo(amount));
}

Task<> BotSpawner::SpawnBotCo(int amount) {
    for (int i = 0; i < amount; ++i) {
        // The wait comes before the attempt, so even the first worm of a batch and a retry are
        // delayed by one interval.
        co_await Delay(kSpawnInterval);
        const glm::vec3 point = GetFreeSpawnPoint();
        if (IsOrigin(point)) {
            // Every failed attempt retries on its own until it finds a free cell.
            StartSpawning(1);
            continue;
        }
        SpawnOneAt(point);
    }
}

void BotSpawner::SpawnOneAt(const glm::vec3& point) {
    // Without templates the attempt ends here with no retry, as a retry could not succeed either.
    if (availableBotTemplates.empty()) {
        Log::Warning("The bot spawner has no computer worm templates");
        return;
    }
    // Counted before the worm is made, so a template that yields nothing still uses up a number.
    masterBotCounter += 1;
    const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(availableBotTemplates.size())));
    GameObject* bot = Templates::Instantiate(availableBotTemplates[pick], point, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!bot) return;
    bot->name = "Bot-" + std::to_string(masterBotCounter);
    AddBot(bot);
}

void BotSpawner::SpawnBotFromDeadSnake(int amount) { StartSpawning(amount); }

bool BotSpawner::IsCellFree(size_t index) const {
    GameObject* checker = availableSpawnLocations[index].Get();
    if (!checker) return false;
    const auto* validator = checker->GetComponent<SpawnPointValidator>();
    return validator && validator->isSpawnAreaFree;
}

// Makes a single draw and does not search the grid: the caller's delayed retry gives the next
// chance.
glm::vec3 BotSpawner::GetFreeSpawnPoint() {
    if (availableSpawnPoints.empty()) return glm::vec3(0.0f);
    const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(availableSpawnPoints.size())));
    return IsCellFree(index) ? availableSpawnPoints[index] : glm::vec3(0.0f);
}

void BotSpawner::AddBot(GameObject* obj) {
    if (obj) availableBotsInGame.push_back(obj->GetHandle());
}

void BotSpawner::DeleteBot(GameObject* obj) {
    // Also sweeps out handles whose object is gone, so they stop adding to the count.
    std::erase_if(availableBotsInGame, [obj](const Handle<GameObject>& h) { return !h || h.Get() == obj; });
}

}  // namespace Zelmora::Game
