// The seven-day login calendar window. Days 1 to 6 are cards of their catalogue reward, the
// seventh a big card (the login worm in the first week, a fixed chest of coins, gems and a booster
// in later ones); a marker sits on the day on offer and a tick on the days claimed this week.
// Today's reward is claimed plainly, or on days 1 to 6 doubled by a rewarded advertisement; until
// then the window cannot be dismissed, and it cannot while the doubling video plays either. The
// menu opens it by itself on the first visit of a day its reward is due (ShowDailyLogin); the
// rules are LoginCalendar's.
#pragma once

#include "engine/core/Event.h"
#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <array>

namespace Zelmora::Engine {
class Button;
class GameObject;
class Transform;
class UIText;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class DailyLoginSlot;

class DailyLoginModal : public BaseModal {
public:
    static constexpr int kDays = 7;

    Engine::GameObject* adsContent = nullptr;
    Engine::GameObject* normalContent = nullptr;
    std::array<DailyLoginSlot*, kDays> dailyLoginSlots{};
    Engine::Transform* focus = nullptr;
    Engine::GameObject* bigFocus = nullptr;
    Engine::GameObject* claimedStatusBig = nullptr;
    std::array<Engine::GameObject*, 2> weeks{};
    Engine::GameObject* claimedNote = nullptr;
    Engine::Button* closeButton = nullptr;

    static Engine::GameObject* Build(Engine::Transform* parent);

    void SetData(int currentDay);
    void ClaimReward();
    void DoubleClaimReward();
    void OnAdCompleted(PlacementType placementType);
    // Pays day's reward (plain or doubled); false, logged, for a day outside the calendar.
    bool GiveRewardForDay(int day, bool isDouble);
    void CloseModal() override;

    void Awake() override;
    void OnDisable() override;

private:
    void Claim(bool isDouble);
    bool DoubleVideoPlaying() const;
    Engine::Subscription adCompleted;
    bool askedForDouble = false;
};

}  // namespace Zelmora::Game
