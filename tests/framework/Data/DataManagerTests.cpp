/*
 * Drives the player profile through start-up, loading, cloud changes and saving on a fake
 * key-value store that can be told to hold, send or refuse data. A test usually fills the store or
 * queues a change, builds a run over it, calls InitializeBaseData and then Initialize, and steps
 * frames so that queued changes and waiting tasks move on. Results are read from the live profile
 * in run.data or from the text left in the store. Tests that loop over stored data open a new
 * store for each pass, so nothing saved in one case reaches the next.
 */
#include "tests/framework/Data/ProfileWorld.h"

#include "engine/core/Log.h"
#include "legacy/Scripts/LevelManager.h"

#include <fmt/format.h>
#include <limits>

#include <gmock/gmock.h>

namespace Zelmora::Game::Testing {
namespace {

using Engine::CloudChangeReason;
using Engine::CloudValue;
using Engine::LogCapture;
using Engine::LogLevel;

// A stored profile text with these coins, saved at this time.
std::map<std::string, CloudValue> StoredProfile(int coins, int64_t time, GameData record = {}) {
    // The record comes by value, so a caller can preset other fields, such as keys = 9, and they
    // stay in the text. Coins and the three unlocked lists are overwritten here whatever the
    // caller set.
    record.zelmorasBasic = coins;
    record.unlockedWorms = std::vector<std::string>{"W0"};
    record.unlockedFood = std::vector<std::string>{"F0"};
    record.unlockedBackgrounds = std::vector<std::string>{"B0"};
    // The time travels under its own key as an int64_t beside the text, so it can be compared
    // without reading the profile.
    return {{GameData::kSaveKey, record.ToJson()}, {GameData::kSaveTimeKey, time}};
}

// Writes the values straight into the store, as data the device already holds. Data arriving from
// the cloud goes through QueueChange or QueueAccountChange instead.
void Put(Engine::FakeCloudKeyValueStore& store, const std::map<std::string, CloudValue>& values) {
    for (const auto& [key, value] : values) {
        // Text is tried first and anything else must be an int64_t; std::get throws on another
        // alternative.
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
        else store.SetLong(key, std::get<int64_t>(value));
    }
}

class DataManagerTest : public ProfileTest {
protected:
    // The start-up's two calls.
    Engine::Task<bool> StartUp(GameRun& run) {
        // The new player's values go in first, so they are what remains when neither the device
        // nor the cloud supplies a profile.
        run.data.InitializeBaseData();
        return run.data.Initialize();
    }
};

TEST_F(DataManagerTest, NewPlayerProfileOwnsTheFirstItemsAndDrawsTheDay) {
    GameRun run(catalogue, store, today);
    // Set before the call to show that InitializeBaseData leaves this counter alone. The
    // account-change reset further down relies on the same behaviour to keep it.
    run.data.randomFoodAds = 4;  // left as it is
    run.data.InitializeBaseData();
    const DataManager& d = run.data;
    EXPECT_EQ(d.zelmorasBasic, 350);
    EXPECT_EQ(d.zelmorasPremium, 25);
    EXPECT_EQ(d.accountLevel, 1);
    EXPECT_EQ(d.lastClaimedDay, -1);
    EXPECT_EQ(d.adsCooldownEndBinary, -1);
    EXPECT_EQ(d.randomFoodAds, 4);
    EXPECT_THAT(d.unlockedWorms, ::testing::ElementsAre("W0"));
    EXPECT_THAT(d.unlockedFood, ::testing::ElementsAre("F0"));
    EXPECT_THAT(d.unlockedBackgrounds, ::testing::ElementsAre("B0"));
    // The only worm that can be given away: not the first, not the special one.
    EXPECT_THAT(d.wormDiscountIndex, ::testing::AnyOf(1, 3));
    // An assertion rather than an expectation, as the loop below indexes three entries.
    ASSERT_EQ(d.dailyMissions.size(), 3u);
    // Slot and category go together: slot 0 holds a mission of category 0, slot 1 of category 1,
    // slot 2 of category 2. The missionID serves as an index into the catalogue's list.
    for (size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(catalogue.allDailyMissions[static_cast<size_t>(d.dailyMissions[slot].missionID)].category, static_cast<MissionCategoryType>(slot));
    ASSERT_EQ(d.achievements.size(), 20u);
    for (const auto& a : d.achievements) {
        // These three achievements start at progress 1, matching the single worm, food and
        // background the profile already owns; the other seventeen start at 0.
        const bool ownedAtStart = a.id == static_cast<int>(AchievementType::Food_Stylist) ||
                                  a.id == static_cast<int>(AchievementType::Map_Skinner) || a.id == static_cast<int>(AchievementType::Collector);
        EXPECT_EQ(a.progress, ownedAtStart ? 1 : 0) << "achievement " << a.id;
    }
    // The amounts are checked as half-open ranges, 200 to 299 coins and 15 to 19 gems, since the
    // exact draw is not fixed.
    EXPECT_GE(d.dailyMainReward.coins, 200);
    EXPECT_LT(d.dailyMainReward.coins, 300);
    EXPECT_GE(d.dailyMainReward.gems, 15);
    EXPECT_LT(d.dailyMainReward.gems, 20);
    EXPECT_EQ(d.dailyMainReward.boosterAmount, 1);
    EXPECT_EQ(store.Writes(), 0) << "making a profile does not save it";
}

TEST_F(DataManagerTest, DeviceProfileAnswersAtOnceAndSurvivesTheInitialSync) {
    Put(store, StoredProfile(999, 100));
    // Queued before the run exists, so the change is already waiting when start-up asks for a
    // synchronisation. Its 5 coins differ from the device's 999, which makes a wrong replacement
    // visible.
    store.QueueChange(CloudChangeReason::InitialSyncChange, StoredProfile(5, 50));
    GameRun run(catalogue, store, today);
    auto ready = StartUp(run);
    ASSERT_TRUE(ready.IsCompleted()) << "no wait for the cloud";
    EXPECT_TRUE(ready.Result());
    EXPECT_EQ(run.data.zelmorasBasic, 999);
    // No frame has run until here. These three let the queued change arrive after the profile has
    // loaded.
    for (int i = 0; i < 3; ++i) Frame(run);
    EXPECT_EQ(run.data.zelmorasBasic, 999) << "the initial sync does not replace a loaded profile";
    EXPECT_EQ(store.SynchronizeRequests(), 1);
}

TEST_F(DataManagerTest, FreshInstallLoadsTheCloudProfileBeforeAnswering) {
    // The device holds no text, so the queued change is the only source of a profile.
    store.QueueChange(CloudChangeReason::InitialSyncChange, StoredProfile(777, 50));
    GameRun run(catalogue, store, today);
    auto ready = StartUp(run);
    EXPECT_FALSE(ready.IsCompleted()) << "waits for the first synchronisation";
    EXPECT_TRUE(RunUntilDone(run, ready));
    // The 777 coins replace the 350 that InitializeBaseData had set while the task was waiting.
    EXPECT_EQ(run.data.zelmorasBasic, 777);
}

TEST_F(DataManagerTest, FreshInstallOfflineAnswersWithTheNewPlayerProfile) {
    store.SetSyncFails(true);
    // The last argument makes the run offline, and the store is also set to fail its
    // synchronisation, so no cloud profile can come.
    GameRun run(catalogue, store, today, false);
    auto ready = StartUp(run);
    // The task still answers true: having no cloud is an accepted way to finish start-up, not a
    // failure.
    EXPECT_TRUE(RunUntilDone(run, ready));
    EXPECT_EQ(run.data.zelmorasBasic, 350);
    EXPECT_TRUE(run.data.initializationCompleted);
    EXPECT_FALSE(run.data.initializationInProgress);
    // A repeated call must complete at once, with no frame stepped, and leave the request count at
    // 1.
    auto again = run.data.Initialize();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(store.SynchronizeRequests(), 1) << "a completed initialisation does not load again";
}

TEST_F(DataManagerTest, DamagedDeviceProfileIsKeptAsideAndTheStartUpGoesOn) {
    struct Case {
        const char* name;
        bool cloudHoldsProfile;
        int expectedCoins;
    };
    // The same damaged text is met with and without a cloud profile. With one, its 640 coins are
    // used; without one, the new player's 350 stay.
    for (const Case c : {Case{"cloud copy", true, 640}, Case{"new profile", false, 350}}) {
        SCOPED_TRACE(c.name);
        Engine::FakeCloudKeyValueStore device;
        // The text stops after a comma, so it cannot be parsed as JSON at all, unlike readable
        // text with unfit values.
        device.SetString(GameData::kSaveKey, "{\"zelmorasBasic\":12,");
        if (c.cloudHoldsProfile) device.QueueChange(CloudChangeReason::InitialSyncChange, StoredProfile(640, 50));
        GameRun run(catalogue, device, today);
        LogCapture log;
        run.data.InitializeBaseData();
        auto ready = run.data.Initialize();
        // The limit of ten frames turns a start-up that never finishes into a failed assertion
        // instead of a hang. The store is polled before the scheduler steps, so a change it
        // delivers can be acted on in the same frame.
        for (int i = 0; i < 10 && !ready.IsCompleted(); ++i) {
            Engine::Clock::BeginFrame(1.0f / 60.0f);
            device.Poll();
            Engine::TaskScheduler::Step();
        }
        ASSERT_TRUE(ready.IsCompleted());
        EXPECT_TRUE(ready.Result());
        EXPECT_EQ(run.data.zelmorasBasic, c.expectedCoins);
        // The backup must equal the damaged text exactly, so nothing of it is lost when a later
        // save overwrites the main key.
        EXPECT_EQ(device.GetString(DataManager::kBackupKey), "{\"zelmorasBasic\":12,");
        EXPECT_TRUE(log.Contains(DataManager::kBackupKey, LogLevel::Error));
    }
}

TEST_F(DataManagerTest, UnfitStoredValuesLoadToSafeOnes) {
    // Wrong types, indices beyond the catalogue, and lists and records the text lacks.
    const char* text = R"({"zelmorasBasic":"lots","zelmorasPremium":40,"selectedWorm":99,"selectedFood":-3,)"
                       R"("wormDiscountIndex":99,"currentDay":12,"boostersValues":[1,2],)"
                       R"("dailyMissions":[{"missionID":0,"missionSettingsID":7}],"achievements":[{"id":3,"progress":4}]})";
    store.SetString(GameData::kSaveKey, text);
    GameRun run(catalogue, store, today);
    auto ready = StartUp(run);
    // The text is valid JSON, so loading ends without waiting for the cloud even though many
    // values in it are unfit.
    ASSERT_TRUE(ready.IsCompleted());
    const DataManager& d = run.data;
    // A value of the wrong type falls back to 0, not to the new player's 350, while the readable
    // 40 gems next to it are kept.
    EXPECT_EQ(d.zelmorasBasic, 0) << "the record default";
    EXPECT_EQ(d.zelmorasPremium, 40);
    // Both ends are covered: 99 lies beyond the catalogue and -3 below it, and each selection
    // becomes 0, the first item.
    EXPECT_EQ(d.selectedWorm, 0);
    EXPECT_EQ(d.selectedFood, 0);
    EXPECT_EQ(d.currentDay, 0);
    EXPECT_THAT(d.wormDiscountIndex, ::testing::AnyOf(1, 3));
    EXPECT_THAT(d.unlockedWorms, ::testing::ElementsAre("W0"));
    EXPECT_THAT(d.unlockedFood, ::testing::ElementsAre("F0"));
    EXPECT_THAT(d.unlockedBackgrounds, ::testing::ElementsAre("B0"));
    // The stored list has two entries for more boosters. They fill slots 0 and 1 in order, and
    // slot 4, which has no entry, reads 0.
    EXPECT_EQ(d.boosters[0].ownedTotal, 1);
    EXPECT_EQ(d.boosters[1].ownedTotal, 2);
    EXPECT_EQ(d.boosters[4].ownedTotal, 0);
    EXPECT_EQ(d.dailyMissions.size(), 3u) << "missions that do not fit are drawn anew";
    ASSERT_EQ(d.achievements.size(), 20u);
    // The entry is placed by its id, not by its position: the list's only element has id 3 and
    // lands in slot 3, and the rest is filled up to 20.
    EXPECT_EQ(d.achievements[3].progress, 4) << "stored progress kept in its slot";
    EXPECT_GE(d.dailyMainReward.coins, 200) << "a missing main reward is drawn";
}

TEST_F(DataManagerTest, NumbersOutsideTheirRangeLoadAsUsableOnesWithOneLine) {
    // The level the requirement curve can work out (0..the top level), and no count below 0;
    // after loading, a level-up and the wallet at its ends stay defined.
    struct Case {
        int stored;
        int level;
    };
    // Values above the top level come down to kMax and negative ones go up to 0. The 7 is already
    // in range and must pass unchanged.
    const Case cases[] = {{2147483647, ProfileField::Level::kMax}, {-2147483648, 0}, {-1, 0}, {100000, ProfileField::Level::kMax}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Engine::FakeCloudKeyValueStore device;
        // Doubled braces are fmt's escape for literal ones; the single pair takes the stored
        // level.
        device.SetString(GameData::kSaveKey, fmt::format(R"({{"accountLevel":{},"accountExperience":-5,"zelmorasBasic":-100,)"
                                                         R"("zelmorasPremium":-1,"keys":-2147483648,"profileKills":-3,"boostersValues":[-4,2]}})",
                                                         c.stored));
        // Capturing begins before start-up, since the line looked for is written while loading.
        LogCapture log;
        GameRun run(catalogue, device, today);
        auto ready = StartUp(run);
        ASSERT_TRUE(ready.IsCompleted());
        DataManager& d = run.data;
        EXPECT_EQ(d.accountLevel, c.level);
        EXPECT_EQ(d.accountExperience, 0);
        EXPECT_EQ(d.zelmorasBasic, 0);
        EXPECT_EQ(d.zelmorasPremium, 0);
        EXPECT_EQ(d.keys, 0);
        EXPECT_EQ(d.profileKills, 0);
        EXPECT_EQ(d.boosters[0].ownedTotal, 0);
        EXPECT_EQ(d.boosters[1].ownedTotal, 2);
        int named = 0;
        for (const auto& line : log.Lines())
            if (line.text.find("unreadable fields") != std::string::npos) {
                ++named;
                EXPECT_NE(line.text.find("zelmorasBasic"), std::string::npos) << line.text;
                // The level may be named only if it was changed: stored 100000 differs from kMax
                // and must appear, while 7 equals its result and must not. The coins, stored as
                // -100, are named in each case.
                EXPECT_EQ(line.text.find("accountLevel") != std::string::npos, c.stored != c.level) << line.text;
            }
        EXPECT_EQ(named, 1) << "one line names every fitted field";

        LevelManager levels;
        // The manager works on the profile through this pointer, so the effects of AddExperience
        // are read back from d.
        levels.SetProfile(&d);
        EXPECT_GT(levels.GetXPRequiredForLevel(), 0);
        // Ten below the int maximum, adding 1000 would overflow a plain sum. The experience must
        // still end at 0 or more and the level at kMax or less.
        d.accountExperience = std::numeric_limits<int>::max() - 10;
        levels.AddExperience(1000);
        EXPECT_GE(d.accountExperience, 0);
        EXPECT_LE(d.accountLevel, ProfileField::Level::kMax);
    }
}

TEST_F(DataManagerTest, AccountChangeToAnEmptyCloudResetsButKeepsTheFourCounters) {
    GameData record;
    record.randomFoodAds = 2;
    record.freeBoosterAds = 1;
    record.dailySpins = 3;
    record.achievementsStatus = 1;
    record.keys = 9;
    Put(store, StoredProfile(900, 100, record));
    GameRun run(catalogue, store, today);
    auto ready = StartUp(run);
    ASSERT_TRUE(ready.IsCompleted());
    Frame(run);  // the initial synchronisation
    // Counted after the initial synchronisation, so a later difference could only come from the
    // account change.
    const int requests = store.SynchronizeRequests();

    // An empty map stands for an account that has no profile yet.
    store.QueueAccountChange({});
    Frame(run);
    const DataManager& d = run.data;
    // Coins return from 900 to 350 and keys from 9 to 0, while the four counters keep their stored
    // values.
    EXPECT_EQ(d.zelmorasBasic, 350);
    EXPECT_EQ(d.keys, 0);
    EXPECT_EQ(d.randomFoodAds, 2);
    EXPECT_EQ(d.freeBoosterAds, 1);
    EXPECT_EQ(d.dailySpins, 3);
    EXPECT_EQ(d.achievementsStatus, 1);
    EXPECT_FALSE(d.loadFinished);
    const auto saved = GameData::FromJson(store.GetString(GameData::kSaveKey).value_or(""));
    ASSERT_TRUE(saved.has_value()) << "the reset profile is written on the device";
    EXPECT_EQ(saved->zelmorasBasic, 350);
    EXPECT_EQ(saved->dailySpins, 3);
    EXPECT_EQ(store.SynchronizeRequests(), requests) << "without synchronisation";
}

TEST_F(DataManagerTest, AccountChangeToAFilledCloudLoadsIt) {
    Put(store, StoredProfile(900, 100));
    GameRun run(catalogue, store, today);
    auto ready = StartUp(run);
    ASSERT_TRUE(ready.IsCompleted());
    // With a profile in the new account, the live one is replaced at once, 900 by 45. A
    // ServerChange, by contrast, leaves the device profile in use.
    store.QueueAccountChange(StoredProfile(45, 200));
    Frame(run);
    EXPECT_EQ(run.data.zelmorasBasic, 45);
}

TEST_F(DataManagerTest, OnlyANewerCloudProfileIsAConflictAndItIsKeptAside) {
    struct Case {
        int64_t cloudTime;
        bool conflict;
    };
    // The device profile was saved at 100. Times 99 and 100 raise no conflict and 101 does, so the
    // comparison is strict and equal times count as the same save.
    for (const Case c : {Case{99, false}, Case{100, false}, Case{101, true}}) {
        SCOPED_TRACE(c.cloudTime);
        Engine::FakeCloudKeyValueStore device;
        Put(device, StoredProfile(900, 100));
        GameRun run(catalogue, device, today);
        run.data.InitializeBaseData();
        auto ready = run.data.Initialize();
        ASSERT_TRUE(ready.IsCompleted());
        device.QueueChange(CloudChangeReason::ServerChange, StoredProfile(1500, c.cloudTime));
        // Polling alone delivers the change; the conflict is decided in that call, without a
        // scheduler step.
        device.Poll();
        EXPECT_EQ(run.data.saveConflict, c.conflict);
        EXPECT_EQ(run.data.zelmorasBasic, 900) << "the device profile stays in use";
        const auto backup = device.GetString(DataManager::kCloudBackupKey);
        EXPECT_EQ(backup.has_value(), c.conflict);
        if (backup) {
            EXPECT_EQ(GameData::FromJson(*backup)->zelmorasBasic, 1500);
            // Saves the 900-coin device profile after the conflict, to show that the 1500-coin
            // copy under the backup key is left untouched.
            run.data.SaveGameData(false);
            EXPECT_EQ(GameData::FromJson(*device.GetString(DataManager::kCloudBackupKey))->zelmorasBasic, 1500)
                << "the next save overwrites the cloud copy, not its backup";
        }
    }
}

TEST_F(DataManagerTest, QuotaViolationChangesNothing) {
    Put(store, StoredProfile(900, 100));
    GameRun run(catalogue, store, today);
    auto ready = StartUp(run);
    // Time 500 is newer than the device's 100, so the same data sent as a ServerChange would be a
    // conflict. Here the reason alone decides.
    store.QueueChange(CloudChangeReason::QuotaViolationChange, StoredProfile(5, 500));
    Frame(run);
    EXPECT_EQ(run.data.zelmorasBasic, 900);
    EXPECT_FALSE(run.data.saveConflict);
}

TEST_F(DataManagerTest, SaveAndLoadCarryEveryField) {
    GameRun first(catalogue, store, today);
    first.data.InitializeBaseData();
    DataManager& d = first.data;
    d.zelmorasBasic = 1234;
    d.removeAds = true;
    d.boostRewardAd = 2;
    d.achievementsStatus = 1;
    d.boosters[4].ownedTotal = 6;
    d.unlockedWorms.push_back("W3");
    d.lastDailyResetDateUtc = "2026-03-10";
    d.adsCooldownEndBinary = Helper::ToBinary(today);
    d.dailyMissions[1].missionProgress = 3;
    // Taken before saving, as the reference for the second run. Comparing whole texts also covers
    // fields not set by hand above.
    const std::string before = d.GenerateSaveData().ToJson();
    d.SaveGameData(false);
    // The save time is the device clock in whole seconds since the epoch.
    EXPECT_EQ(store.GetLong(GameData::kSaveTimeKey), std::chrono::duration_cast<std::chrono::seconds>(first.deviceNow.time_since_epoch()).count());

    // InitializeBaseData is left out on purpose here, so the values compared below must come from
    // the stored text.
    GameRun second(catalogue, store, today);
    auto ready = second.data.Initialize();
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(second.data.GenerateSaveData().ToJson(), before);
    EXPECT_TRUE(second.data.removeAds);
    EXPECT_EQ(second.data.boosters[4].ownedTotal, 6);
}

TEST_F(DataManagerTest, SynchronisingSaveAsksTheCloudOnlyWhenOnline) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        Engine::FakeCloudKeyValueStore device;
        GameRun run(catalogue, device, today, online);
        run.data.InitializeBaseData();
        run.data.SaveGameData(true);
        EXPECT_TRUE(device.GetString(GameData::kSaveKey).has_value()) << "written on the device at once";
        // Sixty frames of 1/60 second give a delayed request one second of game time to go out.
        // The store is not polled, as only the number of requests matters.
        for (int i = 0; i < 60; ++i) {
            Engine::Clock::BeginFrame(1.0f / 60.0f);
            Engine::TaskScheduler::Step();
        }
        EXPECT_EQ(device.SynchronizeRequests(), online ? 1 : 0);
    }
}

// A save that fails (a disk filled up while playing) tells the hub once, with why; the live
// profile plays on unchanged.
TEST_F(DataManagerTest, AFailedSaveReportsSavingUnavailableOnce) {
    Engine::FakeCloudKeyValueStore device;
    GameRun run(catalogue, device, today);
    run.data.InitializeBaseData();
    std::vector<Engine::StoreWriteProblem> reported;
    auto onUnavailable = run.data.SavingUnavailable.Subscribe([&](Engine::StoreWriteProblem p) { reported.push_back(p); });
    // A successful save first, to show that the event stays silent until a write fails.
    run.data.SaveGameData(false);
    EXPECT_TRUE(reported.empty());
    device.SetWritesFail(true);
    run.data.zelmorasBasic = 900;
    run.data.SaveGameData(true);
    run.data.SaveGameData(false);
    // Two saves fail, but the list must hold exactly one entry, which checks both the cause and
    // that the second failure is not reported again.
    EXPECT_EQ(reported, std::vector<Engine::StoreWriteProblem>{Engine::StoreWriteProblem::DiskFull});
    EXPECT_EQ(run.data.zelmorasBasic, 900);
}

TEST_F(DataManagerTest, LoggedInTodayFollowsTheLoginClaimsMarker) {
    GameRun run(catalogue, store, today);
    // The day is judged by the network's time, so it is set before the markers are compared.
    run.network.ZelmoraTime = today;
    struct Case {
        const char* marker;
        int games;
        bool forced;
        bool loggedIn;
        bool showReward;
    };
    // Only the bare date of the current day counts as a claim; the same day with a time part does
    // not. The reward shows when there is no claim, enough games were played (3 pass, 2 do not)
    // and it was not forced closed.
    const Case cases[] = {
        {"2026-03-10T00:00:00.0000000Z", 3, false, false, true},  // the reset ran, no claim yet
        {"2026-03-10", 3, false, true, false},
        {"2026-03-09", 3, false, false, true},
        {"", 2, false, false, false},  // too few games
        {"", 3, true, false, false},   // closed in this run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.marker << " games " << c.games);
        // One run serves all cases, so each pass sets all three inputs again.
        run.data.lastDailyResetDateUtc = c.marker;
        run.data.profileTotalGames = c.games;
        run.data.dailyLoginForced = c.forced;
        EXPECT_EQ(run.data.HasLoggedInToday(), c.loggedIn);
        EXPECT_EQ(run.data.ShouldShowLoginReward(), c.showReward);
    }
}

}  // namespace
}  // namespace Zelmora::Game::Testing
