// Which attention flags the profile lights: a free spin left, a completed mission waiting for its
// claim, an unlocked achievement not yet claimed, the shop's free items of the day. The badge
// service (UINotificationManager) sets its flags from these at start-up and at its checks; the
// screens switch single flags off as the player takes what they point at.
#pragma once

namespace Zelmora::Game {

class DataManager;
struct GameConfig;

class AttentionFlags {
public:
    static constexpr int kMissionSlots = 3;
    static constexpr int kAchievements = 20;
    // Free-worm advertisements in a day; the fifth unlocks a worm.
    static constexpr int kRandomWormAds = 5;

    AttentionFlags(const DataManager& profile, const GameConfig& config) : profile(profile), config(config) {}

    bool FreeSpin() const;
    // Daily mission slot 0 to 2 is completed and not claimed.
    bool Mission(int slot) const;
    // Achievement 0 to 19 is unlocked and not claimed.
    bool Achievement(int index) const;
    bool FreeCoins() const;
    bool FreeGems() const;
    bool FreeBooster() const;
    bool FreeKey() const;
    bool FreeFood() const;
    bool FreeWorm() const;
    // Every offer of the day has been taken (the offers' own flag then goes off).
    bool OffersTaken() const;

private:
    const DataManager& profile;
    const GameConfig& config;
};

}  // namespace Zelmora::Game
