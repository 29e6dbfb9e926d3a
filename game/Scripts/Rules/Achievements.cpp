#include "game/Scripts/Rules/Achievements.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/ProgressCounter.h"
#include "game/Scripts/Rules/Wallet.h"

#include <algorithm>

namespace Zelmora::Game {

Achievements::Achievements(DataManager& profile, const GameConfig& catalogue, const RuleListener& listener)
    : profile(profile), catalogue(catalogue), listener(listener) {}

Achievements::Entry Achievements::FindAchievement(AchievementType id) const {
    const int value = static_cast<int>(id);
    auto& saves = profile.achievements;
    const auto& configs = catalogue.allAchievements;
    const auto save = std::find_if(saves.begin(), saves.end(), [&](const AchievementSave& s) { return s.id == value; });
    const auto config = std::find_if(configs.begin(), configs.end(), [&](const AchievementConfig& c) { return c.id == id; });
    if (save == saves.end() || config == configs.end()) return {};
    return {&*save, &*config};
}

void Achievements::ReportAchievement(AchievementType id, int amount) {
    if (amount < 0) return;
    const Entry achievement = FindAchievement(id);
    if (!achievement.save) return;
    AchievementSave& save = *achievement.save;
    if (save.unlocked || save.rewardClaimed) return;
    const int goal = achievement.config->goalAmount;
    save.progress = ProgressCounter::AddCapped(save.progress, amount, goal);
    if (save.progress < goal) return;
    save.unlocked = true;
    listener.AchievementCompleted(id);
    listener.SaveRequested(false);
}

void Achievements::ClaimAchievement(AchievementType achievementID) {
    const Entry achievement = FindAchievement(achievementID);
    if (!achievement.save || !achievement.save->unlocked || achievement.save->rewardClaimed) return;
    achievement.save->rewardClaimed = true;
    profile.completedAchievements += 1;
    listener.AchievementCompleted(achievementID);
    // Through the wallet, so the reward also counts towards Coin_Magnet.
    Wallet(profile, catalogue, listener).AddZelmorasBasic(achievement.config->rewardAmount);
    // The achievements tab's final-prize panel refreshes its own progress when it is built.
    listener.SaveRequested(false);
}

void Achievements::ValidateAchievements() {
    const auto open = [](const Entry& a) { return a.save && !a.save->unlocked && !a.save->rewardClaimed; };
    bool changed = false;

    if (const auto food = FindAchievement(AchievementType::Food_Stylist);
        open(food) && profile.unlockedFood.size() >= catalogue.allFoods.size()) {
        food.save->unlocked = true;
        changed = true;
    }

    if (const auto collector = FindAchievement(AchievementType::Collector); open(collector)) {
        AchievementSave& save = *collector.save;
        const int owned = static_cast<int>(profile.unlockedWorms.size());
        const int goal = collector.config->goalAmount;
        // The counter never shows more than its goal, as with every reported achievement.
        const int shown = std::min(owned, goal);
        if (owned < static_cast<int>(catalogue.allWorms.size()) - 1) {
            if (shown != save.progress) {
                save.progress = shown;
                save.unlocked = owned >= goal;
                changed = true;
            }
        } else {
            // Every worm but the final prize is owned: the collection is complete whatever the goal.
            save.progress = shown;
            save.unlocked = true;
            changed = true;
        }
    }

    if (const auto map = FindAchievement(AchievementType::Map_Skinner);
        open(map) && profile.unlockedBackgrounds.size() >= catalogue.allBackgrounds.size()) {
        map.save->unlocked = true;
        changed = true;
    }

    // Only the profile learns of these; the game services hear of an achievement from its reports
    // and its claim.
    if (changed) listener.SaveRequested(false);
}

}  // namespace Zelmora::Game
