// The match world with what the end of a match talks to: the result panel on a canvas named as in
// the match, the device store (a fake cloud store, the connection up), game services that record
// every score sent, an advertising SDK the test answers itself, today's three missions (top 3,
// top 10, survival) and the achievements the result panel feeds, each with a goal out of reach.
#pragma once

#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/FakeCloudKeyValueStore.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "engine/platform/StoreTestPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameData.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Panels/MatchResultPanel.h"
#include "tests/game/GameLoop/MatchWorld.h"
#include "tests/support/OnlineReachability.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zelmora::Game {

class ResultWorld : public MatchWorld {
protected:
    static constexpr int kOutOfReach = 1000;
    static constexpr const char* kPanel = "Canvas/MatchResultPanel";

    // The mission types that hold today's slots, in slot (category) order.
    static constexpr MissionType kToday[] = {MissionType::FinishTop3, MissionType::FinishTop10, MissionType::SurviveTime};
    static constexpr AchievementType kFed[] = {AchievementType::Victory_Royale, AchievementType::Top_Performer,
                                               AchievementType::Persistent_Player, AchievementType::Nom_Nom_Nom};

    void SetUp() override { Reopen(GameModeType::QuickMode); }

    void TearDown() override {
        Release();
        MatchWorld::TearDown();
        gameServices.reset();
        gameServicesPlatform.reset();
    }

    void Reopen(GameModeType mode) {
        if (scene) TearDown();
        Open(mode, Catalogue());
        Prepare();
    }

    static GameConfig Catalogue() {
        GameConfig config = MatchWorld::Catalogue();
        config.allDailyMissions.clear();
        for (int type = 0; type <= static_cast<int>(MissionType::SurviveTime); ++type) {
            DailyMissionConfig mission;
            mission.missionID = static_cast<MissionType>(type);
            mission.category = MissionCategoryType::Gameplay;
            for (size_t slot = 0; slot < std::size(kToday); ++slot)
                if (kToday[slot] == mission.missionID) mission.category = static_cast<MissionCategoryType>(slot);
            mission.parameters = {MissionRewardData{"", 10, kOutOfReach}};
            config.allDailyMissions.push_back(mission);
        }
        config.allAchievements.clear();
        for (int id = 0; id <= static_cast<int>(AchievementType::Collector); ++id)
            config.allAchievements.push_back({static_cast<AchievementType>(id), "", kOutOfReach, 10});
        return config;
    }

    void Prepare() {
        // Ours is the newest game services manager, so the class-wide reports reach our double.
        gameServicesPlatform = std::make_unique<Engine::GameServicesTestDouble>();
        gameServices = std::make_unique<GameServicesManager>(*gameServicesPlatform);

        hub().Data->SetStore(&store);
        hub().Network->SetReachability(std::make_unique<Testing::OnlineReachability>());
        auto ads = std::make_unique<Engine::AdsTestSdk>();
        sdk = ads.get();
        monetization = std::make_unique<MonetizationManager>(std::move(ads), std::make_unique<Engine::StoreTestPlatform>(),
                                                             MonetizationSettings{});
        hubMonetization = hub().Monetization;
        hub().Monetization = monetization.get();

        DataManager& data = *hub().Data;
        data.InitializeBaseData();  // a new player's profile
        data.dailyMissions.clear();
        for (MissionType type : kToday) data.dailyMissions.push_back({static_cast<int>(type), 0, 0, 0});
        data.achievements.clear();
        for (AchievementType id : kFed) data.achievements.push_back({static_cast<int>(id), false, false, 0});

        if (!Engine::EventSystem::current) Engine::EventSystem::Create();
        Engine::Canvas* canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
        scene->matchResultPanel = MatchResultPanel::Build(canvas->transform());
        Frames(1);
    }

    void Release() {
        if (hubMonetization) hub().Monetization = hubMonetization;
        hubMonetization = nullptr;
        monetization.reset();
        sdk = nullptr;
    }

    MatchResultPanel& panel() { return *scene->matchResultPanel; }

    // Opens the panel for a match with these numbers and lets its pop-in finish.
    void Finish(const MatchStats& stats, int score = 0) {
        scene->lastPlayerScore = score;
        scene->matchStats = stats;
        panel().OpenMatchResult(stats);
        Seconds(0.4f);
    }

    int MissionProgress(MissionType type) const {
        for (const MissionSave& m : hub().Data->dailyMissions)
            if (m.missionID == static_cast<int>(type)) return m.missionProgress;
        ADD_FAILURE() << "no mission " << ToString(type);
        return -1;
    }
    int AchievementProgress(AchievementType id) const {
        for (const AchievementSave& a : hub().Data->achievements)
            if (a.id == static_cast<int>(id)) return a.progress;
        ADD_FAILURE() << "no achievement " << ToString(id);
        return -1;
    }

    // Scores sent to one leaderboard, in order.
    std::vector<Engine::GameServicesTestDouble::ScoreReport> Reports(LeaderboardType board) const {
        std::vector<Engine::GameServicesTestDouble::ScoreReport> out;
        for (const auto& r : gameServicesPlatform->scoreReports)
            if (r.leaderboardId == ToString(board)) out.push_back(r);
        return out;
    }

    // The profile as the device store holds it now.
    std::optional<GameData> Stored() const {
        const auto it = store.Values().find(GameData::kSaveKey);
        if (it == store.Values().end()) return std::nullopt;
        return GameData::FromJson(std::get<std::string>(it->second));
    }

    std::string TextAt(const std::string& path) const {
        Engine::GameObject* object = driver->Find(path);
        Engine::UIText* label = object ? object->GetComponent<Engine::UIText>() : nullptr;
        return label ? label->text() : "<missing " + path + ">";
    }
    bool Shown(const std::string& path) const {
        Engine::GameObject* object = driver->Find(path);
        return object && object->activeInHierarchy();
    }

    Engine::FakeCloudKeyValueStore store;
    std::unique_ptr<Engine::GameServicesTestDouble> gameServicesPlatform;
    std::unique_ptr<GameServicesManager> gameServices;
    std::unique_ptr<MonetizationManager> monetization;
    MonetizationManager* hubMonetization = nullptr;
    Engine::AdsTestSdk* sdk = nullptr;
};

}  // namespace Zelmora::Game
