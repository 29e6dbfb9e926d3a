#include "game/Scripts/Managers/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Scripts/ZelmoraManager.h"

namespace Zelmora::Game {

void MissionManager::GenerateMission(MissionCategoryType category) {
    if (!hub || !hub->Data) return;
    const auto slot = static_cast<size_t>(category);
    const auto& categories = hub->gameConfig.dailyMissions;
    if (slot >= categories.size() || categories[slot].missions.empty()) {
        Engine::Log::Warning("The catalogue has no daily missions of category {}", static_cast<int>(category));
        return;
    }
    const auto& pool = categories[slot].missions;
    const DailyMissionConfig& mission = pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    MissionSave save;
    save.missionID = static_cast<int>(mission.missionID);
    save.missionSettingsID = Engine::Random::Range(0, static_cast<int>(mission.parameters.size()));
    save.missionProgress = 0;
    save.missionStatus = static_cast<int>(MissionStatus::Open);
    hub->Data->dailyMissions.push_back(save);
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

// The progress and claim rules land with the missions work; until then they leave the profile alone.
void MissionManager::ReportProgress(MissionType, int) {}
void MissionManager::ClaimMission(MissionType) {}
void MissionManager::ChangeMission(int) {}
void MissionManager::ReportAchievement(AchievementType, int) {}
void MissionManager::ClaimAchievement(AchievementType) {}

}  // namespace Zelmora::Game
