/*
 * Subscribes a shop slot according to its isMonetized flag, which must be set before Start, and
 * swaps its buy button with the reset countdown.
 */
#include "game/Scripts/Cells/Panels/DailyClaimSlot.h"

#include "engine/ui/UIText.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Scenes/ShopLook.h"

namespace Zelmora::Game {

void DailyClaimSlot::Start() {
    if (!isMonetized) {
        SubscribePaid();
        return;
    }
    Listen(MonetizationManager::RewardVideoCompleted, [this](PlacementType p) { OnAdCompleted(p); });
    Listen(NetworkManager::DailyTimerUpdated, [this](TimeSpan t) { UpdateDailyTimer(t); });
}

void DailyClaimSlot::UpdateDailyTimer(TimeSpan timeLeft) {
    if (timerText) timerText->SetText(ShopLook::ResetCountdown(timeLeft));
}

// Pulls the remaining time at once instead of waiting for the next timer event; without a network
// manager the old text stays.
void DailyClaimSlot::RefreshDailyTimer() {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub && hub->Network) UpdateDailyTimer(hub->Network->GetDailyTimeLeft());
}

void DailyClaimSlot::ShowCountdown(bool countdown) {
    // The two groups get opposite states, so one replaces the other.
    ShopLook::Show(timerLabelGroup, countdown);
    ShopLook::Show(buyButtonGroup, !countdown);
}

}  // namespace Zelmora::Game
