// The twenty long-term achievements of the profile: counters that stop at their goal, unlock once
// and are then claimed for the catalogue's coins, and the three collection achievements (Collector,
// Food_Stylist, Map_Skinner) read off what the profile owns. The mission manager's
// ReportAchievement and ClaimAchievement and the hub's ValidateAchievements forward here.
//
// A completed achievement is told to the listener (the hub passes it on to the game services by
// the name of its AchievementType) and saved; a claim pays through the wallet, so its coins count
// towards Coin_Magnet as well. Reports and claims for an achievement the profile or the catalogue
// lacks, or one already past that step, change nothing.
#pragma once

#include "game/Scripts/Rules/RuleListener.h"

namespace Zelmora::Game {

struct AchievementConfig;
struct AchievementSave;
class DataManager;
struct GameConfig;

class Achievements {
public:
    Achievements(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener = RuleListener::Silent());

    // The profile's entry of an achievement with its catalogue goal and reward; both null when
    // either side lacks it.
    struct Entry {
        AchievementSave* save = nullptr;
        const AchievementConfig* config = nullptr;
    };
    Entry FindAchievement(AchievementType id) const;

    // Adds progress, capped at the goal; reaching it unlocks, completes and saves.
    void ReportAchievement(AchievementType id, int amount);
    // Pays an unlocked, unclaimed achievement's coins and counts it among the completed ones.
    void ClaimAchievement(AchievementType achievementID);
    // Re-derives the three collection achievements from what the profile owns (items can arrive
    // without a report: a profile older than the counters, a cloud copy merged in); saves when one
    // changed, and tells nobody else.
    void ValidateAchievements();

private:
    DataManager& profile;
    const GameConfig& catalogue;
    const RuleListener& listener;
};

}  // namespace Zelmora::Game
