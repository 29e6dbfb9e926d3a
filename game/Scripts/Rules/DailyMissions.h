// Today's three missions, one per MissionCategoryType in slot order: drawing them, the progress
// that gameplay and the menus report, the claim that pays a completed one, and the exchange of an
// open one for another of its category. The mission manager's methods of the same names forward
// here.
//
// A report for a mission type that is not among today's missions, or for one already completed,
// changes nothing; so does a claim for one that is not completed. A claim pays through the wallet,
// counts towards Daily_Devotee and All_Daily_Done and towards the day's main reward, and saves.
#pragma once

#include "game/Scripts/Rules/RuleListener.h"

#include <optional>

namespace Zelmora::Game {

class DataManager;
struct GameConfig;
struct MissionRewardData;
struct MissionSave;

class DailyMissions {
public:
    DailyMissions(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener = RuleListener::Silent());

    // Appends a new open mission of that category to the profile's list.
    void GenerateMission(MissionCategoryType category);
    // A new open mission of that category from this catalogue (a kind, then one of its variants,
    // each uniformly); nothing, logged, when the catalogue has none.
    static std::optional<MissionSave> DrawMission(const GameConfig& config, MissionCategoryType category);
    // Adds progress to today's mission of that type, capped at its target.
    void ReportProgress(MissionType missionID, int amount);
    // Pays a completed mission and counts it towards the day's main reward.
    void ClaimMission(MissionType missionID);
    // Replaces the open mission of that category's slot by another of its category.
    void ChangeMission(int category);
    // Whether that slot's mission is open and its category has another kind to exchange it for
    // (the exchange costs an advertisement, so it is not offered when it would change nothing).
    bool CanChangeMission(int category) const;

private:
    // Today's mission of that type and the variant it was drawn with; null when the type is not
    // among today's missions (or the profile and catalogue disagree about it).
    struct TodaysMission {
        MissionSave* save = nullptr;
        const MissionRewardData* variant = nullptr;
    };
    TodaysMission FindTodaysMission(MissionType missionID) const;

    DataManager& profile;
    const GameConfig& catalogue;
    const RuleListener& listener;
};

}  // namespace Zelmora::Game
