// The day's main reward, paid once all three daily missions are claimed: coins, gems and a booster.
// The daily reset draws a new one through the mission manager's GenerateMainReward, which forwards
// here. It is locked until the three missions are claimed, then claimable once (plainly, or
// doubled by an advertisement), and raised by half once a day by another advertisement; the
// missions screen's reward panel asks it for the state and the numbers and pays what a claim
// answers. Every claim is checked and marked before anything is paid, so a second tap or a late
// advertisement pays nothing. Nothing is saved here.
#pragma once

#include "game/Scripts/Rules/RewardPayout.h"
#include "game/Scripts/Rules/RuleListener.h"

#include <optional>

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class MainReward {
public:
    // The daily reset's ranges (a new profile's first reward takes the catalogue's instead).
    static constexpr int kCoinsMin = 200;
    static constexpr int kCoinsMax = 300;  // exclusive
    static constexpr int kGemsMin = 15;
    static constexpr int kGemsMax = 25;  // exclusive
    static constexpr int kMissionsPerDay = 3;

    enum class State { Locked, Claimable, Claimed };

    MainReward(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener = RuleListener::Silent());

    // A new, unclaimed main reward with one booster becomes the profile's.
    void GenerateMainReward();

    // Missions claimed today, held to 0..3 (a damaged count above 3 counts as all done).
    int Progress() const;
    State GetState() const;
    bool IsRaised() const;
    bool CanRaise() const;
    // Raises coins, gems and boosters by half, rounded up (1 booster becomes 2), and uses the
    // day's raise; false, changing nothing, when the raise is used or the reward claimed.
    bool Raise();
    // Claims a claimable reward (doubled or not) onto one booster kind (a BoosterType value);
    // nothing when it is locked or claimed already.
    std::optional<RewardPayout> Claim(bool isDouble, int boosterType);

private:
    DataManager& profile;
    const GameConfig& catalogue;
    const RuleListener& listener;
};

}  // namespace Zelmora::Game
