#include "game/Scripts/Managers/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Scripts/ZelmoraManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zelmora::Game {

namespace {
// Adds a report to a counter and stops at the limit; the sum is taken wide so that a huge report
// (a big coin payout towards Coin_Magnet) cannot wrap the counter round to a negative value.
int AddCapped(int progress, int amount, int limit) {
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(progress) + amount, limit));
}

// An open mission of that kind at one of its variants, drawn uniformly.
MissionSave FreshMission(const DailyMissionConfig& mission) {
    MissionSave save;
    save.missionID = static_cast<int>(mission.missionID);
    save.missionSettingsID = Engine::Random::Range(0, static_cast<int>(mission.parameters.size()));
    save.missionProgress = 0;
    save.missionStatus = static_cast<int>(MissionStatus::Open);
    return save;
}
}  // namespace

std::optional<MissionSave> MissionManager::DrawMission(const GameConfig& config, MissionCategoryType category) {
    const auto slot = static_cast<size_t>(category);
    const auto& categories = config.dailyMissions;
    if (slot >= categories.size() || categories[slot].missions.empty()) {
        Engine::Log::Warning("The catalogue has no daily missions of category {}", static_cast<int>(category));
        return std::nullopt;
    }
    const auto& pool = categories[slot].missions;
    return FreshMission(pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

void MissionManager::GenerateMission(MissionCategoryType category) {
    if (!hub || !hub->Data) return;
    if (auto mission = DrawMission(hub->gameConfig, category)) hub->Data->dailyMissions.push_back(*mission);
}

void MissionManager::GenerateMainReward() {
    if (!hub || !hub->Data) return;
    DailyMainReward reward;
    reward.coins = Engine::Random::Range(200, 300);
    reward.gems = Engine::Random::Range(15, 25);
    reward.boosterAmount = 1;
    reward.claimed = false;
    hub->Data->dailyMainReward = reward;
}


MissionManager::TodaysMission MissionManager::FindTodaysMission(MissionType missionID) const {
    if (!hub || !hub->Data) return {};
    const auto type = static_cast<size_t>(missionID);
    const auto& all = hub->gameConfig.allDailyMissions;
    if (type >= all.size()) return {};
    // Each category owns one slot of the day, so the mission's category says where to look.
    const DailyMissionConfig& config = all[type];
    auto& missions = hub->Data->dailyMissions;
    const auto slot = static_cast<size_t>(config.category);
    if (slot >= missions.size() || missions[slot].missionID != static_cast<int>(missionID)) return {};
    MissionSave& save = missions[slot];
    if (save.missionSettingsID < 0 || static_cast<size_t>(save.missionSettingsID) >= config.parameters.size()) return {};
    return {&save, &config.parameters[static_cast<size_t>(save.missionSettingsID)]};
}

MissionManager::Achievement MissionManager::FindAchievement(AchievementType id) const {
    if (!hub || !hub->Data) return {};
    const int value = static_cast<int>(id);
    auto& saves = hub->Data->achievements;
    const auto& configs = hub->gameConfig.allAchievements;
    const auto save = std::find_if(saves.begin(), saves.end(), [&](const AchievementSave& s) { return s.id == value; });
    const auto config = std::find_if(configs.begin(), configs.end(), [&](const AchievementConfig& c) { return c.id == id; });
    if (save == saves.end() || config == configs.end()) return {};
    return {&*save, &*config};
}

void MissionManager::ReportProgress(MissionType missionID, int amount) {
    // Nothing the player does takes progress away.
    if (amount < 0) return;
    const TodaysMission mission = FindTodaysMission(missionID);
    if (!mission.save || mission.save->missionStatus != static_cast<int>(MissionStatus::Open)) return;
    MissionSave& save = *mission.save;
    save.missionProgress = AddCapped(save.missionProgress, amount, mission.variant->target);
    if (save.missionProgress >= mission.variant->target) save.missionStatus = static_cast<int>(MissionStatus::Completed);
    // Not saved here: the reporters save when their moment comes (the result panel after a match).
}

void MissionManager::ClaimMission(MissionType missionID) {
    const TodaysMission mission = FindTodaysMission(missionID);
    if (!mission.save || mission.save->missionStatus != static_cast<int>(MissionStatus::Completed)) return;
    mission.save->missionStatus = static_cast<int>(MissionStatus::Claimed);
    hub->AddZelmorasBasic(mission.variant->reward);
    ReportAchievement(AchievementType::Daily_Devotee, 1);
    ReportAchievement(AchievementType::All_Daily_Done, 1);
    hub->Data->dailyMissionProgress += 1;
    hub->SaveGame(false);
}

void MissionManager::ChangeMission(int category) {
    if (!hub || !hub->Data) return;
    const auto& categories = hub->gameConfig.dailyMissions;
    auto& missions = hub->Data->dailyMissions;
    if (category < 0 || static_cast<size_t>(category) >= categories.size() || static_cast<size_t>(category) >= missions.size()) {
        Engine::Log::Warning("There is no daily mission of category {} to exchange", category);
        return;
    }
    MissionSave& slot = missions[static_cast<size_t>(category)];
    // Only an open mission is offered for exchange; a finished one keeps its reward to claim.
    if (slot.missionStatus != static_cast<int>(MissionStatus::Open)) return;
    std::vector<const DailyMissionConfig*> others;
    for (const DailyMissionConfig& m : categories[static_cast<size_t>(category)].missions)
        if (static_cast<int>(m.missionID) != slot.missionID) others.push_back(&m);
    if (others.empty()) return;
    slot = FreshMission(*others[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(others.size())))]);
    hub->SaveGame(false);
}

void MissionManager::ReportAchievement(AchievementType id, int amount) {
    if (amount < 0) return;
    const Achievement achievement = FindAchievement(id);
    if (!achievement.save) return;
    AchievementSave& save = *achievement.save;
    if (save.unlocked || save.rewardClaimed) return;
    const int goal = achievement.config->goalAmount;
    save.progress = AddCapped(save.progress, amount, goal);
    if (save.progress < goal) return;
    save.unlocked = true;
    if (hub->GameServices) hub->GameServices->UnlockAchievement(id);
    hub->SaveGame(false);
}

void MissionManager::ClaimAchievement(AchievementType achievementID) {
    const Achievement achievement = FindAchievement(achievementID);
    if (!achievement.save || !achievement.save->unlocked || achievement.save->rewardClaimed) return;
    achievement.save->rewardClaimed = true;
    hub->Data->completedAchievements += 1;
    if (hub->GameServices) hub->GameServices->UnlockAchievement(achievementID);
    // Through the wallet, so the reward also counts towards Coin_Magnet.
    hub->AddZelmorasBasic(achievement.config->rewardAmount);
    // The achievements tab's final-prize panel refreshes its own progress when it is built.
    hub->SaveGame(false);
}

}  // namespace Zelmora::Game
