#include "legacy/Scripts/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "framework/Scripts/DataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelmora::Game {

int LevelManager::RequiredForLevel(int level) {
    // Loading fits the level to 1..kMax; a level beyond that (a caller's own) is worked out as the
    // nearest end, so the sum below always fits an int and pow never sees a negative base.
    level = std::clamp(level, 0, ProfileField::Level::kMax);
    const float base = static_cast<float>(level * 75 + 200);
    const float curve = std::pow(static_cast<float>(level), 1.8f) * 2.5f;
    return static_cast<int>(std::floor(base + curve));
}

int LevelManager::ScaledAmount(int amount) const {
    // nearbyint follows the default rounding mode, which sends halves to the even neighbour.
    const float scaled = std::nearbyint(static_cast<float>(amount) * xpMultiplier);
    // Beyond the int range (or NaN from a bad multiplier) the cast would be undefined.
    if (!(scaled > -2147483648.0f)) return scaled < 0 ? std::numeric_limits<int>::min() : 0;
    if (scaled >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(scaled);
}

int LevelManager::GetXPRequiredForLevel() const { return RequiredForLevel(data ? data->accountLevel : 1); }

bool LevelManager::IsLevelUp(int amount) const {
    if (!data) return false;
    return Engine::SaturatingAdd(data->accountExperience, ScaledAmount(amount)) >= GetXPRequiredForLevel();
}

bool LevelManager::AddExperience(int amount) {
    if (!data) {
        Engine::Log::Warning("No profile to add {} experience to", amount);
        return false;
    }
    const int required = GetXPRequiredForLevel();
    data->accountExperience = Engine::SaturatingAdd(data->accountExperience, ScaledAmount(amount));
    if (data->accountExperience < required) return false;
    data->accountExperience -= required;
    // The last level is the top: experience past it still gathers and spends, the level stays.
    data->accountLevel = data->accountLevel < ProfileField::Level::kMax ? data->accountLevel + 1 : ProfileField::Level::kMax;
    return true;
}

}  // namespace Zelmora::Game
