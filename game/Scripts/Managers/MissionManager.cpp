/*
 * Turns each mission or achievement request into one call on a rule object. That object is built
 * on the spot from the hub's profile, catalogue and listener and dropped when the call ends, so
 * lasting results must live in the profile. SetHub has to come first: until then the operations do
 * nothing and the queries give an empty answer.
 */
#include "game/Scripts/Managers/MissionManager.h"

#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/DailyMissions.h"
#include "game/Scripts/Rules/MainReward.h"

namespace Zelmora::Game {

// Each operation forwards to its rule over the hub's profile and catalogue; without a hub or a
// profile there is nothing to change.

void MissionManager::GenerateMission(MissionCategoryType category) {
    if (hub && hub->Data) DailyMissions(*hub->Data, hub->gameConfig, hub->Listener()).GenerateMission(category);
}

void MissionManager::GenerateMainReward() {
    if (hub && hub->Data) MainReward(*hub->Data, hub->gameConfig, hub->Listener()).GenerateMainReward();
}

void MissionManager::ReportProgress(MissionType missionID, int amount) {
    if (hub && hub->Data) DailyMissions(*hub->Data, hub->gameConfig, hub->Listener()).ReportProgress(missionID, amount);
}

void MissionManager::ClaimMission(MissionType missionID) {
    if (hub && hub->Data) DailyMissions(*hub->Data, hub->gameConfig, hub->Listener()).ClaimMission(missionID);
}

// Leaves ChangeMissionID untouched; the exchange itself does not depend on that field.
void MissionManager::ChangeMission(int category) {
    if (hub && hub->Data) DailyMissions(*hub->Data, hub->gameConfig, hub->Listener()).ChangeMission(category);
}

// Without a hub or a profile the caller gets a value-initialised entry, so the result must be
// tested before use.
MissionManager::Achievement MissionManager::FindAchievement(AchievementType id) const {
    if (!hub || !hub->Data) return {};
    return Achievements(*hub->Data, hub->gameConfig, hub->Listener()).FindAchievement(id);
}

// The chain stops at the first null pointer, so the rule is built only once both exist.
bool MissionManager::CanChangeMission(int category) const {
    return hub && hub->Data && DailyMissions(*hub->Data, hub->gameConfig, hub->Listener()).CanChangeMission(category);
}

void MissionManager::ReportAchievement(AchievementType id, int amount) {
    if (hub && hub->Data) Achievements(*hub->Data, hub->gameConfig, hub->Listener()).ReportAchievement(id, amount);
}

void MissionManager::ClaimAchievement(AchievementType achievementID) {
    if (hub && hub->Data) Achievements(*hub->Data, hub->gameConfig, hub->Listener()).ClaimAchievement(achievementID);
}

}  // namespace Zelmora::Game
