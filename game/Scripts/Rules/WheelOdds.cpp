/*
 * Runs the daily wheel: it counts spins, turns a roll into a reward index, converts between
 * sectors and angles, and builds the payout. FinalAngle gives the rotation to finish on,
 * RestingAngle removes its full turns, and SectorForAngle finds the sector again. Payout takes an
 * index and does not touch the spin count, so UseSpin has to be called separately.
 */
#include "game/Scripts/Rules/WheelOdds.h"

#include "engine/core/Log.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

namespace {
constexpr const char* kNoReward = "There is no reward for this angle, please check angles";
}

int WheelOdds::SpinsUsed() const { return std::clamp(profile.dailySpins, 0, kSpinsPerDay); }

bool WheelOdds::UseSpin() {
    if (!CanSpin()) return false;
    // Counts on from the clamped value, so a stored -2 becomes 1 rather than -1.
    profile.dailySpins = SpinsUsed() + 1;
    return true;
}

// Takes the first entry whose rewardChance reaches r, so the chances act as rising thresholds:
// with 10, 30 and 60, a roll of 25 gives index 1. A roll above them all falls back to index 0.
int WheelOdds::GetRewardIndex(int r) const {
    for (size_t i = 0; i < config.wheelRewards.size(); ++i)
        if (config.wheelRewards[i].rewardChance >= r) return static_cast<int>(i);
    return 0;
}

float WheelOdds::FinalAngle(int sector, int turns) {
    return sectorsAngles[static_cast<size_t>(std::clamp(sector, 0, kSectors - 1))] - 360.0f * static_cast<float>(turns);
}

// std::fmod keeps the sign of its first argument, so -1170 rests at -90, not 270.
float WheelOdds::RestingAngle(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

int WheelOdds::SectorForAngle(float restingAngle) {
    // Both sides are compared as whole degrees with the fraction cut off; an angle that matches no
    // sector gives -1.
    const int whole = static_cast<int>(restingAngle);
    // -360 comes to rest as 0 after the modulo; both are the same sector.
    if (whole == 0) return 6;
    for (int i = 0; i < kSectors; ++i)
        if (whole == static_cast<int>(sectorsAngles[static_cast<size_t>(i)])) return i;
    return -1;
}

float WheelOdds::Ease(int randomChange, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Zero picks a curve that starts fast and slows down (0.5 gives 0.75); other values pick one
    // that is slow at both ends (0.5 gives 0.5). Both run from 0 to 1.
    const float e = randomChange == 0 ? 1.0f - (1.0f - t) * (1.0f - t) : t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
    return std::clamp(e, 0.0f, 1.0f);
}

std::optional<RewardPayout> WheelOdds::Payout(int index, bool isDouble) const {
    if (index < 0 || static_cast<size_t>(index) >= config.wheelRewards.size()) {
        Engine::Log::Warning(kNoReward);
        return std::nullopt;
    }
    const WheelRewardConfig& sector = config.wheelRewards[static_cast<size_t>(index)];
    const int amount = sector.rewardAmount * (isDouble ? 2 : 1);
    RewardPayout pay;
    switch (sector.rewardType) {
        case WheelRewardType::Coins: pay.coins = amount; break;
        case WheelRewardType::Gems: pay.gems = amount; break;
        case WheelRewardType::MagnetBoost: pay.AddBooster(BoosterType::MagnetBooster, amount); break;
        case WheelRewardType::ZoomBoost: pay.AddBooster(BoosterType::ZoomBooster, amount); break;
        case WheelRewardType::SpeedBoost: pay.AddBooster(BoosterType::SpeedBooster, amount); break;
        case WheelRewardType::ScoreBoost: pay.AddBooster(BoosterType::ScoreBooster, amount); break;
        case WheelRewardType::RadarBoost: pay.AddBooster(BoosterType::RadarBooster, amount); break;
        // One key (two doubled), whatever the sector's amount says.
        case WheelRewardType::Keys: pay.keys = isDouble ? 2 : 1; break;
        // An entry without a reward is refused like a bad index, so the caller gets nothing
        // instead of an empty payout.
        case WheelRewardType::None:
        default: Engine::Log::Warning(kNoReward); return std::nullopt;
    }
    return pay;
}

bool WheelOdds::PaysKeys(int index) const {
    return index >= 0 && static_cast<size_t>(index) < config.wheelRewards.size() &&
           config.wheelRewards[static_cast<size_t>(index)].rewardType == WheelRewardType::Keys;
}

}  // namespace Zelmora::Game
