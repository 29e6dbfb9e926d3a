// The lucky wheel, a panel of the main menu: eight sectors built from the catalogue, one free
// spin a day and one more for a rewarded advertisement. A spin turns the wheel for five seconds
// onto a sector chosen beforehand (uniformly, or by the sectors' thresholds when
// controlResultReward is set), then the claim window offers the reward plain or doubled. The rim's
// lights blink while it is open; confetti falls on a payout. The numbers are WheelOdds'.
//
// The wheel never locks: a spin video that ends unwatched, or a claim window closed without a
// claim, gives the spin and back buttons back; a video completion when the day's spins are used
// or while the wheel turns spins nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Modals/ModalTask.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Panels/BasePanel.h"

#include <array>
#include <string>
#include <vector>

namespace Zelmora::Engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class MenuScene;
class WheelConfirmationModal;

class LuckyWheelPanel : public BasePanel {
public:
    static constexpr const char* kName = "LuckyWheelPanel";
    static constexpr float kSpinSoundDelay = 0.5f;
    static constexpr float kPopupDelay = 0.1f;
    static constexpr int kHeaderEntry = 6;

    // (index, isDouble): the claim window asks the wheel to pay.
    static inline Engine::Event<int, bool> OnRewardRequested;

    float maxLerpRotationTime = 5.0f;
    float currentLerpRotationTime = 0.0f;
    float startAngle = 0.0f;
    float finalAngle = 0.0f;
    int randomChange = 0;
    bool isStarted = false;
    bool controlResultReward = false;
    Engine::Transform* wheelParent = nullptr;
    std::vector<Engine::UIImage*> lights;
    std::string onSprite, offSprite;
    float blinkInterval = 0.2f;
    Engine::UIText* gemsValueText = nullptr;
    Engine::UIText* coinsValueText = nullptr;
    Engine::UIText* keysValueText = nullptr;
    std::array<Engine::UIText*, 5> boosterValueTexts{};
    Engine::UIText* freeSpinText = nullptr;
    Engine::UIImage* rewardImageHeader = nullptr;
    Engine::UIText* rewardTextHeader = nullptr;
    Engine::Button* spinRightButton = nullptr;
    Engine::Button* spinMiddleButton = nullptr;
    Engine::GameObject* spinNormalGo = nullptr;
    Engine::GameObject* spinForAdGo = nullptr;
    Engine::Button* backButton = nullptr;
    Engine::Transform* confetti = nullptr;

    static LuckyWheelPanel* Build(Engine::Transform& canvas);

    void CreateLuckyWheel();
    void UpdateUI();
    void StartBlinking();
    void SpinLuckyWheel();
    void SetButtons(bool interactable);
    void StartSpining();
    int GetRewardIndex();
    void TurnRoutine();
    void GiveAwardByAngle();
    void RewardPopup(int rewardIndex);
    void RewardPlayer(int index, bool isDouble);
    void BackToMenu();
    void UpdateDailyTimer(TimeSpan timeLeft);
    void OnAdCompleted(PlacementType placementType);

    // The wheel's angle now (about z, degrees).
    float WheelAngle() const;
    // Whether a spin's result waits for its claim.
    bool AwaitingClaim() const { return awaitingIndex >= 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Confetti();
    Engine::Subscription adCompleted;
    Engine::Subscription rewardRequested;
    Engine::Subscription dailyTimer;
    Engine::Sequence blinking;
    Engine::Sequence popup;
    ModalTask<WheelConfirmationModal> claimWindow;
    bool claimWindowAsked = false;
    bool waitingForSpinAd = false;
    int awaitingIndex = -1;
};

}  // namespace Zelmora::Game
