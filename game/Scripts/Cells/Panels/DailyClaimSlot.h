// What the shop's booster, coin-pack and gem-pack slots share: a buy button and, on the slot
// claimed free once a day with a rewarded video, the countdown plate that takes the button's
// place until the daily reset. A monetized slot hears the rewarded videos and the daily timer;
// the others hear what they need themselves (the gem balance).
#pragma once

#include "engine/scene/Component.h"
#include "framework/Scripts/Helper.h"
#include "framework/Scripts/Vocabulary/Enums.h"

namespace Zelmora::Engine {
class CanvasGroup;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class DailyClaimSlot : public Engine::Component {
public:
    Engine::UIText* timerText = nullptr;
    Engine::CanvasGroup* buyButtonGroup = nullptr;
    Engine::CanvasGroup* timerLabelGroup = nullptr;
    // Set with the slot: claimed through a rewarded video once a day.
    bool isMonetized = false;

    // Subscribes once the slot's kind is set (slots are built, then told what they sell).
    void Start() override;

    void UpdateDailyTimer(TimeSpan timeLeft);
    virtual void OnAdCompleted(PlacementType placement) = 0;

protected:
    // The countdown in the button's place, or the button back.
    void ShowCountdown(bool countdown);
    // The countdown's text now.
    void RefreshDailyTimer();
    // What a slot that is not monetized listens to.
    virtual void SubscribePaid() {}
};

}  // namespace Zelmora::Game
