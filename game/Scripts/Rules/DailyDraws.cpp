/*
 * Runs the day's draws by making each rule object on the spot over the same profile and catalogue,
 * and the results land in the profile. DailyMissions and Collection get no listener here and use
 * their silent default.
 */
#include "game/Scripts/Rules/DailyDraws.h"

#include "engine/core/Random.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/Collection.h"
#include "game/Scripts/Rules/DailyMissions.h"
#include "game/Scripts/Rules/MainReward.h"

namespace Zelmora::Game {

DailyDraws::DailyDraws(DataManager& profile, const GameConfig& catalogue) : profile(profile), catalogue(catalogue) {}

void DailyDraws::DrawDailyMissions() {
    // GenerateMission only appends, so old entries would push the new ones out of their slots.
    profile.dailyMissions.clear();
    DailyMissions missions(profile, catalogue);
    // Lookups use the category's value as the slot, so this order must match the enum's.
    for (const auto category : {MissionCategoryType::Gameplay, MissionCategoryType::Progression, MissionCategoryType::Monetization})
        missions.GenerateMission(category);
}

void DailyDraws::DrawMainReward() { MainReward(profile, catalogue).GenerateMainReward(); }

void DailyDraws::DrawFirstMainReward() {
    profile.dailyMainReward = DailyMainReward{Engine::Random::Range(catalogue.coinsMin, catalogue.coinsMax),
                                              Engine::Random::Range(catalogue.gemsMin, catalogue.gemsMax), 1, false};
}

void DailyDraws::DrawWormDiscount() { Collection(profile, catalogue).GenerateWormDiscount(); }

}  // namespace Zelmora::Game
