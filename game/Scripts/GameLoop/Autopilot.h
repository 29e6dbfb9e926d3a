// Steers the player's worm without a player, for the headless match runner and the benchmarks:
// it goes for the nearest food like a computer worm does, turns away from the border and from
// bodies ahead of its head, runs from worms close by, and boosts now and then while the way is
// clear. It reads the world only through physics queries and decides from the frame count, so a
// seeded match plays the same every time. Installed with Attach; it answers the player worm's
// steering each frame through PlayerController::externalControl.
#pragma once

#include "legacy/Scripts/PlayerController.h"

#include <glm/vec3.hpp>

namespace Zelmora::Game {

class Autopilot {
public:
    // How far ahead the head looks for bodies and walls, in units.
    static constexpr float kLookAhead = 7.0f;
    // Keep this far inside the arena bounds.
    static constexpr float kWallMargin = 9.0f;
    static constexpr float kFoodSearchRadius = 10.0f;
    static constexpr float kThreatRadius = 4.0f;

    static void Attach(PlayerController& player);

    PlayerController::Steering Steer(PlayerController& player);

private:
    glm::vec3 foodTarget{0.0f};
    bool hasFood = false;
    long long lastFoodSearch = -1000;
};

}  // namespace Zelmora::Game
