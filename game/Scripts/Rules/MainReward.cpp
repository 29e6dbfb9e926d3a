/*
 * Draws, raises and pays out the daily main reward stored in the profile. GetState derives the
 * state from the claimed flag and the mission count, and Raise and Claim both consult it before
 * changing anything. A raise rewrites the stored amounts, so a later claim pays the raised
 * numbers: 1 booster raised to 2 and then doubled pays 4.
 */
#include "game/Scripts/Rules/MainReward.h"

#include "engine/core/Random.h"
#include "framework/Scripts/DataManager.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

namespace {
int RaiseByHalf(int value) { return static_cast<int>(std::ceil(static_cast<double>(value) * 1.5)); }
}  // namespace

MainReward::MainReward(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

// Leaves boostRewardAd and dailyMissionProgress alone, so a new reward by itself brings back
// neither the raise nor the missions.
void MainReward::GenerateMainReward() {
    DailyMainReward reward;
    reward.coins = Engine::Random::Range(kCoinsMin, kCoinsMax);
    reward.gems = Engine::Random::Range(kGemsMin, kGemsMax);
    reward.boosterAmount = 1;
    reward.claimed = false;
    profile.dailyMainReward = reward;
}

int MainReward::Progress() const { return std::clamp(profile.dailyMissionProgress, 0, kMissionsPerDay); }

MainReward::State MainReward::GetState() const {
    // Checked first, so a claimed reward stays claimed whatever the mission count says.
    if (profile.dailyMainReward.claimed) return State::Claimed;
    return Progress() >= kMissionsPerDay ? State::Claimable : State::Locked;
}

bool MainReward::IsRaised() const { return profile.boostRewardAd > 0; }

// A locked reward may be raised too, before its missions are done.
bool MainReward::CanRaise() const { return !IsRaised() && GetState() != State::Claimed; }

bool MainReward::Raise() {
    if (!CanRaise()) return false;
    DailyMainReward& reward = profile.dailyMainReward;
    reward.coins = RaiseByHalf(reward.coins);
    reward.gems = RaiseByHalf(reward.gems);
    reward.boosterAmount = RaiseByHalf(reward.boosterAmount);
    profile.boostRewardAd += 1;
    return true;
}

std::optional<RewardPayout> MainReward::Claim(bool isDouble, int boosterType) {
    if (GetState() != State::Claimable) return std::nullopt;
    DailyMainReward& reward = profile.dailyMainReward;
    reward.claimed = true;
    const int factor = isDouble ? 2 : 1;
    RewardPayout pay;
    pay.coins = reward.coins * factor;
    pay.gems = reward.gems * factor;
    pay.AddBooster(static_cast<BoosterType>(std::clamp(boosterType, 0, RewardPayout::kBoosterKinds - 1)),
                   reward.boosterAmount * factor);
    return pay;
}

}  // namespace Zelmora::Game
