/*
 * Starts and times the in-match boosters. ActivateBoosterIngame checks the type and the player,
 * then sends each type to its own starter, which fills the remaining time and launches a routine
 * unless one is already running. The routine calls Tick once a frame until the time is used up and
 * then lowers its enabled flag, which the getters and IsRunning read. The zoom alone has a second
 * phase, in which the view narrows and the booster bar is blocked until EndUnzoomBoosterFlag.
 */
#include "legacy/Scripts/BoostersManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/WormController.h"
#include "legacy/Scripts/BoosterUIButton.h"
#include "legacy/Scripts/PlayerCamera.h"
#include "legacy/Scripts/PlayerController.h"

namespace Zelmora::Game {

using Engine::Clock;

void BoostersManager::ResetClassState() {
    instance = nullptr;
    canUseBoosters = true;
    isMagnetBoosterEnabled = false;
    magnetBoosterRemainingTime = 0.0f;
    isUnzoomBoosterEnabled = false;
    unzoomBoosterRemainingTime = 0.0f;
    isExtraSpeedBoosterEnabled = false;
    extraSpeedBoosterRemainingTime = 0.0f;
    isScoreMultiplierBoosterEnabled = false;
    scoreMultiplierBoosterRemainingTime = 0.0f;
}

// The remaining times need no reset here, because each starter fills its own before a routine
// reads it.
void BoostersManager::Awake() {
    instance = this;
    canUseBoosters = true;
    isMagnetBoosterEnabled = false;
    isUnzoomBoosterEnabled = false;
    isExtraSpeedBoosterEnabled = false;
    isScoreMultiplierBoosterEnabled = false;
}

void BoostersManager::OnDestroy() {
    // If another manager has taken over instance, the old one must leave the shared flags alone,
    // or it would switch off the new one's boosters.
    if (instance != this) return;
    instance = nullptr;
    // The routines end with the scene; the next match must not find a booster still on.
    isMagnetBoosterEnabled = isUnzoomBoosterEnabled = isExtraSpeedBoosterEnabled = isScoreMultiplierBoosterEnabled = false;
    canUseBoosters = true;
}

// This check is made twice for a tap: the button asks before it spends from the stock, and
// ActivateBoosterIngame asks again for callers that come without a button. A finished match, an
// open revive offer and a dead or inactive player all refuse.
bool BoostersManager::PlayerCanUseBoosters() {
    const GameScene* scene = GameScene::Ref;
    if (!scene || GameScene::isGameFinished || scene->isReviveOffered) return false;
    const PlayerController* player = scene->playerController;
    return player && !player->isDead() && player->gameObject().activeInHierarchy();
}

bool BoostersManager::ActivateBoosterIngame(int boosterID) {
    // The range is checked on the plain number, before it is cast to the enum.
    if (boosterID < 0 || boosterID >= kBoosterCount) {
        Engine::Log::Warning("No in-match booster has the type {}; nothing starts", boosterID);
        return false;
    }
    if (!PlayerCanUseBoosters()) return false;
    switch (static_cast<BoosterType>(boosterID)) {
        case BoosterType::MagnetBooster: EnableMagnetEffect(); break;
        case BoosterType::ZoomBooster: UnzoomGameCamera(); break;
        case BoosterType::SpeedBooster: EnableExtraSpeedBooster(); break;
        case BoosterType::ScoreBooster: EnableScoreMultiplierBooster(); break;
        case BoosterType::RadarBooster: ActivateRadarBooster(); break;
        default: return false;
    }
    // Reached only after a starter was called, so refused requests do not count towards the
    // achievements. A request that merely refills a running booster does count.
    if (ZelmoraManager* hub = ZelmoraManager::Ref; hub && hub->Mission) {
        hub->Mission->ReportAchievement(AchievementType::Boost_Addict, 1);
        hub->Mission->ReportAchievement(AchievementType::Boost_Me_Up, 1);
    }
    return true;
}

// A second booster of a running type refills the time instead of adding to it: with 3 of 10
// seconds left it goes back to 10, not to 13. The routine already running reads the same variable
// and simply lasts longer, so its start effects are not repeated.
void BoostersManager::StartOrRefresh(bool& enabled, float& remaining, float duration, Engine::Task<> (BoostersManager::*routine)()) {
    remaining = duration;
    if (enabled) return;
    // The flag goes up before the routine starts, because the routine is what lowers it at its
    // end.
    enabled = true;
    Engine::Routines::Start(*this, (this->*routine)());
}

void BoostersManager::EnableMagnetEffect() {
    StartOrRefresh(isMagnetBoosterEnabled, magnetBoosterRemainingTime, magnetBoosterMaxTime, &BoostersManager::EnableMagnetEffectCo);
}

void BoostersManager::UnzoomGameCamera() {
    // A zoom started while the last one narrows the view begins afresh from where the view is:
    // the pending end is cancelled, so it cannot clear the new zoom's flag or block the bar.
    if (isZoomWindingDown) {
        Engine::Routines::Stop(windDown);
        isZoomWindingDown = false;
        // The flag is still up during the wind-down although the ticking loop has ended. Left up,
        // it would make StartOrRefresh only refill the time, with no routine to count it down.
        isUnzoomBoosterEnabled = false;
        canUseBoosters = true;
    }
    StartOrRefresh(isUnzoomBoosterEnabled, unzoomBoosterRemainingTime, unzoomBoosterMaxTime, &BoostersManager::PerformUnzoomCo);
}

void BoostersManager::EnableExtraSpeedBooster() {
    StartOrRefresh(isExtraSpeedBoosterEnabled, extraSpeedBoosterRemainingTime, extraSpeedBoosterMaxTime,
                   &BoostersManager::EnableExtraSpeedBoosterCo);
}

void BoostersManager::EnableScoreMultiplierBooster() {
    StartOrRefresh(isScoreMultiplierBoosterEnabled, scoreMultiplierBoosterRemainingTime, scoreMultiplierBoosterMaxTime,
                   &BoostersManager::EnableScoreMultiplierBoosterCo);
}

void BoostersManager::ActivateRadarBooster() {
    radarRemainingTime = radarMaxTime;
    if (isRadarEnabled) return;
    isRadarEnabled = true;
    Engine::Routines::Start(*this, EnableRadarCo());
}

// The value 1 is the neutral factor while the booster is off, as in GetScoreMultiplier.
float BoostersManager::GetExtraSpeed() { return isExtraSpeedBoosterEnabled ? extraSpeedAmount : 1.0f; }

int BoostersManager::GetScoreMultiplier() { return isScoreMultiplierBoosterEnabled ? scoreMultiplier : 1; }

bool BoostersManager::IsRunning(BoosterType type) const {
    switch (type) {
        case BoosterType::MagnetBooster: return isMagnetBoosterEnabled;
        // The enabled flag outlasts the zoom's paid time by the wind-down, which is not reported
        // as running.
        case BoosterType::ZoomBooster: return isUnzoomBoosterEnabled && !isZoomWindingDown;
        case BoosterType::SpeedBooster: return isExtraSpeedBoosterEnabled;
        case BoosterType::ScoreBooster: return isScoreMultiplierBoosterEnabled;
        case BoosterType::RadarBooster: return isRadarEnabled;
        default: return false;
    }
}

void BoostersManager::DisplayInitialBoostersAtStart() {
    if (ingameBoostersParent) ingameBoostersParent->SetActive(true);
}

void BoostersManager::EndUnzoomBoosterFlag() {
    isZoomWindingDown = false;
    isUnzoomBoosterEnabled = false;
    canUseBoosters = true;
}

// The time is tested before it is reduced, so the final step may go below zero. With 0.03 seconds
// left and frames of 0.02, two calls leave 0.01 and -0.01 and return true; the third returns false
// and ends the loop.
bool BoostersManager::Tick(BoosterType type, float& remaining, float maxTime) {
    if (remaining <= 0.0f) return false;
    remaining -= Clock::deltaTime;
    // A type may have no button, in which case its time runs on without a dial.
    if (BoosterUIButton* button = boosterButtons[static_cast<size_t>(type)]) button->RunTimerUI(remaining, maxTime);
    return true;
}

Engine::Task<> BoostersManager::EnableMagnetEffectCo() {
    if (GameScene::Ref && GameScene::Ref->playerWormController) GameScene::Ref->playerWormController->ToggleMagnetEffect(true);
    while (Tick(BoosterType::MagnetBooster, magnetBoosterRemainingTime, magnetBoosterMaxTime)) co_await Engine::NextFrame();
    // The scene and the worm are looked up again, since many frames may have passed since the
    // magnet was switched on.
    if (GameScene::Ref && GameScene::Ref->playerWormController) GameScene::Ref->playerWormController->ToggleMagnetEffect(false);
    isMagnetBoosterEnabled = false;
}

Engine::Task<> BoostersManager::PerformUnzoomCo() {
    if (PlayerCamera::instance) PlayerCamera::instance->StartUnzoomCo(PlayerCamera::currentUnzoomValue, PlayerCamera::unzoomExtraFov);
    while (Tick(BoosterType::ZoomBooster, unzoomBoosterRemainingTime, unzoomBoosterMaxTime)) co_await Engine::NextFrame();
    // From here the bar is blocked and the zoom no longer counts as running, but its enabled flag
    // stays up until the wind-down ends.
    canUseBoosters = false;
    isZoomWindingDown = true;
    if (PlayerCamera::instance) PlayerCamera::instance->StartUnzoomCo(PlayerCamera::currentUnzoomValue, 0.0f);
    // The handle is kept so that UnzoomGameCamera can stop this wait when a new zoom begins.
    windDown = Engine::Routines::Start(*this, EndUnzoomAfter(kZoomWindDown));
}

// The wait is a routine of its own; stopped early, it never reaches the call that clears the
// flags.
Engine::Task<> BoostersManager::EndUnzoomAfter(float seconds) {
    co_await Engine::Delay(seconds);
    EndUnzoomBoosterFlag();
}

Engine::Task<> BoostersManager::EnableExtraSpeedBoosterCo() {
    while (Tick(BoosterType::SpeedBooster, extraSpeedBoosterRemainingTime, extraSpeedBoosterMaxTime)) co_await Engine::NextFrame();
    isExtraSpeedBoosterEnabled = false;
}

Engine::Task<> BoostersManager::EnableScoreMultiplierBoosterCo() {
    while (Tick(BoosterType::ScoreBooster, scoreMultiplierBoosterRemainingTime, scoreMultiplierBoosterMaxTime)) co_await Engine::NextFrame();
    isScoreMultiplierBoosterEnabled = false;
}

Engine::Task<> BoostersManager::EnableRadarCo() {
    // Listeners hear one true at the start and one false at the end; a refill in between raises
    // neither.
    BoostChanged.Invoke(true);
    while (Tick(BoosterType::RadarBooster, radarRemainingTime, radarMaxTime)) co_await Engine::NextFrame();
    BoostChanged.Invoke(false);
    isRadarEnabled = false;
}

}  // namespace Zelmora::Game
