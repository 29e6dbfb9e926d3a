// The offer to bring the player's worm back after its first death in a match with enough score:
// the run's numbers, a five-second countdown, and a rewarded advertisement to accept. The match
// scene builds it into its canvas (GameScene::reviveOffer); the player's worm opens it two
// seconds after such a death. Declining, or letting the countdown run out, makes the death final;
// a watched "Revive" video brings the worm back.
//
// One answer per offer: the first accept stops the countdown, adds its 30 s and asks for the
// video; taps while that video is on its way do nothing. A video closed early or failing pays
// nothing and leaves the offer open without a countdown, with both buttons working again; a
// second accept then asks for another video but adds no more time.
#pragma once

#include "engine/task/Routines.h"
#include "engine/task/Task.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Panels/BasePanel.h"

#include <optional>

namespace Zelmora::Engine {
class Button;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ReviveOffer : public BasePanel {
public:
    // Seconds the offer waits for an answer.
    static constexpr float kReviveTimeout = 5.0f;
    // Seconds the accept adds to the match clock, and what a watched video adds on top in QuickMode.
    static constexpr float kAcceptSeconds = 30.0f;
    static constexpr float kQuickModeRewardSeconds = 60.0f;
    static constexpr const char* kPlacement = "Revive";

    Engine::UIText* counterText = nullptr;
    Engine::UIText* subtitleText = nullptr;
    Engine::UIText* collectedFoodText = nullptr;
    Engine::UIText* scoreText = nullptr;
    Engine::UIText* eliminationsText = nullptr;
    Engine::UIText* rankText = nullptr;
    Engine::Button* acceptButton = nullptr;
    Engine::Button* declineButton = nullptr;
    // The running countdown; none when no countdown runs.
    std::optional<Engine::Routines::Id> autoCloseRoutine;

    // The panel under the match canvas, switched off until it opens.
    static ReviveOffer* Build(Engine::Transform& canvas);

    // Opens with the panel animation and starts the countdown.
    void OpenPanel() override;
    void ReviveAccept();
    void ReviveDecline();
    void StartAutoCloseTimer();
    void StopAutoCloseTimer();
    Engine::Task<> AutoCloseAfterDelay();
    void OnAdCompleted(PlacementType placementType);

    // Whether this offer's accept has added its time, and whether its video is on its way.
    bool hasAccepted() const { return timeAdded; }
    bool isWaitingForAd() const { return waitingForAd; }

    void OnEnable() override;
    void Update() override;

private:
    // A rewarded video or another claim is on its way, so the accept must not ask again.
    static bool ClaimInFlight();
    void FillTexts();
    void Hide();

    bool timeAdded = false;
    bool waitingForAd = false;
};

}  // namespace Zelmora::Game
