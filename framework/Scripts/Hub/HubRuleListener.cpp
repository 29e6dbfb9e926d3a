/*
 * Connects rule callbacks to the hub and runs the counting animation for the top bar's balances.
 * For builds a listener whose callbacks forward to the hub; CountBasic and CountPremium differ
 * only in the TopBar method they pass to the shared Count.
 */
#include "framework/Scripts/Hub/HubRuleListener.h"

#include "engine/tween/Tween.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Panels/TopBar.h"
#include "game/Scripts/Rules/RuleListener.h"

#include <cmath>

namespace Zelmora::Game {

namespace {
void Count(Engine::Handle<TopBar> bar, int oldValue, int newValue, void (TopBar::*show)(int)) {
    if (!bar) return;
    Engine::Tween::Value<float>(static_cast<float>(oldValue), static_cast<float>(newValue), TopBar::kCountSeconds,
                                [bar, show](float v) {
                                    // The tween runs over several frames, so the handle is tested
                                    // again at each step in case the bar has gone. Flooring shows
                                    // whole numbers: 10.7 appears as 10.
                                    if (bar) (bar.Get()->*show)(static_cast<int>(std::floor(v)));
                                })
        .SetEase(Engine::Ease::Linear)
        .SetTarget(*bar.Get());
}
}  // namespace

RuleListener HubRuleListener::For(ZelmoraManager& hub) {
    RuleListener listener;
    // The callbacks keep this raw pointer, so the hub must outlive every use of the listener.
    ZelmoraManager* h = &hub;
    listener.coinsChanged = [h](int oldValue, int newValue) {
        h->AnimateNumberBasic(oldValue, newValue);
        TopBar::ZelmorasBasicChanged.Invoke();
    };
    listener.gemsChanged = [h](int oldValue, int newValue) {
        h->AnimateNumberPremium(oldValue, newValue);
        TopBar::ZelmorasPremiumChanged.Invoke();
    };
    listener.achievementCompleted = [h](AchievementType id) {
        // Tested at call time, so a completion without the service is skipped.
        if (h->GameServices) h->GameServices->UnlockAchievement(id);
    };
    listener.saveRequested = [h](bool synchronize) { h->SaveGame(synchronize); };
    return listener;
}

void HubRuleListener::CountBasic(Engine::Handle<TopBar> bar, int oldValue, int newValue) {
    Count(std::move(bar), oldValue, newValue, &TopBar::UpdateAnimBasic);
}

void HubRuleListener::CountPremium(Engine::Handle<TopBar> bar, int oldValue, int newValue) {
    Count(std::move(bar), oldValue, newValue, &TopBar::UpdateAnimPremium);
}

}  // namespace Zelmora::Game
