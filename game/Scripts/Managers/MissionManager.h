// The hub's Mission service: the daily missions and the achievements. Gameplay and the menus
// report what the player did (ReportProgress for today's three missions, ReportAchievement for the
// twenty long-term counters); the missions screen and its rows call the claim and exchange
// operations; the daily reset and a new profile draw the day's missions through GenerateMission and
// the reset renews the main reward through GenerateMainReward. The rules themselves live in
// game/Scripts/Rules (DailyMissions, MainReward, Achievements); each operation here forwards to
// them over the hub's profile and catalogue, so claims pay through the wallet and the top bar,
// completed achievements reach the game services, and saves reach the store.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"
#include "game/Scripts/Rules/Achievements.h"

namespace Zelmora::Game {

class ZelmoraManager;

class MissionManager {
public:
    // The slot whose exchange was last asked for (-1 before the first); the rows compare it with
    // their own slot when the exchange advertisement completes.
    int ChangeMissionID = -1;

    // The hub whose profile, catalogue, wallet and game services the rules use.
    void SetHub(ZelmoraManager* owner) { hub = owner; }

    // Appends a new open mission of that category to the profile's list.
    void GenerateMission(MissionCategoryType category);
    // Adds progress to today's mission of that type, capped at its target.
    void ReportProgress(MissionType missionID, int amount);
    // Pays a completed mission and counts it towards the day's main reward.
    void ClaimMission(MissionType missionID);
    // Replaces the open mission of that category's slot by another of its category.
    void ChangeMission(int category);
    // Whether that slot's mission is open and its category has another kind to exchange it for
    // (the exchange costs an advertisement, so it is not offered when it would change nothing).
    bool CanChangeMission(int category) const;
    // A new main reward for the day (the daily reset's draw).
    void GenerateMainReward();

    // Adds progress to an achievement, unlocking it at its goal.
    void ReportAchievement(AchievementType id, int amount);
    // Pays an unlocked achievement's coins.
    void ClaimAchievement(AchievementType achievementID);

    // The profile's entry of an achievement with its catalogue goal and reward; both null when
    // either side lacks it.
    using Achievement = Achievements::Entry;
    Achievement FindAchievement(AchievementType id) const;

private:
    ZelmoraManager* hub = nullptr;
};

}  // namespace Zelmora::Game
