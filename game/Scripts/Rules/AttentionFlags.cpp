/*
 * Answers each badge question by reading the profile afresh and, for food and worms, comparing
 * list sizes with the catalogue. Nothing is written or cached, so an answer holds only until the
 * profile next changes.
 */
#include "game/Scripts/Rules/AttentionFlags.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"

namespace Zelmora::Game {

bool AttentionFlags::FreeSpin() const { return profile.dailySpins == 0; }

bool AttentionFlags::Mission(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < profile.dailyMissions.size() &&
           profile.dailyMissions[static_cast<size_t>(slot)].missionStatus == static_cast<int>(MissionStatus::Completed);
}

bool AttentionFlags::Achievement(int index) const {
    // The profile's list can be shorter than kAchievements, so the index must pass both bounds
    // before it is used.
    if (index < 0 || index >= kAchievements || static_cast<size_t>(index) >= profile.achievements.size()) return false;
    const AchievementSave& save = profile.achievements[static_cast<size_t>(index)];
    return save.unlocked && !save.rewardClaimed;
}

bool AttentionFlags::FreeCoins() const { return profile.freeCoinsAds == 0; }
bool AttentionFlags::FreeGems() const { return profile.freeGemAds == 0; }
bool AttentionFlags::FreeBooster() const { return profile.freeBoosterAds == 0; }
bool AttentionFlags::FreeKey() const { return profile.freeKeyAds == 0; }

bool AttentionFlags::FreeFood() const {
    return profile.randomFoodAds == 0 && profile.unlockedFood.size() < config.allFoods.size();
}

bool AttentionFlags::FreeWorm() const {
    // Special worms count as already taken: with 20 worms, 3 of them special, 17 unlocked ones
    // give 17 + 3 >= 20 and the flag stays off.
    const bool soldOut = profile.unlockedWorms.size() + config.specialWorms.size() >= config.allWorms.size();
    return profile.randomWormAds < kRandomWormAds && !soldOut && !profile.adsOnCooldown;
}

bool AttentionFlags::OffersTaken() const {
    return profile.freeKeyAds != 0 && profile.randomFoodAds != 0 && profile.randomWormAds >= kRandomWormAds;
}

}  // namespace Zelmora::Game
