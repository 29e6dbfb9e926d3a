// The player's worm: a WormController that steers toward the touch joystick's direction (Mobile)
// or the mouse (Desktop), boosts while the boost finger, the space key or (Desktop) the left
// mouse button is down, eats food, collects arena pickups, dies on the border and on computer
// worms, and can be revived once per match with five seconds of protection. Its head's trigger
// volume reports everything it touches to HandleContact; the magnet circle forwards food to the
// same handler. RegisterTemplate builds it, the match scene places it; GameScene reads it through
// playerController / playerWormController.
//
// Food tally: each food item the player eats counts once towards the match statistics, the
// profile and the CollectFood mission. A death adds what was eaten since the last tally, and the
// end of a match adds what a still-living player ate since then (TallyFood).
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/GameLoop/DirectionalSteering.h"
#include "game/Scripts/GameLoop/WormController.h"

#include <functional>
#include <string_view>

namespace Zelmora::Engine {
class Collider;
}

namespace Zelmora::Game {

class PlayerController : public WormController {
public:
    // Set by the scene builder: the boost is driven from outside (the match runner's autopilot)
    // when this returns a value; it answers the steering target and whether to boost.
    struct Steering {
        glm::vec3 target{0.0f};
        bool boost = false;
    };
    std::function<Steering(PlayerController&)> externalControl;

    // Without an offer panel in the scene, a pending offer is declined this long after it would
    // have opened, as the panel's own countdown does (ReviveOffer::kReviveTimeout).
    static const float kReviveTimeout;

    // Registers the player's worm under `name`: the head with its picture, glow, magnet circle
    // (whose volume eats the food it reaches), its volume, this controller and the player marker.
    static void RegisterTemplate(std::string_view name);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void HandleBoostState(int _ctrlType);
    void ReduceBodyparts();
    glm::vec3 Get2dMousePosition(int _ctrlType) const;
    glm::vec3 GetDirectionToMouse() const;
    void RotateTowardsInput();
    void MoveTowardsInput();

    // The head's contact handling, by the other object's tag.
    void HandleContact(Engine::GameObject& other);
    void OnMagnetTriggerEnter(Engine::GameObject& other) { HandleContact(other); }

    void HandlePlayerDeath();
    void PlayGameOver();
    void FinalizeDeath();
    // The player said no to the pending offer (or let it run out): no offer again this match,
    // and the death becomes final without being handled a second time.
    void DeclineOffer();
    void OnReviveAccepted();
    void StartCountdown(int fromSeconds, std::function<void()> onComplete);
    Engine::Task<> CountdownRoutine(int fromSeconds, std::function<void()> onComplete);
    void EndProtection();

    // Adds the food eaten since the last tally to the statistics, the profile and the mission.
    void TallyFood();
    // Whether a death now would get a revive offer.
    bool RevivePossible() const;
    // The pure rule behind RevivePossible.
    static bool ReviveEligible(bool hasRevived, bool offerPending, int score, GameModeType mode,
                               float remainingGameTime);
    // Whether this death is the final one already processed.
    bool isDead() const { return finalDeathDone; }

protected:
    bool KeepsBodyAfterDeath() const override;
    // While the match is neither finished nor paused.
    bool FollowsThisFrame() const override;
    void TallyAtDeath() override { TallyFood(); }

private:
    DirectionalSteering directional;
    Engine::Task<> OpenOfferAfter(float seconds);
    Engine::Task<> GameOverAfter(float seconds);

    bool finalDeathDone = false;
    bool deathHandledForOffer = false;
    bool boostWanted = false;
};

}  // namespace Zelmora::Game
