/*
 * Runs one match from loading to its result. ZelmoraAwake takes the base tuning and lets the game
 * mode override it, ZelmoraStart opens play, and Update then follows the score, the worms left and
 * the clock. The clock, the last enemy's fall and other endings meet in ProcessMatchEnd, which
 * closes the books once and leads to the result screen, where experience is paid. Much of the
 * state is class-wide and Clock::timeScale is global, so both outlive the scene and have to be put
 * back when a match starts, resumes or is torn down.
 */
#include "game/Scripts/GameLoop/GameScene.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Routines.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/MatchLeaderboard.h"
#include "game/Scripts/GameLoop/MatchSeams.h"
#include "game/Scripts/GameLoop/WorldCurrency.h"
#include "game/Scripts/GameLoop/WormController.h"
#include "game/Scripts/Managers/TouchInputManager.h"
#include "game/Scripts/ModeGoalPanel.h"
#include "game/Scripts/Panels/MatchResultPanel.h"
#include "game/Scripts/Panels/TopBar.h"
#include "legacy/Scripts/LevelManager.h"
#include "legacy/Scripts/BoostersManager.h"
#include "legacy/Scripts/PlayerCamera.h"
#include "legacy/Scripts/PlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Clock;

namespace {
// The mirror is written even when there is no label, so the text can be read without any
// interface. The label is set first because the move empties the local string.
void SetLabel(Engine::UIText* label, std::string& mirror, std::string text) {
    if (label) label->SetText(text);
    mirror = std::move(text);
}

// Whether writing the text of this value again would change nothing.
template <typename Written>
bool StillShows(const Written& written, long long value, const Engine::UIText* label, const std::string& mirror) {
    // The mirror and the label are compared as well as the value, so a text that something else
    // has overwritten since is written again.
    return written.done && written.value == value && mirror == written.text && (!label || label->text() == written.text);
}
}  // namespace

// Puts the class-wide values back to their defaults. A new class-wide field needs a line here too,
// or its value carries over from one run to the next.
void GameScene::ResetClassState() {
    Ref = nullptr;
    platformType = PlatformType::Mobile;
    isGameStarted = false;
    isGameFinished = false;
    moveSpeedMax = 9.0f;
    moveSpeedBoostMax = 1.8f;
    bodypartsFollowDelayNormal = 0.107f;
    bodypartsFollowDelayBoost = 0.059f;
    initialSnakeCount = 0;
    foodIntoBodypart = 3;
    ghostfoodIntoBodypart = 1;
    initialBodyParts = 5;
    minimumSnakeBodyparts = 0;
    timeSpentInGame = 0.0f;
    maxDistanceToTriggerShake = kDefaultShakeDistance;
    speedBoostButtonIsPressed = false;
    canTurnDeadSnakesIntoGhostfood = true;
    canSpawnNewFoodFromPickedupFoods = true;
    canRespawnDeadBots = true;
    remainingEnemiesCount = 0;
    maximumFoods = 0;
    isGamePaused = false;
    BoostersManager::ResetClassState();
}

void GameScene::ZelmoraAwake() {
    Ref = this;
    loadTime = Clock::time;

    if (joystickController) joystickController->SetActive(false);
    minimumSnakeBodyparts = 0;
    speedBoostButtonIsPressed = false;
    // The end of a match slows time to 0.1 and a pause stops it, so a new match sets normal speed
    // for itself.
    Clock::timeScale = 1.0f;
    isGamePaused = false;

    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub) {
        initialBodyParts = hub->gameConfig.baseBodyParts;
        initialSnakeCount = hub->gameConfig.basePlayerCount;
        maximumFoods = hub->gameConfig.baseFoodSpawnAmount;
        if (hub->Data) gameMode = hub->Data->selectedGameMode;
    } else {
        Engine::Log::Error("The match scene has no hub; it runs with the default tuning");
    }

    isGameStarted = false;
    isGameFinished = false;
    // Must follow the hub's tuning above, because some modes replace parts of it: battle royale
    // sets 40 worms and 500 foods whatever the configuration says.
    OverrideGameSettings();

    const std::string best = hub && hub->Localization ? hub->Localization->GetText("Best") : "Best";
    const int bestValue = hub && hub->Data ? hub->Data->profileBestScore : 0;
    SetLabel(bestScore, bestScoreText, fmt::format("{0} {1}", best, bestValue));
}

void GameScene::OverrideGameSettings() {
    const float quickModeTime = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig.quickModeTime : 120.0f;
    // These flags are class-wide, so the other modes have to switch them back on after a battle
    // royale has turned two of them off.
    auto allowEverything = [] {
        canRespawnDeadBots = true;
        canTurnDeadSnakesIntoGhostfood = true;
        canSpawnNewFoodFromPickedupFoods = true;
    };
    switch (gameMode) {
        case GameModeType::QuickMode:
            remainingGameTime = quickModeTime;
            allowEverything();
            break;
        case GameModeType::EndlessMode:
            timeSpentInGame = 0.0f;
            allowEverything();
            break;
        case GameModeType::BattleRoyale:
            timeSpentInGame = 0.0f;
            canRespawnDeadBots = false;
            maximumFoods = 500;
            canTurnDeadSnakesIntoGhostfood = true;
            canSpawnNewFoodFromPickedupFoods = false;
            initialSnakeCount = 40;
            if (modeGoalPanel) modeGoalPanel->DisplayEliminations();
            // A starting value for the counter; once play runs, UpdateRemainingEnemiesCount
            // replaces it with the bots actually counted.
            remainingEnemiesCount = initialSnakeCount;
            break;
        case GameModeType::GemsHunt:
        case GameModeType::GoldRush: {
            const bool gems = gameMode == GameModeType::GemsHunt;
            initialSnakeCount = 15;
            remainingGameTime = quickModeTime;
            allowEverything();
            if (modeGoalPanel) {
                if (gems) modeGoalPanel->DisplayGems();
                else modeGoalPanel->DisplayCoins();
            }
            SpawnCurrency(gems ? RewardType::Gems : RewardType::Coins, gems ? kGemsHuntGems : kGoldRushCoins);
            break;
        }
    }
}

// Lays out the given number of pickups at random places in the arena, each taken from the object
// pool and told its currency before it is repositioned.
void GameScene::SpawnCurrency(RewardType type, int amount) {
    const std::string& key = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig.worldCurrency : std::string();
    for (int i = 0; i < amount; ++i) {
        auto* currency = Engine::ObjectPool::Take<WorldCurrency>(key, GetRandomPositionInMap());
        if (!currency) {
            Engine::Log::Error("The arena's {} cannot be laid out: no pickup template \"{}\"", ToString(type), key);
            // The key is the same for each pickup, so the first miss ends the loop with one
            // message instead of one per pickup.
            return;
        }
        currency->Initialize(type);
        currency->RepositionWithoutCooldown();
    }
}

void GameScene::ZelmoraStart() {
    Engine::Routines::Start(*this, SpawnSizeTimer());
    isGameStarted = true;
    if (ZelmoraManager* hub = ZelmoraManager::Ref) {
        if (hub->Content) hub->Content->HideResult();
        if (hub->Audio) hub->Audio->FadeMusicGame(true);
    }
    // The transition that uncovers the arena comes with the scene transitions; until then the
    // arena is uncovered at once.
    StartTheGame();
}

// Refreshes the size of newly spawned worms about once a second. The loop has no exit of its own;
// it was started on this scene object.
Engine::Task<> GameScene::SpawnSizeTimer() {
    for (;;) {
        co_await Engine::Delay(1.0f);
        UpdateSpawnWormSize();
    }
}

void GameScene::StartTheGame() {
    isReviveOffered = false;
    isPlayerReviving = false;
    isGameStarted = true;
    if (joystickController) joystickController->SetActive(true);
}

// Null and repeated worms are ignored, so a worm that registers twice is still listed once.
void GameScene::AddWorm(WormController* wormController) {
    if (!wormController) return;
    if (std::find(otherWorms.begin(), otherWorms.end(), wormController) == otherWorms.end())
        otherWorms.push_back(wormController);
}

void GameScene::RemoveWorm(WormController* wormController) {
    std::erase(otherWorms, wormController);
}

// The order matters: the score is copied before either of the other steps can end the match, and
// if the last enemy's fall ends it, UpdateGameTime sees isGameFinished and leaves the clock alone.
void GameScene::Update() {
    UpdatePlayerScore();
    UpdateRemainingEnemiesCount();
    UpdateGameTime();
}

void GameScene::UpdatePlayerScore() {
    // Copied even before the start and after the end, so FinalPlayerScore still has an answer once
    // the player's worm is gone.
    if (playerWormController) {
        lastPlayerScore = playerWormController->score;
        lastPlayerBodyParts = playerWormController->totalBodyParts;
    }
    if (!isGameStarted || isGameFinished || !playerWormController) return;
    if (playerWormController->score != cachedScore) {
        cachedScore = playerWormController->score;
        SetLabel(ingameScoreUI, scoreText, fmt::format("{0}", cachedScore));
    }
}

// Battle royale only: counts the bots left, shows the number in the label that otherwise holds the
// best score, and ends the match when none remain.
void GameScene::UpdateRemainingEnemiesCount() {
    if (gameMode != GameModeType::BattleRoyale || !isGameStarted || isGameFinished) return;
    remainingEnemiesCount = std::max(0, MatchSeams::GetAvailableBotsCount());
    if (!StillShows(writtenRemaining, remainingEnemiesCount, bestScore, bestScoreText)) {
        SetLabel(bestScore, bestScoreText, fmt::format("Remaining players: {0}", remainingEnemiesCount));
        writtenRemaining = {true, remainingEnemiesCount, bestScoreText};
    }
    // A count of zero soon after loading does not win the match; it has to be seen after
    // kRoyaleEndGrace seconds.
    if (remainingEnemiesCount <= 0 && secondsSinceLoad() > kRoyaleEndGrace) {
        if (ZelmoraManager::Ref && ZelmoraManager::Ref->Audio) ZelmoraManager::Ref->Audio->PlaySound(SoundType::TimeWarning);
        isGameFinished = true;
        Clock::timeScale = 0.1f;
        // A reason that was already recorded is kept, so the first cause of the end is the one
        // reported.
        if (endReason.empty()) endReason = "royale";
        ProcessMatchEnd(0.3f);
    }
}

// Timed modes count down and can end the match here; the others count up without a limit.
void GameScene::UpdateGameTime() {
    if (!isGameStarted || isGameFinished) return;
    ZelmoraManager* hub = ZelmoraManager::Ref;
    const float dt = Clock::deltaTime;
    float t = 0.0f;
    if (IsTimedMode(gameMode)) {
        remainingGameTime -= dt;
        for (size_t i = 0; i < timerWarningFlags.size(); ++i) {
            // Each threshold ticks once, guarded by its flag. A long frame that passes two
            // thresholds plays both ticks.
            if (remainingGameTime <= kTimerWarningThresholds[i] && !timerWarningFlags[i]) {
                timerWarningFlags[i] = true;
                if (hub && hub->Audio) hub->Audio->PlaySound(SoundType::TimeTick);
            }
        }
        if (remainingGameTime <= 0.0f) {
            // Returning here keeps a negative time off the clock; the text written last stays.
            EndByClock(1.0f);
            return;
        }
        t = remainingGameTime;
    } else {
        timeSpentInGame += dt;
        t = timeSpentInGame;
    }
    if (hub && hub->Monetization) hub->Monetization->gameTimer += dt;
    WriteClock(t);
}

void GameScene::EndByClock(float delay) {
    if (ZelmoraManager::Ref && ZelmoraManager::Ref->Audio) ZelmoraManager::Ref->Audio->PlaySound(SoundType::TimeWarning);
    isGameFinished = true;
    Clock::timeScale = 0.1f;
    if (endReason.empty()) endReason = "time";
    ProcessMatchEnd(delay);
}

// Rewrites the clock only when the whole second changes, so most frames build no string.
void GameScene::WriteClock(float t) {
    seconds = static_cast<int>(std::fmod(t, 60.0f));
    minutes = static_cast<int>(std::floor(t / 60.0f));
    // Seconds stay within (-60, 60), so this names the pair.
    const long long shown = static_cast<long long>(minutes) * 1000 + seconds;
    // For example, 75.4 seconds gives minute 1 and second 15, shown is 1015 and the text reads
    // 1:15. Until 76 seconds the number stays the same and nothing is written.
    if (StillShows(writtenClock, shown, ingameTimerUI, timerText)) return;
    SetLabel(ingameTimerUI, timerText, FormatClock(t));
    writtenClock = {true, shown, timerText};
}

std::string GameScene::FormatClock(float t) {
    const int s = static_cast<int>(std::fmod(t, 60.0f));
    const int m = static_cast<int>(std::floor(t / 60.0f));
    return fmt::format("{0}:{1:02}", m, s);
}

bool GameScene::IsTimedMode(GameModeType mode) {
    return mode == GameModeType::QuickMode || mode == GameModeType::GemsHunt || mode == GameModeType::GoldRush;
}

float GameScene::secondsSinceLoad() const { return static_cast<float>(Clock::time - loadTime); }

// The division drops the remainder: a leader's score of 14 adds nothing, and 45 adds 3 body parts.
int GameScene::SpawnSizeForLeaderScore(int leaderScore) { return std::max(0, leaderScore / 15); }

// Takes the first leaderboard entry as the leader, so the list has to be ordered best first. With
// no leaderboard or an empty one, the previous size stays.
void GameScene::UpdateSpawnWormSize() {
    if (!matchLeaderboard || matchLeaderboard->leaderboardItemData.empty()) return;
    minimumSnakeBodyparts = SpawnSizeForLeaderScore(matchLeaderboard->leaderboardItemData.front().score);
}

// With 5 initial parts and a leader at 150, this gives 5 + 10 = 15.
int GameScene::GetInitialBodyparts() { return initialBodyParts + minimumSnakeBodyparts; }

// Most worms draw from the short range; a value above 0.98, about one in fifty, draws from the
// long one starting at 30. The leader's score plays no part here.
int GameScene::GetRandomInitialBodyparts() {
    const float v = Engine::Random::Value();
    if (v > 0.98f) return Engine::Random::Range(30, 80);
    return Engine::Random::Range(1, 12);
}

int GameScene::FinalPlayerScore() const { return playerWormController ? playerWormController->score : lastPlayerScore; }

Engine::GameObject* GameScene::GetPlayerObject() const {
    return playerWormController ? &playerWormController->gameObject() : nullptr;
}

// Picks a point within the field's bounds, from the hub's configuration or, without a hub, from
// the default one.
glm::vec3 GameScene::GetRandomPositionInMap() {
    GameConfig defaults;
    const GameConfig& c = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
    const float x = Engine::Random::Range(c.minimumFieldX, c.maximumFieldX);
    const float y = Engine::Random::Range(c.minimumFieldY, c.maximumFieldY);
    return {x, y, 0.0f};
}

// The number is printed as given, so 2.5 reads as 2.5s; a caller that wants whole seconds has to
// round first.
void GameScene::UpdateCountdown(float secondsLeft) {
    SetLabel(respawnCounter, respawnText, fmt::format("Respawn protection ends in {0}s", secondsLeft));
}

int GameScene::ExperienceFor(int foodCollected, int kills, int eliminationExp, int matchExpCap) {
    // The food share is taken in single precision, as the experience has always been shown.
    const int experience = static_cast<int>(std::floor(static_cast<float>(foodCollected) * 0.7f)) + kills * eliminationExp;
    // The cap applies to the sum: 11 foods give 7, two kills at 50 give 100, and a cap of 100
    // turns 107 into 100.
    return std::min(experience, matchExpCap);
}

void GameScene::ProcessMatchEnd(float delay) {
    // A match ends once: a death after the clock ran out (heads still touch in the slow motion)
    // must not start a second fade and pay the experience twice.
    if (endProcessed) return;
    // Set before any of the work below, so a call that arrives while that work runs is turned away
    // too.
    endProcessed = true;

    // Set again here for callers that have not done so themselves; it stops the score, enemy and
    // time updates.
    isGameFinished = true;
    if (joystickController) joystickController->SetActive(false);

    // The place as the match ends: the refresh runs once a second, and the slow motion of a won
    // battle royale ends the match before the next one would see the player alone.
    if (matchLeaderboard) matchLeaderboard->RankPlayer();

    // The food of a player still alive at the end counts too; what an earlier death already
    // counted is not counted again.
    if (playerController) playerController->TallyFood();

    // The cast drops the fraction, and the same whole number goes into the profile's total, so the
    // two agree.
    matchStats.sessionTime = static_cast<int>(secondsSinceLoad());
    if (ZelmoraManager::Ref && ZelmoraManager::Ref->Data) ZelmoraManager::Ref->Data->profileTotalPlaytime += matchStats.sessionTime;

    if (PlayerCamera::instance) {
        PlayerCamera::instance->Fadeout(delay);
    } else {
        // Without a camera there is no fade to wait for, so the result routine is started
        // directly.
        Engine::Routines::Start(*this, ShowResultScreen(0.3f));
    }
}

// Works out and pays the experience before its first wait, then holds the results back until the
// ad is gone. It relies on ProcessMatchEnd having tallied the food already.
Engine::Task<> GameScene::ShowResultScreen(float) {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub && hub->Monetization) hub->Monetization->ShowInterstitialAd();

    const GameConfig defaults;
    const GameConfig& c = hub ? hub->gameConfig : defaults;
    const int experience = ExperienceFor(matchStats.foodCollected, matchStats.sessionKills, c.eliminationExp, c.matchExpCap);
    matchStats.experience = experience;
    bool levelUp = false;
    if (hub && hub->Level) {
        // Asked before the experience is added, since the question is whether this amount will
        // raise the level.
        levelUp = hub->Level->IsLevelUp(experience);
        hub->Level->AddExperience(experience);
    }
    experienceComputed = true;

    // Real time, because the match may still be running at a tenth of its speed, where 0.3 seconds
    // of game time would last 3 seconds.
    co_await Engine::DelayRealtime(0.3f);
    // The results come after the interstitial, never under it: the player closes the ad first.
    co_await Engine::WaitUntil([] {
        const ZelmoraManager* now = ZelmoraManager::Ref;
        // A missing hub or missing monetization counts as no ad showing, so the wait cannot hang
        // on either.
        return !now || !now->Monetization || !now->Monetization->IsInterstitialShowing();
    });
    // Looked up again because the hub may have changed or gone during the waits.
    hub = ZelmoraManager::Ref;
    Clock::timeScale = 1.0f;
    // The level-up window opens the result panel itself once its reward is claimed.
    if (levelUp && hub && hub->Content) hub->Content->ShowLevelUpModal();
    else if (matchResultPanel) matchResultPanel->OpenMatchResult(matchStats);
}

void GameScene::RestartGame() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Content) return;
    // A second tap while the next match is already on its way would take a second key for it.
    if (hub->Content->processingTransition) return;
    // The two collection modes cost a key per match. The key is taken just before the transition
    // starts, and with none left the player gets the notice and no match.
    if (gameMode == GameModeType::GemsHunt || gameMode == GameModeType::GoldRush) {
        if (hub->Data && hub->Data->keys > 0) {
            hub->RemoveKeys(1);
            hub->Content->StartTransitionAnim();
        } else {
            hub->Content->ShowNotEnoughKeys(true);
        }
        return;
    }
    hub->Content->StartTransitionAnim();
}

// Touches nothing of the scene and looks the hub up only after the wait, so it can finish once the
// scene has been unloaded.
Engine::Task<> GameScene::MenuMusicAfter(float secondsToWait) {
    co_await Engine::Delay(secondsToWait);
    if (ZelmoraManager::Ref && ZelmoraManager::Ref->Audio) ZelmoraManager::Ref->Audio->FadeMusicMenu(true);
}

void GameScene::PauseGame() {
    if (!CanPause()) return;
    isGamePaused = true;
    // The current speed is remembered rather than assumed to be 1, so resuming restores whatever
    // was in force.
    timeScaleBeforePause = Clock::timeScale;
    Clock::timeScale = 0.0f;
    // A boost held at the moment of pausing is let go, so the worm does not carry on boosting from
    // a stale press after the resume.
    speedBoostButtonIsPressed = false;
    if (TouchInputManager::Instance) TouchInputManager::Instance->OnApplicationPause(true);
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Content) hub->Content->ShowPauseModal();
}

void GameScene::ResumeGame() {
    // Without this check a stray call would overwrite the time scale with an old saved value, for
    // instance during the slow motion at the end.
    if (!isGamePaused) return;
    isGamePaused = false;
    Clock::timeScale = timeScaleBeforePause;
}

void GameScene::BackToMenu() {
    // The menu's animations run on game time.
    ResumeGame();
    // The music timer outlives this scene, which the menu load below unloads.
    MenuMusicAfter(0.3f).Forget();
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->topBar) {
        hub->topBar->SetActive(true);
        hub->topBar->Fade(true, false);
    }
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Menu));
}

void GameScene::OnDestroy() {
    // Ref is cleared only if it still points here, since another scene object may have claimed it
    // in its own ZelmoraAwake.
    if (Ref == this) Ref = nullptr;
    // A match torn down while paused would otherwise leave time stopped for whatever scene comes
    // next.
    if (isGamePaused) {
        isGamePaused = false;
        Clock::timeScale = timeScaleBeforePause;
    }
}

}  // namespace Zelmora::Game
