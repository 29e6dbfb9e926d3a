// The lucky wheel's rules over the profile and the catalogue: how many spins are left today (one
// free, one for an advertisement), where a spin stops (the resting angle of each sector and the
// full turns before it), which sector a resting angle shows, the controlled draw by the sectors'
// thresholds, the turn's two eases, and what a sector pays. The wheel panel turns and draws; the
// numbers are all here.
#pragma once

#include "game/Scripts/Rules/RewardPayout.h"

#include <array>
#include <optional>

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class WheelOdds {
public:
    static constexpr int kSectors = 8;
    static constexpr int kSpinsPerDay = 2;
    static constexpr int kMinTurns = 5;
    static constexpr int kMaxTurns = 7;  // inclusive
    // Resting angle of the wheel for each sector index.
    static constexpr std::array<float, kSectors> sectorsAngles = {-90.0f,  -135.0f, -180.0f, -225.0f,
                                                                   -270.0f, -315.0f, -360.0f, -45.0f};

    // Nothing here is worth telling beyond the profile (the window that pays saves), so no listener.
    WheelOdds(DataManager& profile, const GameConfig& config) : profile(profile), config(config) {}

    int SpinsUsed() const;
    bool CanSpin() const { return SpinsUsed() < kSpinsPerDay; }
    bool IsFreeSpin() const { return SpinsUsed() == 0; }
    // Counts a spin; false (nothing counted) when today's spins are used.
    bool UseSpin();

    // The controlled draw for r in 0..99: the lowest sector whose threshold is at least r, or 0.
    int GetRewardIndex(int r) const;
    // The angle a spin onto `sector` after `turns` full turns ends at.
    static float FinalAngle(int sector, int turns);
    // The next spin's starting angle: the final angle modulo 360, keeping its sign.
    static float RestingAngle(float finalAngle);
    // The sector a resting angle shows (whole degrees); -1 for an angle no sector rests at.
    static int SectorForAngle(float restingAngle);
    // The turn's progress e for time fraction t: smoother step for eases 1 and 2, out-quad for 0.
    static float Ease(int randomChange, float t);

    // What sector `index` pays; nothing (logged) for a sector without a reward.
    std::optional<RewardPayout> Payout(int index, bool isDouble) const;
    // Whether the sector pays keys (a won key also counts towards Keymaster).
    bool PaysKeys(int index) const;

private:
    DataManager& profile;
    const GameConfig& config;
};

}  // namespace Zelmora::Game
