// The stage of the rules' stories: a new player's profile (350 coins, 25 gems, the first worm,
// food and background, every achievement at its start) over the test support's collection
// catalogue with two backgrounds, twenty achievements and the seven daily missions added, and a
// listener that writes down what the rules told it. A story sets the profile up (given), calls one rule (when)
// and reads the balances and what was heard (then). No hub, no window, no store.
#pragma once

#include "engine/core/Random.h"
#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Rules/RuleListener.h"
#include "tests/support/SmallCatalogue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Zelmora::Game {

// Everything a rule told its listener, in order of kind.
struct Heard {
    std::vector<std::pair<int, int>> coins;  // old, new
    std::vector<std::pair<int, int>> gems;
    std::vector<AchievementType> completed;
    // The gems the profile held at each save, with whether the cloud copy was asked for.
    std::vector<std::pair<int, bool>> saves;
};

class RulesStory : public ::testing::Test {
protected:
    // Every achievement has a goal of 10 and pays 50 coins; every mission a single variant with a
    // target of 3 paying 40 coins. Gameplay offers PlayGames, CollectFood and EliminatePlayers,
    // Progression FinishTop3, FinishTop10 and SurviveTime, Monetization SpinWheel alone.
    static constexpr int kGoal = 10;
    static constexpr int kAchievementReward = 50;
    static constexpr int kTarget = 3;
    static constexpr int kMissionReward = 40;

    void SetUp() override {
        catalogue = Testing::CollectionCatalogue();
        for (const char* id : {"day", "night"}) {
            BackgroundConfig b;
            b.pseudoID = id;
            catalogue.allBackgrounds.push_back(b);
        }
        for (int i = 0; i < 20; ++i)
            catalogue.allAchievements.push_back(AchievementConfig{static_cast<AchievementType>(i), "", kGoal, kAchievementReward});
        const MissionCategoryType categoryOf[] = {MissionCategoryType::Gameplay,    MissionCategoryType::Monetization,
                                                  MissionCategoryType::Gameplay,    MissionCategoryType::Gameplay,
                                                  MissionCategoryType::Progression, MissionCategoryType::Progression,
                                                  MissionCategoryType::Progression};
        catalogue.dailyMissions.resize(3);
        for (int i = 0; i < 7; ++i) {
            DailyMissionConfig m{static_cast<MissionType>(i), categoryOf[i], {MissionRewardData{"", kMissionReward, kTarget}}};
            catalogue.allDailyMissions.push_back(m);
            catalogue.dailyMissions[static_cast<size_t>(m.category)].missions.push_back(m);
        }

        Engine::Random::InitState(5);
        profile.SetCatalogue(&catalogue);
        profile.InitializeBaseData();

        listener.coinsChanged = [this](int o, int n) { heard.coins.emplace_back(o, n); };
        listener.gemsChanged = [this](int o, int n) { heard.gems.emplace_back(o, n); };
        listener.achievementCompleted = [this](AchievementType id) { heard.completed.push_back(id); };
        listener.saveRequested = [this](bool sync) { heard.saves.emplace_back(profile.zelmorasPremium, sync); };
    }

    AchievementSave& Achievement(AchievementType id) { return profile.achievements[static_cast<size_t>(id)]; }

    GameConfig catalogue;
    DataManager profile;
    RuleListener listener;
    Heard heard;
};

}  // namespace Zelmora::Game
