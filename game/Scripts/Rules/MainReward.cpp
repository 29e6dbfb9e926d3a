#include "game/Scripts/Rules/MainReward.h"

#include "engine/core/Random.h"
#include "framework/Scripts/DataManager.h"

namespace Zelmora::Game {

MainReward::MainReward(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

void MainReward::GenerateMainReward() {
    DailyMainReward reward;
    reward.coins = Engine::Random::Range(kCoinsMin, kCoinsMax);
    reward.gems = Engine::Random::Range(kGemsMin, kGemsMax);
    reward.boosterAmount = 1;
    reward.claimed = false;
    profile.dailyMainReward = reward;
}

}  // namespace Zelmora::Game
