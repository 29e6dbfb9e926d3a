// The controller of the match scene ZE_Game: one instance while a match is loaded, reachable as
// GameScene::Ref. It turns the mode chosen in the menu into this match's settings, keeps the
// registry of living worms, shows the score, the clock and the best score, runs the countdown or
// count-up clock with its warning ticks, decides when a timed match or a battle royale is over,
// performs the end (statistics, camera widening, experience, result screen) and offers the
// restart and back-to-menu actions. It also hands out the starting length of new worms and random
// points inside the arena.
//
// The tuning values and flags of the match are class-wide: they outlive the scene, and every new
// match scene resets the ones its mode needs in ZelmoraAwake. ResetClassState puts them back to
// their first values, for tests and tools that run many matches in one process.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/GameLoop/MatchStats.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class GameObject;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class KillAnnouncer;
class MatchLayout;
class MatchLeaderboard;
class MatchResultPanel;
class ModeGoalPanel;
class NameTagManager;
class PlayerController;
class ReviveOffer;
class WormController;

// The control scheme of the player's worm.
enum class PlatformType { Mobile = 0, Desktop = 1 };

class GameScene : public Engine::Component {
public:
    // Warning ticks sound once when this much time is left, in index order.
    static constexpr std::array<float, 4> kTimerWarningThresholds = {10.0f, 3.0f, 2.0f, 1.0f};
    // The battle royale end is not checked before this much game time after the scene loads.
    static constexpr float kRoyaleEndGrace = 5.0f;
    // Worms dying closer than this to the player's worm shake the camera.
    static constexpr float kDefaultShakeDistance = 20.0f;
    // Coins and gems lying in the arena of GoldRush and GemsHunt.
    static constexpr int kGoldRushCoins = 40;
    static constexpr int kGemsHuntGems = 35;

    // Class-wide state.
    static inline GameScene* Ref = nullptr;
    static inline PlatformType platformType = PlatformType::Mobile;
    static inline bool isGameStarted = false;
    static inline bool isGameFinished = false;
    static inline float moveSpeedMax = 9.0f;
    static inline float moveSpeedBoostMax = 1.8f;
    static inline float bodypartsFollowDelayNormal = 0.107f;
    static inline float bodypartsFollowDelayBoost = 0.059f;
    static inline int initialSnakeCount = 0;
    static inline int foodIntoBodypart = 3;
    static inline int ghostfoodIntoBodypart = 1;
    static inline int initialBodyParts = 5;
    static inline int minimumSnakeBodyparts = 0;
    static inline float timeSpentInGame = 0.0f;
    static inline float maxDistanceToTriggerShake = kDefaultShakeDistance;
    static inline bool speedBoostButtonIsPressed = false;
    static inline bool canTurnDeadSnakesIntoGhostfood = true;
    static inline bool canSpawnNewFoodFromPickedupFoods = true;
    static inline bool canRespawnDeadBots = true;
    static inline int remainingEnemiesCount = 0;
    // Normal food items the food spawner lays out at start; the spawner reads it.
    static inline int maximumFoods = 0;
    // The player paused the match (the pause window is up): game time stands still, so the clock,
    // the boosters, the revive countdown and every worm stop; worms also skip the work they count
    // in frames rather than seconds.
    static inline bool isGamePaused = false;

    // Interface references, set by the scene builder (any may be missing in a bare test scene).
    Engine::UIText* ingameScoreUI = nullptr;
    Engine::UIText* ingameTimerUI = nullptr;
    Engine::GameObject* joystickController = nullptr;
    Engine::UIText* bestScore = nullptr;
    Engine::UIText* respawnCounter = nullptr;
    Engine::GameObject* respawnCounterGo = nullptr;
    Engine::GameObject* mapBackground = nullptr;
    ReviveOffer* reviveOffer = nullptr;
    MatchResultPanel* matchResultPanel = nullptr;
    KillAnnouncer* killAnnouncer = nullptr;
    ModeGoalPanel* modeGoalPanel = nullptr;
    NameTagManager* nameTagManager = nullptr;
    MatchLayout* matchLayout = nullptr;

    bool isReviveOffered = false;
    bool isPlayerReviving = false;
    int cachedScore = -1;
    float remainingGameTime = 0.0f;
    int minutes = 0;
    int seconds = 0;
    std::array<bool, 4> timerWarningFlags{};
    WormController* playerWormController = nullptr;
    PlayerController* playerController = nullptr;
    // Every living worm, the player's included, in order of registration.
    std::vector<WormController*> otherWorms;
    MatchLeaderboard* matchLeaderboard = nullptr;
    MatchStats matchStats;

    // The player's last score and length, readable after its worm is gone (the end screens and
    // the camera read them).
    int lastPlayerScore = 0;
    int lastPlayerBodyParts = 0;
    // The player's score as the match ends: the living worm's, or the last one it had.
    int FinalPlayerScore() const;
    // Set once the end has computed the experience; the match runner waits for it.
    bool experienceComputed = false;
    // Arena boosters the player's head took in this match (the match runner reports them).
    int arenaBoostersTaken = 0;
    // What ended the match: "time", "royale" or "death"; empty while it runs.
    std::string endReason;
    // Texts the labels show, kept here too so headless runs and tests can read them.
    std::string scoreText;
    std::string timerText;
    std::string bestScoreText;
    std::string respawnText;

    // Scene hooks.
    void Awake() override { ZelmoraAwake(); }
    void Start() override { ZelmoraStart(); }
    void Update() override;
    void OnDestroy() override;
    void ZelmoraAwake();
    void ZelmoraStart();

    void OverrideGameSettings();
    void AddWorm(WormController* wormController);
    void RemoveWorm(WormController* wormController);
    void StartTheGame();
    void UpdateGameTime();
    void UpdatePlayerScore();
    void UpdateRemainingEnemiesCount();
    void UpdateSpawnWormSize();
    void ProcessMatchEnd(float delay);
    Engine::Task<> ShowResultScreen(float delay);
    void RestartGame();
    void BackToMenu();

    // Whether the match runs and may be paused now.
    bool CanPause() const { return isGameStarted && !isGameFinished && !isGamePaused; }
    // Stops game time and opens the pause window; nothing when the match cannot pause.
    void PauseGame();
    // Game time runs again as fast as it ran before the pause.
    void ResumeGame();
    static int GetInitialBodyparts();
    static int GetRandomInitialBodyparts();
    Engine::GameObject* GetPlayerObject() const;
    static glm::vec3 GetRandomPositionInMap();
    void UpdateCountdown(float seconds);

    // The clock label for t seconds: "{minutes}:{seconds:02}".
    static std::string FormatClock(float t);
    // floor(leader score / 15), not below 0.
    static int SpawnSizeForLeaderScore(int leaderScore);
    // floor(food × 0.7) + kills × eliminationExp, capped at matchExpCap.
    static int ExperienceFor(int foodCollected, int kills, int eliminationExp, int matchExpCap);
    // Whether the mode counts its clock down.
    static bool IsTimedMode(GameModeType mode);
    GameModeType mode() const { return gameMode; }
    // Game seconds since this scene was loaded.
    float secondsSinceLoad() const;

    static void ResetClassState();

private:
    void EndByClock(float delay);
    void SpawnCurrency(RewardType type, int amount);
    void WriteClock(float t);
    Engine::Task<> SpawnSizeTimer();
    static Engine::Task<> MenuMusicAfter(float seconds);

    GameModeType gameMode = GameModeType::QuickMode;
    double loadTime = 0.0;
    float timeScaleBeforePause = 1.0f;
    bool endProcessed = false;
    // A label asked every frame for a number that changes seldom (the clock's seconds, the
    // players left): its text is formatted only when the number changed or the label or its
    // mirror no longer read what was written last.
    struct Written {
        bool done = false;
        long long value = 0;
        std::string text;
    };
    Written writtenClock;
    Written writtenRemaining;
};

}  // namespace Zelmora::Game
