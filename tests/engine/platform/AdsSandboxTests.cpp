/*
 * Runs the sandbox ads SDK through simulated frames and checks the events and state it produces.
 * The fixture steps Clock and TaskScheduler by hand, so loads and countdowns that last seconds
 * finish without real waiting. Most tests bring an SDK up, subscribe with Record, ask for a show,
 * step some frames and compare the collected strings with the expected order. The clock and the
 * scheduler are shared by all tests here, so both are reset around each one.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsSandboxSdk.h"
#include "engine/task/TaskScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

constexpr const char* kKey = "5e0c2a9fb";

// A sandbox SDK with short loads and a two-second countdown, and a list of what it said.
class AdsSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::Reset();
        TaskScheduler::Reset();
    }
    void TearDown() override {
        // The test body has returned by now and its local SDKs are destroyed, so this only drops
        // tasks they left behind. The clock reset matters too, as one test changes
        // Clock::timeScale and does not put it back.
        TaskScheduler::Reset();
        Clock::Reset();
    }

    static AdsSandboxSdk::Options Quick() {
        AdsSandboxSdk::Options o;
        o.loadSeconds = 0.25f;
        o.countdownSeconds = 2.0f;
        return o;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Time moves before the tasks run, so each step sees the clock of its own frame.
            Clock::BeginFrame(1.0f / 60.0f);
            TaskScheduler::Step();
        }
    }
    // The extra frame makes up for the cast rounding down: 0.25 s gives 15 + 1 = 16 frames, about
    // 0.27 s, so a wait of exactly s has passed.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

    void Record(AdsSandboxSdk& sdk) {
        subs.push_back(sdk.RewardedVideoOpened.Subscribe([this](std::string p) { said.push_back("opened " + p); }));
        subs.push_back(sdk.RewardedVideoRewarded.Subscribe([this](std::string p) { said.push_back("rewarded " + p); }));
        subs.push_back(sdk.RewardedVideoClosed.Subscribe([this](std::string p) { said.push_back("closed " + p); }));
        subs.push_back(sdk.RewardedVideoShowFailed.Subscribe(
            [this](std::string p, std::string why) { said.push_back("failed " + p + ": " + why); }));
    }

    // Up, with a rewarded video loaded.
    void Ready(AdsSandboxSdk& sdk) {
        sdk.Init(kKey, "", {AdFormat::RewardedVideo});
        // Init answers from a frame, so one has to run before the SDK counts as up.
        Frames(1);
        ASSERT_TRUE(sdk.IsInitialized());
        sdk.LoadRewardedVideo();
        Seconds(sdk.options().loadSeconds);
        ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
    }

    std::vector<std::string> said;
    // Declared after said, so it is destroyed first, while the list the handlers write to still
    // exists.
    std::vector<Subscription> subs;
};

TEST_F(AdsSandboxTest, AVideoWatchedToTheEndPaysOnceThenCloses) {
    AdsSandboxSdk sdk(Quick());
    Ready(sdk);
    Record(sdk);

    sdk.ShowRewardedVideo("FreeCoins");
    EXPECT_EQ(sdk.Showing(), nullptr) << "the show answers from the frame, not inside the call";
    Frames(1);
    ASSERT_NE(sdk.Showing(), nullptr);
    EXPECT_EQ(sdk.Showing()->placement, "FreeCoins");
    EXPECT_FALSE(sdk.IsRewardedVideoAvailable()) << "a shown video is used up";

    // Three seconds outlast the two-second countdown. The finished ad stays on the screen until
    // CloseShowing takes it away, and a second close finds nothing and returns false.
    Seconds(3.0f);
    EXPECT_TRUE(sdk.Showing()->finished);
    EXPECT_EQ(sdk.Showing()->secondsLeft, 0.0f);
    EXPECT_TRUE(sdk.CloseShowing());
    EXPECT_FALSE(sdk.CloseShowing());
    EXPECT_EQ(said, (std::vector<std::string>{"opened FreeCoins", "rewarded FreeCoins", "closed FreeCoins"}));
}

TEST_F(AdsSandboxTest, ClosingBeforeTheEndEarnsNothing) {
    AdsSandboxSdk sdk(Quick());
    Ready(sdk);
    Record(sdk);

    sdk.ShowRewardedVideo("Revive");
    // 91 frames, about 1.5 s of the 2 s countdown, so the ad is on the screen but unfinished when
    // it is closed.
    Seconds(1.5f);
    ASSERT_NE(sdk.Showing(), nullptr);
    EXPECT_GT(sdk.Showing()->secondsLeft, 0.0f);
    EXPECT_TRUE(sdk.CloseShowing());
    Seconds(3.0f);  // the countdown of the closed ad must not pay later
    EXPECT_EQ(said, (std::vector<std::string>{"opened Revive", "closed Revive"}));
}

TEST_F(AdsSandboxTest, TheCountdownRunsOnRealTimeAndWaitsWhilePaused) {
    AdsSandboxSdk sdk(Quick());
    Ready(sdk);
    Record(sdk);
    Clock::timeScale = 0.1f;  // the end-of-match slow motion

    sdk.ShowRewardedVideo("DoubleLevel");
    Frames(1);
    sdk.OnApplicationPause(true);
    // More than twice the countdown, so a timer that kept running through the pause would have
    // finished by the next check.
    Seconds(5.0f);
    EXPECT_FALSE(sdk.Showing()->finished) << "nothing plays in the background";
    sdk.OnApplicationPause(false);
    // At a time scale of 0.1 a scaled countdown would need 20 s; finishing within these two
    // seconds shows that it ignores the scale.
    Seconds(2.0f);
    EXPECT_TRUE(sdk.Showing()->finished);
    EXPECT_EQ(said.back(), "rewarded DoubleLevel");
}

TEST_F(AdsSandboxTest, ShowsThatCannotPlayFailWithTheirPlacement) {
    struct Case {
        const char* name;
        bool init;
        bool load;
        bool otherAdOnScreen;
        const char* reason;
    };
    // Each row stops the show for one reason. The last row also loads a rewarded video, so that
    // the other ad is the only obstacle left.
    const Case cases[] = {
        {"before the SDK is up", false, false, false, "not initialised"},
        {"with nothing loaded", true, false, false, "No rewarded video is loaded"},
        {"over another ad", true, true, true, "Another ad is on the screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the events and subscriptions of the previous case's SDK
        // must go before the count of one below can hold.
        said.clear();
        subs.clear();
        AdsSandboxSdk sdk(Quick());
        if (c.init) {
            sdk.Init(kKey, "", {});
            Frames(1);
        }
        if (c.load) {
            sdk.LoadRewardedVideo();
            Seconds(1.0f);
        }
        if (c.otherAdOnScreen) {
            auto unit = sdk.CreateInterstitial("interstitialunit");
            unit->Load();
            Seconds(1.0f);
            unit->Show();
            Frames(1);
            ASSERT_NE(sdk.Showing(), nullptr);
        }
        // Subscribing after the setup leaves the refused show as the one thing that can add to
        // said.
        Record(sdk);
        sdk.ShowRewardedVideo("SpinWheel");
        Frames(1);
        ASSERT_EQ(said.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(said[0].rfind("failed SpinWheel: ", 0), 0u) << said[0];
        EXPECT_NE(said[0].find(c.reason), std::string::npos) << said[0];
        // Drops what the case left scheduled, such as the countdown of the interstitial still
        // showing, before the next SDK is built.
        TaskScheduler::Reset();
    }
}

TEST_F(AdsSandboxTest, AnInterstitialPlaysOnceWithoutARewardAndMustBeLoadedAgain) {
    AdsSandboxSdk sdk(Quick());
    Ready(sdk);
    Record(sdk);
    auto unit = sdk.CreateInterstitial("interstitialunit");
    ASSERT_NE(unit, nullptr);
    std::vector<std::string> unitSaid;
    auto a = unit->Loaded.Subscribe([&] { unitSaid.push_back("loaded"); });
    auto b = unit->Displayed.Subscribe([&] { unitSaid.push_back("displayed"); });
    auto c = unit->Closed.Subscribe([&] { unitSaid.push_back("closed"); });
    auto d = unit->DisplayFailed.Subscribe([&](std::string) { unitSaid.push_back("display failed"); });

    unit->Load();
    Seconds(0.5f);
    ASSERT_TRUE(unit->IsReady());
    unit->Show();
    Frames(1);
    ASSERT_NE(sdk.Showing(), nullptr);
    EXPECT_EQ(sdk.Showing()->format, AdFormat::Interstitial);
    Seconds(3.0f);
    EXPECT_TRUE(sdk.CloseShowing());
    // The first show used up the load, so this one must end in DisplayFailed instead of a second
    // display.
    unit->Show();
    Frames(1);

    EXPECT_EQ(unitSaid, (std::vector<std::string>{"loaded", "displayed", "closed", "display failed"}));
    EXPECT_TRUE(said.empty()) << "an interstitial raises no rewarded-video event";
}

TEST_F(AdsSandboxTest, InitialisationFailsWithoutAKeyAndNeverLogsTheKey) {
    // Created before both SDKs, so it sees the lines of the refused start as well as those of the
    // good one.
    LogCapture log;
    AdsSandboxSdk refused(Quick());
    std::string failure;
    auto sub = refused.InitializationFailed.Subscribe([&](std::string why) { failure = why; });
    refused.Init("", "", {});
    Frames(1);
    EXPECT_FALSE(refused.IsInitialized());
    EXPECT_NE(failure.find("key is missing"), std::string::npos);

    AdsSandboxSdk sdk(Quick());
    bool up = false;
    auto sub2 = sdk.Initialized.Subscribe([&] { up = true; });
    sdk.Init(kKey, "", {AdFormat::RewardedVideo});
    // A repeated Init before the first has answered must not stop the SDK from coming up, and its
    // log lines are searched for the key too.
    sdk.Init(kKey, "", {AdFormat::RewardedVideo});
    Frames(2);
    EXPECT_TRUE(up);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
}

TEST_F(AdsSandboxTest, AnswersDueAfterTheSdkOrUnitIsGoneAreDropped) {
    auto sdk = std::make_unique<AdsSandboxSdk>(Quick());
    Ready(*sdk);
    auto unit = sdk->CreateInterstitial("interstitialunit");
    unit->Load();
    // No frame has run since Load and this call, so both answers are still pending when their
    // owners are destroyed below.
    sdk->ShowRewardedVideo("FreeGems");
    unit.reset();
    sdk.reset();
    Seconds(3.0f);  // nothing may reach the destroyed objects
    // There is no value to compare: the test fails by crashing, or under a memory checker, if a
    // late task touches a destroyed object.
    SUCCEED();
}

}  // namespace
