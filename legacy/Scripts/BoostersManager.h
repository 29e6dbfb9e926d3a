// Starts, times and ends the five in-match boosters, one manager per match scene
// (BoostersManager::instance). A booster starts from a tap on its button in the booster bar (which
// spends one from the player's stock) or from an arena pickup (free); each lasts 10 s of game
// time, slowing with the end-of-match slow motion, shows its time left as the draining fill of
// its button, and a second start while it runs puts it back to the full 10 s without a second
// routine. Magnet shows the player worm's magnet circle, Zoom widens the camera by 6 (and blocks
// the bar for the 2 s the view takes to narrow again), Speed makes the player 1.2 times as fast,
// Score doubles the segments of each growth, Radar shows the pickups on the minimap.
//
// The four timed flags and their times are class-wide, as the worm code reads them without a
// manager at hand; the radar lives in the instance. A new manager clears the flags.
//
// Nothing starts while the player has no worm to play (a revive offer pending, the match over):
// a tap then spends nothing and a pickup starts nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <array>

namespace Zelmora::Engine {
class GameObject;
}

namespace Zelmora::Game {

class BoosterUIButton;

class BoostersManager : public Engine::Component {
public:
    static constexpr int scoreMultiplier = 2;
    static constexpr float extraSpeedAmount = 1.2f;
    static constexpr float kBoosterDuration = 10.0f;
    // After a zoom ends the bar waits this long while the view narrows.
    static constexpr float kZoomWindDown = 2.0f;
    static constexpr int kBoosterCount = 5;

    // Class-wide state.
    static inline BoostersManager* instance = nullptr;
    static inline bool canUseBoosters = true;
    // Raised with true when the radar starts and with false when it ends.
    static inline Engine::Event<bool> BoostChanged;
    // Every enabled booster button re-reads its stock.
    static inline Engine::Event<> OnBoosterAmountUpdateAction;
    static inline bool isMagnetBoosterEnabled = false;
    static inline float magnetBoosterMaxTime = kBoosterDuration;
    static inline float magnetBoosterRemainingTime = 0.0f;
    static inline bool isUnzoomBoosterEnabled = false;
    static inline float unzoomBoosterMaxTime = kBoosterDuration;
    static inline float unzoomBoosterRemainingTime = 0.0f;
    static inline bool isExtraSpeedBoosterEnabled = false;
    static inline float extraSpeedBoosterMaxTime = kBoosterDuration;
    static inline float extraSpeedBoosterRemainingTime = 0.0f;
    static inline bool isScoreMultiplierBoosterEnabled = false;
    static inline float scoreMultiplierBoosterMaxTime = kBoosterDuration;
    static inline float scoreMultiplierBoosterRemainingTime = 0.0f;

    // Scene values.
    std::array<BoosterUIButton*, kBoosterCount> boosterButtons{};
    Engine::GameObject* ingameBoostersParent = nullptr;
    bool isRadarEnabled = false;
    float radarMaxTime = kBoosterDuration;
    float radarRemainingTime = kBoosterDuration;

    // Boosters of each type spent from the stock through the bar in this match (the match runner
    // reports them).
    std::array<int, kBoosterCount> boostersUsed{};
    // The zoom's narrowing is under way: its flag is still set, but a new start begins afresh.
    bool isZoomWindingDown = false;

    void Awake() override;
    void OnDestroy() override;

    // Starts the booster of that BoosterType value; answers whether one started. Anything but
    // the five boosters, or a moment without a playable worm, starts and reports nothing.
    bool ActivateBoosterIngame(int boosterID);
    void EnableMagnetEffect();
    void UnzoomGameCamera();
    void EnableExtraSpeedBooster();
    void EnableScoreMultiplierBooster();
    void ActivateRadarBooster();
    // 1.2 while Speed runs, else 1.
    static float GetExtraSpeed();
    // 2 while Score runs, else 1.
    static int GetScoreMultiplier();
    void DisplayInitialBoostersAtStart();
    void EndUnzoomBoosterFlag();

    // Whether the player has a worm that a booster can act on now.
    static bool PlayerCanUseBoosters();
    // Whether a booster of this type runs now (the zoom's wind-down counts as off).
    bool IsRunning(BoosterType type) const;
    // The class-wide state back to its first values, for tests and tools running many matches.
    static void ResetClassState();

private:
    // Starts a timed booster, or only puts its time back to the full duration while it runs.
    void StartOrRefresh(bool& enabled, float& remaining, float duration, Engine::Task<> (BoostersManager::*routine)());
    Engine::Task<> EnableMagnetEffectCo();
    Engine::Task<> PerformUnzoomCo();
    Engine::Task<> EnableExtraSpeedBoosterCo();
    Engine::Task<> EnableScoreMultiplierBoosterCo();
    Engine::Task<> EnableRadarCo();
    Engine::Task<> EndUnzoomAfter(float seconds);
    // One step of a countdown: the time goes down by the frame's game time and the button's
    // fill follows; answers whether time is left.
    bool Tick(BoosterType type, float& remaining, float maxTime);

    Engine::Routines::Id windDown = 0;
};

}  // namespace Zelmora::Game
