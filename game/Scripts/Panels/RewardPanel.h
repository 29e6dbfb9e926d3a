// The big panel beside the lists of the missions screen. On the missions tab it shows the day's
// main reward (coins, gems and a booster) with the countdown to the next reset and how many of
// the three missions are claimed: locked until all three are, then claimable plainly or doubled
// by an advertisement, then claimed; once a day another advertisement raises it by half. On the
// achievements tab it shows the royal worm, the prize for claiming every achievement, with the
// count of claimed achievements and, once all are claimed, the button that awards it. The rules
// are MainReward's; this panel animates and pays.
#pragma once

#include <array>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <glm/vec3.hpp>

namespace Zelmora::Engine {
class Button;
class CanvasGroup;
class GameObject;
class Slider;
class Transform;
class UIImage;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class ZelmoraManager;

class RewardPanel : public Engine::Component {
public:
    static constexpr const char* kName = "RewardPanel";
    static constexpr float kSwapSeconds = 0.3f;
    static constexpr float kCountSeconds = 0.45f;

    Engine::UIImage* background = nullptr;
    Engine::UIImage* glow = nullptr;
    Engine::GameObject* normalContent = nullptr;
    Engine::GameObject* lockedContent = nullptr;
    Engine::GameObject* claimableContent = nullptr;
    Engine::GameObject* completedContent = nullptr;
    Engine::UIText* timerText = nullptr;
    Engine::UIText* sliderText = nullptr;
    Engine::UIText* coinsRewardText = nullptr;
    Engine::UIText* gemsRewardText = nullptr;
    Engine::UIText* boosterRewardText = nullptr;
    Engine::UIText* achievementProgressText = nullptr;
    Engine::Slider* slider = nullptr;
    Engine::Button* boostRewardButton = nullptr;
    Engine::UIImage* boostRewardImage = nullptr;
    Engine::GameObject* watchAdDesc = nullptr;
    Engine::GameObject* watchedAdDesc = nullptr;
    // The achievements side.
    Engine::Button* claimWormButton = nullptr;
    Engine::GameObject* progressWorm = nullptr;
    Engine::GameObject* claimedText = nullptr;
    Engine::Slider* wormSlider = nullptr;
    // The two sides' groups, which the screen's tabs fade.
    Engine::CanvasGroup* missionsSide = nullptr;
    Engine::CanvasGroup* achievementsSide = nullptr;
    glm::vec3 rewardPanelStart{1.0f};
    Engine::Color normalColor, normalGlowColor, claimableColor, claimableGlowColor, completedColor, completedGlowColor;
    // The two sides' titles: gold on the plain face, white on the lit ones, where gold would sink.
    std::array<Engine::UIText*, 2> titles{};

    // The panel, centred at position.
    static RewardPanel* Build(Engine::Transform& parent, glm::vec2 position, glm::vec2 size);

    // Missions side.
    void SetDataMissions();
    void UpdateDailyTimer(TimeSpan timeLeft);
    void RewardAvailable();
    void ProcessButtons();
    void TweenSlider(int progress);
    void ClaimReward();
    void ClaimDoubleReward();
    void BoostReward();
    void ClaimAnimation();
    void OnAdCompleted(PlacementType placementType);

    // Achievements side.
    void SetDataWorm();
    void CheckProgress();
    void ClaimWormSkin();
    void AwardWorm();

    // Awards the royal worm when every achievement is claimed and it is not yet awarded: marks
    // it, unlocks the skin and saves with the cloud copy. False when nothing was awarded.
    static bool AwardPrizeWorm(ZelmoraManager& hub);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ClaimsBlocked() const;
    void Claim(bool isDouble);
    void Colours(Engine::Color panel, Engine::Color glowColour);
    void ShowRaised();
    void CountTo(Engine::UIText* label, int from, int to);
    Engine::Subscription adCompleted;
    Engine::Subscription dailyTimer;
    Engine::Sequence pop;
    Engine::Tween sliderTween;
    // A raise's advertisement was asked for and has not answered yet.
    bool waitingForRaise = false;
};

}  // namespace Zelmora::Game
