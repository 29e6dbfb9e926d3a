// Steers the player's worm without a player, for the headless match runner, the drive tool's
// flows and the benchmarks. It goes for the nearest food like a computer worm does, turns away from
// the border, from bodies ahead of its head and from computer worms' heads about to meet it (and
// the bodies they are about to lay across its way), runs from worms close by, and boosts now and
// then while the way is clear. To eliminate computer worms it cuts across the way of one nearby,
// just ahead of its head, boosted, when it gets there first on a clear way: a computer worm only
// looks straight ahead, so a body that appears that close is one it cannot turn away from.
// In the collection modes it goes for the coins and gems before food; it taps the booster bar now and then for a booster it owns that is not running,
// each type in turn.
// It reads the world only through physics queries and decides from the frame count, so a seeded
// match plays the same every time. Installed with Attach; it answers the player worm's steering
// each frame through PlayerController::externalControl.
#pragma once

#include "engine/physics/OverlapHit.h"
#include "legacy/Scripts/PlayerController.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Zelmora::Game {

class Autopilot {
public:
    // How far ahead the head looks for bodies and walls, in units.
    static constexpr float kLookAhead = 7.0f;
    // Keep this far inside the arena bounds.
    static constexpr float kWallMargin = 9.0f;
    static constexpr float kFoodSearchRadius = 10.0f;
    // Coins and gems are worth a longer way than food.
    static constexpr float kPickupSearchRadius = 22.0f;
    // Frames between two taps on the booster bar.
    static constexpr int kBoosterEvery = 360;
    static constexpr float kThreatRadius = 4.0f;
    // Computer worms this close are weighed for a cut across their way.
    static constexpr float kHuntRadius = 10.0f;
    // How far ahead of the other head the crossing is aimed, the nearest first: near enough that
    // it cannot turn away, far enough that the heads keep kCutClearance apart on the way.
    static constexpr float kCutAheadSteps[] = {1.2f, 1.6f, 2.0f, 2.4f};
    // Room kept between the edges of two heads that pass each other: on a planned crossing,
    // where both courses are known, and anywhere else.
    static constexpr float kCutClearance = 0.2f;
    static constexpr float kHeadClearance = 0.5f;
    // A computer worm's head that would come nearer than the clearance within this many seconds
    // on the present courses is turned away from before anything else.
    static constexpr float kDangerSeconds = 0.6f;
    // Crossings further off than this (in seconds to get there) are not tried: the other worm
    // changes its way too often to be predicted that far.
    static constexpr float kMaxCutSeconds = 0.9f;
    // Too short a body leaves nothing across the other's way once the head has passed.
    static constexpr int kMinCutParts = 8;
    // After a crossing the worm goes on straight this many frames before it weighs the next.
    static constexpr int kCutFollowThrough = 30;

    // A computer worm's head nearby: where it is, where it goes per second, and its size.
    struct OtherHead {
        glm::vec2 position{0.0f};
        glm::vec2 velocity{0.0f};
        float radius = 0.5f;
    };

    static void Attach(PlayerController& player);

    PlayerController::Steering Steer(PlayerController& player);

private:
    struct Cut {
        glm::vec2 point{0.0f};
        glm::vec2 direction{0.0f};
        float seconds = 0.0f;
    };
    // Whether the way from the head in this direction meets the arena's edge (with the margin)
    // or another worm within the distance.
    static bool Blocked(const PlayerController& player, glm::vec2 head, glm::vec2 heading, glm::vec2 direction,
                        float distance);
    // The best crossing in front of one of these computer worms' heads near ours, if one is safe
    // to take.
    static std::optional<Cut> FindCut(const PlayerController& player, glm::vec2 head, glm::vec2 heading,
                                      const std::vector<OtherHead>& heads);
    // Whether going on at this velocity would soon bring one of the heads nearer than the
    // clearance, or run into the body one of them is about to lay across the way.
    static bool MeetsHead(const PlayerController& player, glm::vec2 head, glm::vec2 velocity,
                          const std::vector<OtherHead>& heads);

    // Taps the bar for the next owned booster that is not running, every kBoosterEvery frames.
    void UseBoosters(long long frame);

    // The steering for this frame, from the world as it is now.
    PlayerController::Steering Decide(PlayerController& player);

    // Steers along the crossing, remembering it.
    PlayerController::Steering Take(const Cut& cut, glm::vec3 head, long long frame);

    glm::vec3 pickupTarget{0.0f};
    bool hasPickup = false;
    long long lastPickupSearch = -1000;
    long long nextBoosterFrame = 0;
    int nextBoosterType = 0;
    glm::vec3 foodTarget{0.0f};
    bool hasFood = false;
    long long lastFoodSearch = -1000;
    // The crossing being followed through, until this frame.
    Cut followThrough;
    long long followThroughUntil = -1;
    // This frame's answer, once given.
    PlayerController::Steering steered;
    long long steeredFrame = -1;
    // Lists the queries fill, kept from frame to frame so that deciding allocates nothing.
    std::vector<Engine::Collider*> found;
    std::vector<Engine::OverlapHit> hits;
    std::vector<OtherHead> heads;
};

}  // namespace Zelmora::Game
