#include "legacy/Scripts/LevelManager.h"

#include "engine/core/Log.h"
#include "framework/Scripts/DataManager.h"

#include <cmath>

namespace Zelmora::Game {

int LevelManager::RequiredForLevel(int level) {
    const float base = static_cast<float>(level * 75 + 200);
    const float curve = std::pow(static_cast<float>(level), 1.8f) * 2.5f;
    return static_cast<int>(std::floor(base + curve));
}

int LevelManager::ScaledAmount(int amount) const {
    // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * xpMultiplier));
}

int LevelManager::GetXPRequiredForLevel() const { return RequiredForLevel(data ? data->accountLevel : 1); }

bool LevelManager::IsLevelUp(int amount) const {
    if (!data) return false;
    return data->accountExperience + ScaledAmount(amount) >= GetXPRequiredForLevel();
}

bool LevelManager::AddExperience(int amount) {
    if (!data) {
        Engine::Log::Warning("No profile to add {} experience to", amount);
        return false;
    }
    const int required = GetXPRequiredForLevel();
    data->accountExperience += ScaledAmount(amount);
    if (data->accountExperience < required) return false;
    data->accountExperience -= required;
    data->accountLevel += 1;
    return true;
}

}  // namespace Zelmora::Game
