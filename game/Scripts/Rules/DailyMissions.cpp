/*
 * Keeps the day's missions in the profile, where each goes from Open to Completed to Claimed. An
 * entry stores only a kind and a variant index; target and reward are read from the catalogue when
 * needed. ReportProgress and ClaimMission find their entry through FindTodaysMission, while the
 * exchange goes by slot. Slots are category values, so GenerateMission must be called in category
 * order on an empty list. A claim or an exchange requests a save; progress alone does not.
 */
#include "game/Scripts/Rules/DailyMissions.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/Achievements.h"
#include "game/Scripts/Rules/ProgressCounter.h"
#include "game/Scripts/Rules/Wallet.h"

#include <algorithm>
#include <vector>

namespace Zelmora::Game {

namespace {
// An open mission of that kind at one of its variants, drawn uniformly.
MissionSave FreshMission(const DailyMissionConfig& mission) {
    MissionSave save;
    save.missionID = static_cast<int>(mission.missionID);
    // Stored as an index into parameters: 3 variants give 0 to 2. Reordering them in the catalogue
    // therefore changes the target and reward of missions already drawn.
    save.missionSettingsID = Engine::Random::Range(0, static_cast<int>(mission.parameters.size()));
    save.missionProgress = 0;
    save.missionStatus = static_cast<int>(MissionStatus::Open);
    return save;
}
}  // namespace

DailyMissions::DailyMissions(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

std::optional<MissionSave> DailyMissions::DrawMission(const GameConfig& config, MissionCategoryType category) {
    const auto slot = static_cast<size_t>(category);
    const auto& categories = config.dailyMissions;
    if (slot >= categories.size() || categories[slot].missions.empty()) {
        Engine::Log::Warning("The catalogue has no daily missions of category {}", static_cast<int>(category));
        return std::nullopt;
    }
    const auto& pool = categories[slot].missions;
    return FreshMission(pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

void DailyMissions::GenerateMission(MissionCategoryType category) {
    if (auto mission = DrawMission(catalogue, category)) profile.dailyMissions.push_back(*mission);
}

DailyMissions::TodaysMission DailyMissions::FindTodaysMission(MissionType missionID) const {
    // A negative value becomes a huge one when cast, so the single comparison below rejects it
    // too. The catalogue's list must be in MissionType order, as the type is its index.
    const auto type = static_cast<size_t>(missionID);
    const auto& all = catalogue.allDailyMissions;
    if (type >= all.size()) return {};
    // Each category owns one slot of the day, so the mission's category says where to look.
    const DailyMissionConfig& config = all[type];
    auto& missions = profile.dailyMissions;
    const auto slot = static_cast<size_t>(config.category);
    // The slot may hold another kind of the same category; a report for a kind not drawn today
    // ends here.
    if (slot >= missions.size() || missions[slot].missionID != static_cast<int>(missionID)) return {};
    MissionSave& save = missions[slot];
    if (save.missionSettingsID < 0 || static_cast<size_t>(save.missionSettingsID) >= config.parameters.size()) return {};
    // Both pointers reach into vectors, so they must be used before dailyMissions is cleared or
    // appended to.
    return {&save, &config.parameters[static_cast<size_t>(save.missionSettingsID)]};
}

void DailyMissions::ReportProgress(MissionType missionID, int amount) {
    // Nothing the player does takes progress away.
    if (amount < 0) return;
    const TodaysMission mission = FindTodaysMission(missionID);
    if (!mission.save || mission.save->missionStatus != static_cast<int>(MissionStatus::Open)) return;
    MissionSave& save = *mission.save;
    // With a target of 10 and progress at 8, a report of 5 stores 10, and the next line completes
    // the mission.
    save.missionProgress = ProgressCounter::AddCapped(save.missionProgress, amount, mission.variant->target);
    if (save.missionProgress >= mission.variant->target) save.missionStatus = static_cast<int>(MissionStatus::Completed);
    // Not saved here: the reporters save when their moment comes (the result panel after a match).
}

void DailyMissions::ClaimMission(MissionType missionID) {
    const TodaysMission mission = FindTodaysMission(missionID);
    if (!mission.save || mission.save->missionStatus != static_cast<int>(MissionStatus::Completed)) return;
    // Set before anything is paid, so a repeated claim stops at the check above, and a save
    // requested by an achievement below already holds the mission as claimed.
    mission.save->missionStatus = static_cast<int>(MissionStatus::Claimed);
    Wallet(profile, catalogue, listener).AddZelmorasBasic(mission.variant->reward);
    Achievements achievements(profile, catalogue, listener);
    achievements.ReportAchievement(AchievementType::Daily_Devotee, 1);
    achievements.ReportAchievement(AchievementType::All_Daily_Done, 1);
    profile.dailyMissionProgress += 1;
    // Comes last so that the saved profile includes the coins, the achievement progress and the
    // raised dailyMissionProgress.
    listener.SaveRequested(false);
}

void DailyMissions::ChangeMission(int category) {
    const auto& categories = catalogue.dailyMissions;
    auto& missions = profile.dailyMissions;
    if (category < 0 || static_cast<size_t>(category) >= categories.size() || static_cast<size_t>(category) >= missions.size()) {
        Engine::Log::Warning("There is no daily mission of category {} to exchange", category);
        return;
    }
    MissionSave& slot = missions[static_cast<size_t>(category)];
    // Only an open mission is offered for exchange; a finished one keeps its reward to claim.
    if (slot.missionStatus != static_cast<int>(MissionStatus::Open)) return;
    std::vector<const DailyMissionConfig*> others;
    // Compares kinds, not variants, so an exchange cannot bring back the same task with another
    // target.
    for (const DailyMissionConfig& m : categories[static_cast<size_t>(category)].missions)
        if (static_cast<int>(m.missionID) != slot.missionID) others.push_back(&m);
    if (others.empty()) return;
    // Overwrites the entry in place, which keeps the slot equal to the category. Progress starts
    // again at 0, so 7 of 10 gathered on the old mission is lost.
    slot = FreshMission(*others[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(others.size())))]);
    listener.SaveRequested(false);
}

// Mirrors the conditions under which ChangeMission replaces a mission; a change to one must be
// made in the other.
bool DailyMissions::CanChangeMission(int category) const {
    const auto& categories = catalogue.dailyMissions;
    const auto& missions = profile.dailyMissions;
    if (category < 0) return false;
    const auto slot = static_cast<size_t>(category);
    if (slot >= categories.size() || slot >= missions.size() || missions[slot].missionStatus != static_cast<int>(MissionStatus::Open))
        return false;
    return std::any_of(categories[slot].missions.begin(), categories[slot].missions.end(),
                       [&](const DailyMissionConfig& m) { return static_cast<int>(m.missionID) != missions[slot].missionID; });
}

}  // namespace Zelmora::Game
