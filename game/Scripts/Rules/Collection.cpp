/*
 * Grants, checks and draws skins by comparing the profile's unlocked lists with the catalogue.
 * Grants by ID test for ownership first, while the random unlocks pick from items not yet owned
 * and append without that test. Both then report one step to Achievements, passing on the same
 * listener. The draws answer with catalogue indices, and the unlocks and the discount must rule
 * out -1 before using one.
 */
#include "game/Scripts/Rules/Collection.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/Achievements.h"

#include <algorithm>

namespace Zelmora::Game {

namespace {
bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// One of the candidates, drawn uniformly; -1 (logged) when there are none.
int DrawOne(const std::vector<int>& candidates) {
    if (candidates.empty()) {
        Engine::Log::Warning("Všetky skiny sú už odomknuté.");
        return -1;
    }
    // Relies on Range leaving out its maximum: with 3 candidates it yields 0 to 2, which stays
    // inside the vector.
    return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}
}  // namespace

Collection::Collection(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

void Collection::AddWorm(const std::string& id) {
    // A second entry for the same worm would inflate the list size that WormsSoldOut counts and
    // advance Collector twice.
    if (IsWormUnlocked(id)) return;
    // Added before the report, because reaching the goal makes ReportAchievement request a save,
    // and the new worm has to be in the profile by then.
    profile.unlockedWorms.push_back(id);
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Collector, 1);
}

void Collection::AddFood(const std::string& id) {
    if (IsFoodUnlocked(id)) return;
    profile.unlockedFood.push_back(id);
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Food_Stylist, 1);
}

void Collection::AddBackground(const std::string& id) {
    if (IsBackgroundUnlocked(id)) return;
    profile.unlockedBackgrounds.push_back(id);
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Map_Skinner, 1);
}

bool Collection::IsWormUnlocked(std::string_view id) const { return Contains(profile.unlockedWorms, id); }
bool Collection::IsFoodUnlocked(std::string_view id) const { return Contains(profile.unlockedFood, id); }
bool Collection::IsBackgroundUnlocked(std::string_view id) const { return Contains(profile.unlockedBackgrounds, id); }
bool Collection::IsWormSelected(int index) const { return index == profile.selectedWorm; }
bool Collection::IsFoodSelected(int index) const { return index == profile.selectedFood; }
bool Collection::IsBackgroundSelected(int index) const { return index == profile.selectedBackground; }

int Collection::GetRandomLockedWormSkin() const { return RandomLockedWormSkin(catalogue, profile.unlockedWorms); }

int Collection::RandomLockedWormSkin(const GameConfig& config, const std::vector<std::string>& unlockedWorms) {
    std::vector<int> candidates;
    // The starting worm (index 0) and the special worms are never given away.
    for (size_t i = 1; i < config.allWorms.size(); ++i) {
        const WormConfig& worm = config.allWorms[i];
        // Keeps the catalogue index, so DrawOne's answer can index allWorms directly. Of worms 0
        // to 4, with 1 owned and 2 special, the candidates are 3 and 4.
        if (worm.rarity != RarityEnum::Special && !Contains(unlockedWorms, worm.pseudoID)) candidates.push_back(static_cast<int>(i));
    }
    return DrawOne(candidates);
}

int Collection::GetRandomLockedFoodSkin() const {
    std::vector<int> candidates;
    // Unlike the worm draw, this starts at index 0 and leaves out nothing but owned foods.
    for (size_t i = 0; i < catalogue.allFoods.size(); ++i)
        if (!IsFoodUnlocked(catalogue.allFoods[i].pseudoID)) candidates.push_back(static_cast<int>(i));
    return DrawOne(candidates);
}

std::optional<WormConfig> Collection::UnlockRandomWorm() {
    const int i = GetRandomLockedWormSkin();
    if (i < 0) {
        Engine::Log::Warning("Nie je čo odomknúť.");
        return std::nullopt;
    }
    const WormConfig& worm = catalogue.allWorms[static_cast<size_t>(i)];
    profile.unlockedWorms.push_back(worm.pseudoID);
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Collector, 1);
    // The caller receives a copy of the catalogue entry, not a reference to it.
    return worm;
}

std::optional<FoodConfig> Collection::UnlockRandomFood() {
    const int i = GetRandomLockedFoodSkin();
    if (i < 0) {
        Engine::Log::Warning("Nie je čo odomknúť.");
        return std::nullopt;
    }
    const FoodConfig& food = catalogue.allFoods[static_cast<size_t>(i)];
    profile.unlockedFood.push_back(food.pseudoID);
    Achievements(profile, catalogue, listener).ReportAchievement(AchievementType::Food_Stylist, 1);
    return food;
}

bool Collection::WormsSoldOut() const {
    // Compares a sum, since subtracting these unsigned sizes could wrap round. With 12 worms, 2 of
    // them special, this turns true at 10 unlocked.
    return profile.unlockedWorms.size() + catalogue.specialWorms.size() >= catalogue.allWorms.size();
}

bool Collection::IsFoodSoldOut() const { return profile.unlockedFood.size() == catalogue.allFoods.size(); }

void Collection::GenerateWormDiscount() {
    const int i = GetRandomLockedWormSkin();
    if (i < 0) {
        Engine::Log::Warning("Nie je čo odomknúť.");
        return;
    }
    // An index into allWorms, and never 0, because the draw starts at 1.
    profile.wormDiscountIndex = i;
}

}  // namespace Zelmora::Game
