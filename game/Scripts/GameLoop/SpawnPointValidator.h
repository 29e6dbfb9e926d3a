// Watches one cell of the computer worms' spawn grid: twice a second it asks the physics world
// whether any worm head or segment lies within `spawnCheckRadius` of the cell and keeps the answer
// in `isSpawnAreaFree`, which BotSpawner reads before it puts a worm there. Carried by the checker
// object BotSpawner copies into every grid cell.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace Zelmora::Game {

class SpawnPointValidator : public Engine::Component {
public:
    uint32_t snakeMask = 0;
    bool isSpawnAreaFree = true;
    float spawnCheckRadius = 8.5f;
    // Seconds to the next check; 0 makes the first check run in the first frame.
    float checkTimer = 0.0f;
    float checkInterval = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CheckAreaAvailability();

    // Registers the checker template BotSpawner copies into every grid cell.
    static void RegisterTemplate(std::string_view name);
};

}  // namespace Zelmora::Game
