// The window that opens after a match that raised the account level: the new level in a badge and
// its coin reward, claimed plainly or doubled by a rewarded advertisement. The match flow opens it
// through ContentManager::ShowLevelUpModal instead of the result panel; either claim opens the
// match's result panel, pays the coins and closes the window at once. The window cannot be
// dismissed any other way: closing it without a claim would leave the match without its results.
#pragma once

#include "engine/core/Event.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class LevelUpModal : public BaseModal {
public:
    static constexpr int kRewardCoins = 100;
    static constexpr int kDoubledRewardCoins = 200;
    static constexpr float kOpenSeconds = 0.3f;

    // The window's template, registered with the window manager under its key.
    static Engine::GameObject* Build(Engine::Transform* parent);

    Engine::UIText* levelText = nullptr;
    Engine::UIText* coinsValue = nullptr;

    // The level reached and the reward's count.
    void SetData();
    // Shows the window with its own pop-in.
    void OpenPanel();
    void StartAnimation();
    // The claim button, and the button that watches an advertisement for twice the coins.
    void ClaimReward();
    void DoubleClaimReward();
    void OnAdCompleted(PlacementType placementType);

    // Whether a claim has been made (the window is then on its way out).
    bool claimed() const { return rewardClaimed; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Claim(int coins);

    Engine::Subscription adCompleted;
    bool rewardClaimed = false;
};

}  // namespace Zelmora::Game
