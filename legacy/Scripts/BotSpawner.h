// Populates the arena with computer worms. At its start it spawns as many as the mode asks for
// (GameScene::initialSnakeCount), one every 0.05 s, each at a free cell of a fixed 8 x 8 grid of
// spawn points; every worm death in a mode that replaces worms asks it for one more. A busy cell
// is not an error: the attempt becomes a retry of its own 0.05 s later. It also keeps the list of
// living computer worms, whose size is the battle royale's count of remaining players.
//
// One per match scene, reached through `instance`; worms reach it through MatchSeams. Each grid
// cell holds a copy of the `collisionChecker` template carrying a SpawnPointValidator.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

class SpawnPointValidator;

class BotSpawner : public Engine::Component {
public:
    static constexpr int kGridSize = 8;
    static constexpr float kGridSpacing = 22.0f;
    // Between two spawn attempts of one routine, and before a retry.
    static constexpr float kSpawnInterval = 0.05f;

    static inline BotSpawner* instance = nullptr;
    // Computer worms spawned in this match; their names count with it.
    static inline int masterBotCounter = 0;

    // Template names: the cell checker, and the computer worms each spawn picks from.
    std::string collisionChecker = "SpawnLocation";
    std::vector<std::string> availableBotTemplates;
    // The grid points row by row, and the checker object of each, in the same order.
    std::vector<glm::vec3> availableSpawnPoints;
    std::vector<Engine::Handle<Engine::GameObject>> availableSpawnLocations;
    int edgeOffset = 15;
    std::vector<Engine::Handle<Engine::GameObject>> availableBotsInGame;
    Engine::GameObject* spawnLocationsParent = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CreateSpawnpoints();
    Engine::Task<> SpawnBotCo(int amount);
    void SpawnBotFromDeadSnake(int amount);
    // A free grid point, or the origin when the one cell drawn is busy.
    glm::vec3 GetFreeSpawnPoint();
    void AddBot(Engine::GameObject* obj);
    void DeleteBot(Engine::GameObject* obj);
    int GetAvailableBotsCount() const { return static_cast<int>(availableBotsInGame.size()); }

    // The point of grid cell (row, column) for an arena whose lower-left corner is at minimum.
    static glm::vec3 GridPoint(float minimumX, float minimumY, int row, int column, int edgeOffset);

private:
    void StartSpawning(int amount);
    bool IsCellFree(size_t index) const;
    void SpawnOneAt(const glm::vec3& point);
};

}  // namespace Zelmora::Game
