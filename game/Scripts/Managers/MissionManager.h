// The rules of the daily missions and of the achievements, the hub's Mission service. Gameplay
// and the menus report what the player did (ReportProgress for today's three missions,
// ReportAchievement for the twenty long-term counters); reports that do not apply are ignored.
// Claims pay through the hub's wallet and save the profile. The daily reset and a new profile
// draw the day's missions through GenerateMission, and the reset renews the main reward through
// GenerateMainReward. The missions screen and its rows call the claim and exchange operations.
#pragma once

#include "framework/Scripts/AchievementSave.h"
#include "framework/Scripts/MissionSave.h"
#include "game/Scripts/Configs/AchievementConfig.h"
#include "game/Scripts/Configs/MissionRewardData.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <optional>

namespace Zelmora::Game {

struct GameConfig;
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
    // A new open mission of that category from this catalogue (a kind, then one of its variants,
    // each uniformly); nothing, logged, when the catalogue has none. The data manager's own draw
    // for a profile without a hub uses it too.
    static std::optional<MissionSave> DrawMission(const GameConfig& config, MissionCategoryType category);
    // Adds progress to today's mission of that type, capped at its target.
    void ReportProgress(MissionType missionID, int amount);
    // Pays a completed mission and counts it towards the day's main reward.
    void ClaimMission(MissionType missionID);
    // Replaces the open mission of that category's slot by another of its category.
    void ChangeMission(int category);
    // A new main reward for the day (the daily reset's draw).
    void GenerateMainReward();

    // Adds progress to an achievement, unlocking it at its goal.
    void ReportAchievement(AchievementType id, int amount);
    // Pays an unlocked achievement's coins.
    void ClaimAchievement(AchievementType achievementID);

    // The profile's entry of an achievement with its catalogue goal and reward; both null when
    // either side lacks it. The hub's start-up check of the collection achievements uses it too.
    struct Achievement {
        AchievementSave* save = nullptr;
        const AchievementConfig* config = nullptr;
    };
    Achievement FindAchievement(AchievementType id) const;

private:
    // Today's mission of that type and the variant it was drawn with; null when the type is not
    // among today's missions (or the profile and catalogue disagree about it).
    struct TodaysMission {
        MissionSave* save = nullptr;
        const MissionRewardData* variant = nullptr;
    };
    TodaysMission FindTodaysMission(MissionType missionID) const;
    ZelmoraManager* hub = nullptr;
};

}  // namespace Zelmora::Game
