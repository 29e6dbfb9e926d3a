// The ranking screen as a player meets it: a row per score with its medal or place, the worm or
// food its player plays with and the name exactly as typed; the three tabs; the player's own
// place pinned under the list (or the row that explains how to get one); pages kept for the next
// visit until the player's own report makes them stale; answers that come after the player has
// moved on change nothing. The made-up rivals of a device without an online service fill the
// boards in the pictures, one per tab, written to the screenshots folder.
#include "tests/support/ScreenWorld.h"

#include "tests/engine/platform/TempFolder.h"

#include "engine/platform/GameServicesDesktop.h"
#include "engine/platform/GameServicesTestDouble.h"
#include "engine/ui/UIImage.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Cells/RankZelmoraCell.h"
#include "game/Scripts/Managers/LeaderboardRivals.h"
#include "game/Scripts/Managers/MenuScene.h"
#include "game/Scripts/Scenes/RankScene.h"

#include <algorithm>
#include <set>

namespace Zelmora::Game {
namespace {

using Engine::LeaderboardScore;

constexpr const char* kScreen = "RankCanvas/Screen/";
constexpr const char* kRows = "RankCanvas/Screen/Board/List/Viewport/Content/";

LeaderboardScore Score(const std::string& id, const std::string& name, int64_t value, const std::string& tag = "0", int rank = 0) {
    return {"", {id, name}, value, tag, rank};
}

TEST(RankTags, ATagIsASkinIndexOnlyWhenItIsAWholeNumber) {
    const std::pair<const char*, int> cases[] = {{"", 0}, {"0", 0}, {"7", 7}, {"-1", -1}, {"12abc", 0}, {" 3", 0}, {"99999999999", 0}};
    for (const auto& [tag, index] : cases) EXPECT_EQ(RankZelmoraCell::TagIndex(tag), index) << '"' << tag << '"';
}

TEST(LeaderboardRivalsList, TheSameFortyPlayersOnEveryBoardWithTagsTheCatalogueHas) {
    auto loaded = CatalogueLoader::Load();
    ASSERT_TRUE(loaded) << loaded.error;
    const GameConfig& config = *loaded.config;
    const std::vector<LeaderboardScore> rivals = LeaderboardRivals::Make(config);
    const std::vector<LeaderboardScore> again = LeaderboardRivals::Make(config);
    ASSERT_EQ(rivals.size(), again.size());
    for (size_t i = 0; i < rivals.size(); ++i) {
        EXPECT_EQ(rivals[i].player.displayName, again[i].player.displayName);
        EXPECT_EQ(rivals[i].value, again[i].value);
        EXPECT_EQ(rivals[i].tag, again[i].tag);
    }
    for (LeaderboardType board : {LeaderboardType::LevelRanked, LeaderboardType::KillsRanked, LeaderboardType::FoodRanked}) {
        SCOPED_TRACE(ToString(board));
        std::set<std::string> ids, names;
        for (const LeaderboardScore& s : rivals) {
            if (s.leaderboardId != ToString(board)) continue;
            ids.insert(s.player.id);
            names.insert(s.player.displayName);
            EXPECT_FALSE(s.player.displayName.empty());
            EXPECT_GE(s.value, board == LeaderboardType::LevelRanked ? 1 : 0);
            const int tag = RankZelmoraCell::TagIndex(s.tag);
            EXPECT_GE(tag, 0);
            // Rivals wear what computer worms wear: never the last two skins.
            EXPECT_LT(tag, board == LeaderboardType::FoodRanked ? static_cast<int>(config.allFoods.size())
                                                                 : static_cast<int>(config.allWorms.size()) - 2);
        }
        EXPECT_EQ(ids.size(), static_cast<size_t>(LeaderboardRivals::kCount));
        EXPECT_EQ(names.size(), static_cast<size_t>(LeaderboardRivals::kCount)) << "every rival has a name of their own";
    }
}

// The screen on scripted game services: the test says what each board holds and when answers come.
class RankScreen : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        UseServices(platform);
        platform.signInAnswer = Engine::AuthenticationResult{Engine::AuthenticationStatus::Authenticated, {"id-ann", "Ann"}, ""};
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::TaskScheduler::Reset();
        if (hub) hub->GameServices = ownServices;
        ScreenWorld::TearDown();
        services.reset();
    }
    void UseServices(Engine::GameServices& on) {
        if (!ownServices) ownServices = hub->GameServices;
        services = std::make_unique<GameServicesManager>(on);
        hub->GameServices = services.get();
    }
    void SignIn() {
        auto signIn = services->Initialize();
        driver->RunFrames(3);
        ASSERT_TRUE(signIn.IsCompleted() && signIn.Result());
    }
    void OpenRanking() { Load(SceneType::ZE_Rank, RankScene::Build); }
    std::string Row(int i, const char* part) { return std::string(kRows) + "RankCell " + std::to_string(i) + "/" + part; }

    Engine::GameServicesTestDouble platform;
    std::unique_ptr<GameServicesManager> services;
    GameServicesManager* ownServices = nullptr;
};

// One row, filled as the list fills it: medals on the podium only, the place as a number below
// it, and the worm (or on the food board the food) its tag names, the first one when the tag
// names nothing.
TEST_F(RankScreen, ARowShowsItsMedalOrPlaceAndTheSkinItsTagNames) {
    OpenRanking();
    RankZelmoraCell* cell = RankZelmoraCell::Build(&RankScene::Ref->transform(), 1200.0f, "Probe");
    const GameConfig& c = hub->gameConfig;
    struct Case {
        int rank;
        const char* tag;
        LeaderboardType board;
        const char* index;  // nullptr: the medal instead
        std::string picture;
    };
    const Case cases[] = {
        {1, "3", LeaderboardType::LevelRanked, nullptr, ArtNames::WormHead(c, 3, ArtDetail::Screen)},
        {3, "", LeaderboardType::KillsRanked, nullptr, ArtNames::WormHead(c, 0, ArtDetail::Screen)},
        {4, "5", LeaderboardType::LevelRanked, "4", ArtNames::WormHead(c, 5, ArtDetail::Screen)},
        {0, "2", LeaderboardType::KillsRanked, "-", ArtNames::WormHead(c, 2, ArtDetail::Screen)},
        {-2, "1", LeaderboardType::LevelRanked, "-", ArtNames::WormHead(c, 1, ArtDetail::Screen)},
        {2, "999", LeaderboardType::KillsRanked, nullptr, ArtNames::WormHead(c, 0, ArtDetail::Screen)},
        {7, "-1", LeaderboardType::FoodRanked, "7", ArtNames::FoodPreview(c, 0)},
        {5, "4", LeaderboardType::FoodRanked, "5", ArtNames::FoodPreview(c, 4)},
        {6, "abc", LeaderboardType::FoodRanked, "6", ArtNames::FoodPreview(c, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << k.rank << ", tag \"" << k.tag << "\", " << ToString(k.board));
        cell->SetRankData(Score("id", "Kazo", 40, k.tag, k.rank), k.board, false);
        EXPECT_EQ(cell->top3Icon->gameObject().activeSelf(), k.index == nullptr);
        EXPECT_EQ(cell->indexText->gameObject().activeSelf(), k.index != nullptr);
        if (k.index) EXPECT_EQ(cell->indexText->text(), k.index);
        else EXPECT_EQ(cell->top3Icon->spriteName(), ArtNames::MedalIcon(k.rank));
        const bool food = k.board == LeaderboardType::FoodRanked;
        EXPECT_EQ(cell->foodImage->gameObject().activeSelf(), food);
        EXPECT_EQ(cell->wormImage->gameObject().activeSelf(), !food);
        EXPECT_EQ((food ? cell->foodImage : cell->wormImage)->spriteName(), k.picture);
        EXPECT_EQ(cell->goalIcon->spriteName(), ArtNames::LeaderboardIcon(k.board));
        EXPECT_EQ(cell->scoreValue->text(), "40");
    }
}

// A name is shown as its player typed it: markup in it draws as text, on the label and its shadow.
TEST_F(RankScreen, ANameIsShownAsPlainText) {
    OpenRanking();
    RankZelmoraCell* cell = RankZelmoraCell::Build(&RankScene::Ref->transform(), 1200.0f, "Probe");
    const std::string name = "<color=#FF0000>Eve<sprite=1></color><br>x";
    cell->SetRankData(Score("id", name, 9), LeaderboardType::LevelRanked, false);
    Seconds(0.1f);
    const auto laidOut = [](const Engine::UIText& label) {
        std::string text;
        for (const auto& item : label.Layout(1.0f).items) {
            EXPECT_EQ(item.kind, Engine::TextLayout::Item::Kind::Text);
            text += item.text;
        }
        return text;
    };
    EXPECT_EQ(laidOut(*cell->playerName), name);
    Engine::Transform* shadow = cell->transform().Find("NameShadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(laidOut(*shadow->gameObject().GetComponent<Engine::UIText>()), name);
}

TEST_F(RankScreen, TabsShowTheirBoardsAndThePlayersOwnPlace) {
    SignIn();
    platform.boards["LevelRanked"] = {Score("id-kaz", "Kazo", 30, "2"), Score("id-ann", "Ann", 12, "4"), Score("id-mir", "Mira", 9, "1")};
    platform.boards["KillsRanked"] = {Score("id-kaz", "Kazo", 300, "2")};
    OpenRanking();
    Seconds(0.2f);
    RankScene* scene = RankScene::Ref;
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Rows().size(), 3u);
    EXPECT_EQ(Text(Row(0, "Name")), "Kazo");
    EXPECT_FALSE(Shown(Row(2, "Index"))) << "the medal stands for the number";
    EXPECT_TRUE(Shown(Row(2, "Medal")));
    EXPECT_FALSE(Shown(std::string(kScreen) + "Loading"));
    // The player's own place, lit, under the list.
    EXPECT_TRUE(Shown(std::string(kScreen) + "PlayerRow"));
    EXPECT_EQ(Text(std::string(kScreen) + "PlayerRow/Name"), "Ann");
    EXPECT_EQ(Text(std::string(kScreen) + "PlayerRow/Score"), "12");
    EXPECT_NE(scene->playerRow->background->color, hub->gameConfig.bluePanelColor);
    EXPECT_EQ(static_cast<RankZelmoraCell*>(scene->scroller->GetCellViewAtDataIndex(1))->background->color,
              scene->playerRow->background->color)
        << "the player's row in the list is lit too";
    EXPECT_EQ(Text(std::string(kScreen) + "Refresh/Text").rfind("Refresh in ", 0), 0u);
    hub->Localization->SetLanguage(4);  // Slovak, chosen from the top bar's settings
    EXPECT_EQ(Text(std::string(kScreen) + "Refresh/Text").rfind(LocalizationManager::GetUIText("RefreshIn") + " ", 0), 0u);
    EXPECT_NE(LocalizationManager::GetUIText("RefreshIn"), "Refresh in");
    hub->Localization->SetLanguage(0);

    // The tab already chosen does nothing.
    hub->Audio->ClearCounts();
    const int loads = platform.topScoreLoads;
    ASSERT_TRUE(Tap(std::string(kScreen) + "LevelTab"));
    Seconds(0.4f);
    EXPECT_EQ(platform.topScoreLoads, loads);
    EXPECT_EQ(hub->Audio->PlayCount(SoundType::NavigationButton), 0);

    // Kills: the player has no score there yet; the row says how to get one.
    ASSERT_TRUE(Tap(std::string(kScreen) + "KillsTab"));
    Seconds(0.6f);
    EXPECT_EQ(hub->Audio->PlayCount(SoundType::NavigationButton), 1);
    EXPECT_EQ(scene->selectedLeaderboard, LeaderboardType::KillsRanked);
    ASSERT_EQ(scene->Rows().size(), 1u);
    EXPECT_EQ(Text(Row(0, "Score")), "300");
    EXPECT_FALSE(Shown(Row(1, "Name")));
    EXPECT_FALSE(Shown(std::string(kScreen) + "PlayerRow"));
    ASSERT_TRUE(Shown(std::string(kScreen) + "NoScoreRow"));
    ASSERT_TRUE(Tap(std::string(kScreen) + "NoScoreRow"));
    Seconds(0.5f);
    EXPECT_TRUE(Shown(std::string(ContentManager::kCanvasName) + "/NoScoreModal"));
}

TEST_F(RankScreen, AnotherVisitShowsTheCachedPageUntilThePlayersReportMakesItStale) {
    SignIn();
    platform.boards["LevelRanked"] = {Score("id-kaz", "Kazo", 30)};
    OpenRanking();
    Seconds(0.2f);
    EXPECT_EQ(platform.topScoreLoads, 1);
    Load(SceneType::ZE_Rank, RankScene::Build);
    EXPECT_EQ(RankScene::Ref->Rows().size(), 1u) << "shown at once";
    EXPECT_EQ(platform.topScoreLoads, 1);

    platform.boards["LevelRanked"] = {Score("id-kaz", "Kazo", 30), Score("id-ann", "Ann", 2)};
    GameServicesManager::ReportToLeaderboard(LeaderboardType::LevelRanked, 2, "0");
    Seconds(0.1f);
    Load(SceneType::ZE_Rank, RankScene::Build);
    Seconds(0.2f);
    EXPECT_EQ(platform.topScoreLoads, 2);
    EXPECT_EQ(RankScene::Ref->Rows().size(), 2u);
}

// The first tab's page arrives while the player is already on the second: it is not drawn under
// the second tab's label, and the spinner stays until the second tab's own page is in.
TEST_F(RankScreen, AnAnswerForATabNoLongerChosenChangesNothing) {
    SignIn();
    platform.boards["LevelRanked"] = {Score("id-kaz", "Kazo", 30), Score("id-mir", "Mira", 9)};
    platform.boards["KillsRanked"] = {Score("id-tol", "Tolo", 120)};
    platform.holdAnswers = true;
    OpenRanking();
    ASSERT_TRUE(Tap(std::string(kScreen) + "KillsTab"));
    platform.holdAnswers = false;
    driver->RunFrames(2);
    RankScene* scene = RankScene::Ref;
    EXPECT_TRUE(scene->Rows().empty()) << "the level page under the kills tab";
    EXPECT_TRUE(Shown(std::string(kScreen) + "Loading"));
    Seconds(0.6f);
    ASSERT_EQ(scene->Rows().size(), 1u);
    EXPECT_EQ(Text(Row(0, "Name")), "Tolo");
    EXPECT_FALSE(Shown(std::string(kScreen) + "Loading"));
}

TEST_F(RankScreen, AnAnswerAfterThePlayerLeftFindsNoScreenToFill) {
    SignIn();
    platform.boards["LevelRanked"] = {Score("id-ann", "Ann", 3)};
    platform.holdAnswers = true;
    OpenRanking();
    hub->Data->dailyLoginForced = true;
    Load(SceneType::ZE_Menu, MenuScene::Build);
    EXPECT_EQ(RankScene::Ref, nullptr);
    platform.holdAnswers = false;
    driver->RunFrames(3);
    EXPECT_EQ(services->SelectedScores().size(), 1u) << "the cache is filled for the next visit";
    EXPECT_NE(driver->Find("MenuCanvas/Menu/PlayButton"), nullptr);
}

// The screen on the device's own game services with their made-up rivals, as the game runs
// without an online service: pictures of every tab with the player placed among them.
class RankPictures : public RankScreen {
protected:
    void SetUp() override {
        Open(true);
        Engine::GameServicesDesktop::Options options;
        options.userName = "Ann";
        options.others = LeaderboardRivals::Make(hub->gameConfig);
        desktop = std::make_unique<Engine::GameServicesDesktop>(folder.Path(), options);
        UseServices(*desktop);
        SignIn();
    }
    void TearDown() override {
        RankScreen::TearDown();
        desktop.reset();
    }
    void Report(LeaderboardType board, int64_t value, const char* tag) {
        GameServicesManager::ReportToLeaderboard(board, value, tag);
        driver->RunFrames(2);
    }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<Engine::GameServicesDesktop> desktop;
};

TEST_F(RankPictures, EveryTabWithTheRivalsAndThePlayer) {
    Report(LeaderboardType::LevelRanked, 9, "3");
    Report(LeaderboardType::KillsRanked, 41, "3");
    OpenRanking();
    Seconds(0.3f);
    RankScene* scene = RankScene::Ref;
    ASSERT_EQ(scene->Rows().size(), 25u) << "a full page";
    EXPECT_TRUE(Shown(Row(0, "Medal")));
    EXPECT_TRUE(Shown(std::string(kScreen) + "PlayerRow"));
    EXPECT_EQ(Text(std::string(kScreen) + "PlayerRow/Name"), "Ann");
    Picture("rank-level.png");
    ASSERT_TRUE(Tap(std::string(kScreen) + "KillsTab"));
    Seconds(0.4f);
    EXPECT_EQ(Text(std::string(kScreen) + "PlayerRow/Score"), "41");
    Picture("rank-kills.png");
    ASSERT_TRUE(Tap(std::string(kScreen) + "FoodTab"));
    Seconds(0.4f);
    EXPECT_TRUE(Shown(std::string(kScreen) + "NoScoreRow"));
    EXPECT_TRUE(Shown(Row(0, "Food")));
    Picture("rank-food.png");
}

}  // namespace
}  // namespace Zelmora::Game
