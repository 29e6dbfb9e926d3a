// The consent manager's flow on the scripted consent SDK: what each answer of the SDK leads to
// (the result, the form, the log line) and the decision handed to the ads SDK.
#include "engine/core/Clock.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/ConsentTestDouble.h"
#include "engine/task/TaskScheduler.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Zelmora::Game {
namespace {

using Engine::ConsentStatus;
using Engine::LogLevel;

// Drives a consent manager frame by frame against a scripted SDK. The manager owns the SDK, and
// the fixture keeps a plain pointer to it for scripting answers and reading counts. That pointer
// is valid only while the current manager lives.
class ConsentFlow : public ::testing::Test {
protected:
    void SetUp() override {
        // Clock and scheduler are global, so whatever an earlier test left in them is cleared
        // before a manager exists.
        Engine::Clock::Reset();
        Engine::TaskScheduler::Reset();
        ASSERT_TRUE(Engine::LocalPreferences::Open(folder / "preferences.db"));
        Fresh();
    }
    // A new manager on a new scripted SDK.
    void Fresh() {
        // The old manager goes first and takes its SDK with it, which leaves sdk dangling until it
        // is assigned below.
        manager.reset();
        auto scripted = std::make_unique<Engine::ConsentTestDouble>();
        // The address has to be taken before the move, which leaves scripted empty.
        sdk = scripted.get();
        manager = std::make_unique<AdsConsentManager>(std::move(scripted));
    }
    void TearDown() override {
        manager.reset();
        // With the manager gone, two more frames let waiting tasks notice and finish while the
        // preferences are still open. Only then are the store and the scheduler shut down.
        Frames(2);
        Engine::LocalPreferences::Close();
        Engine::TaskScheduler::Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the scheduler steps, so tasks resumed in this frame see its
            // new time.
            Engine::Clock::BeginFrame(1.0f / 60.0f);
            Engine::TaskScheduler::Step();
        }
    }

    // Runs the start-up's consent step until it ends; nothing when it did not end.
    std::optional<bool> RunInitialize() {
        // Gives the flow at most 20 frames, so one that hangs fails the test instead of blocking
        // it. The empty optional keeps "did not end" apart from "ended with false".
        auto flow = manager->Initialize();
        for (int i = 0; i < 20 && !flow.IsCompleted(); ++i) Frames(1);
        if (!flow.IsCompleted()) return std::nullopt;
        return flow.Result();
    }

    Engine::Testing::TempFolder folder;
    Engine::ConsentTestDouble* sdk = nullptr;
    std::unique_ptr<AdsConsentManager> manager;
};

TEST_F(ConsentFlow, EachAnswerOfTheSdkEndsTheFlowAsItShould) {
    struct Case {
        const char* name;
        ConsentStatus status;
        std::string updateError;
        std::string loadError;
        std::string dismissError;
        // Empty means the SDK raises nothing; otherwise this is the message it raises.
        std::optional<std::string> raise;
        bool result;
        int formShows;
        // Separate from result: a flow may succeed while the ads SDK is still told false, as with
        // the status not yet determined.
        bool adsConsent;
        const char* logged;
        LogLevel level;
    };
    const Case cases[] = {
        {"not required", ConsentStatus::NotRequired, "", "", "", {}, true, 0, true,
         "Consent flow completed successfully.", LogLevel::Info},
        {"obtained earlier", ConsentStatus::Obtained, "", "", "", {}, true, 0, true,
         "Consent flow completed successfully.", LogLevel::Info},
        {"not yet determined", ConsentStatus::Unknown, "", "", "", {}, true, 0, false,
         "Consent flow completed successfully.", LogLevel::Info},
        {"required", ConsentStatus::Required, "", "", "", {}, true, 1, false,
         "Consent flow completed successfully.", LogLevel::Info},
        {"update fails", ConsentStatus::NotRequired, "offline", "", "", {}, false, 0, false,
         "Error updating consent info: offline", LogLevel::Error},
        {"form fails to load", ConsentStatus::Required, "", "no fill", "", {}, false, 0, false,
         "Error loading consent form: no fill", LogLevel::Error},
        {"form dismissed with an error", ConsentStatus::Required, "", "", "closed by the system", {}, true, 1, false,
         "Error showing consent form: closed by the system", LogLevel::Error},
        {"sdk raises", ConsentStatus::Required, "", "", "", std::string("broken bridge"), false, 0, false,
         "Error in consent flow: broken bridge", LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new manager and SDK for each case, so no form, status or count carries over from the
        // one before.
        Fresh();
        sdk->statusAfterUpdate = c.status;
        sdk->updateError = c.updateError;
        sdk->loadError = c.loadError;
        sdk->dismissError = c.dismissError;
        sdk->raise = c.raise;
        // Lives for one case only, so a line logged by an earlier case cannot satisfy the checks
        // below.
        Engine::LogCapture log;

        // An unfinished flow gives an empty optional, which equals neither true nor false and so
        // fails in every case.
        EXPECT_EQ(RunInitialize(), c.result);
        EXPECT_EQ(sdk->formShows, c.formShows);
        EXPECT_FALSE(sdk->IsFormShowing());
        EXPECT_TRUE(log.Contains(c.logged, c.level)) << c.logged;
        if (!c.updateError.empty()) {
            EXPECT_TRUE(log.Contains("Failed to update consent info.", LogLevel::Error));
        }
        if (!c.loadError.empty()) {
            EXPECT_TRUE(log.Contains("Failed to load consent form.", LogLevel::Error));
            EXPECT_FALSE(manager->consentForm) << "no form is kept";
        }
        // A form dismissed with an error does not come under this check: it logs the error, yet
        // the flow still answers true.
        if (!c.result) {
            EXPECT_FALSE(log.Contains("Consent flow completed successfully.")) << "a failed flow";
        }

        // Runs after failed flows too. In the "update fails" case the scripted status is
        // NotRequired, yet the ads SDK must be told false.
        Engine::AdsTestSdk ads;
        manager->SetConsentToAdsSdk(ads);
        EXPECT_EQ(ads.Consent(), c.adsConsent);
    }
}

TEST_F(ConsentFlow, AsksAsAnAdultAndWaitsForThePlayerOnTheForm) {
    sdk->statusAfterUpdate = ConsentStatus::Required;
    // Keeps the form open until DismissForm is called, in place of the player's answer.
    sdk->holdForm = true;
    auto flow = manager->Initialize();
    // Two seconds of frames, far more than the flow needs to reach the form, so a flow still
    // pending is waiting for the answer.
    Frames(120);
    ASSERT_EQ(sdk->updateRequests.size(), 1u);
    EXPECT_FALSE(sdk->updateRequests[0].tagForUnderAgeOfConsent);
    EXPECT_TRUE(sdk->IsFormShowing());
    EXPECT_FALSE(flow.IsCompleted()) << "the start-up waits while the form is on the screen";

    ASSERT_TRUE(sdk->DismissForm());
    Frames(1);
    ASSERT_TRUE(flow.IsCompleted());
    EXPECT_TRUE(flow.Result());
}

TEST_F(ConsentFlow, ShowingWithoutALoadedFormAnswersFalse) {
    Engine::LogCapture log;
    // Initialize has not run, so there is no form. The answer must be there at once, without a
    // single frame being stepped.
    auto show = manager->ShowConsentFormAsync();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_FALSE(show.Result());
    EXPECT_TRUE(log.Contains("Consent form is not loaded.", LogLevel::Error));
    EXPECT_EQ(sdk->formShows, 0);
}

TEST_F(ConsentFlow, ResetForgetsTheSdkState) {
    sdk->statusAfterUpdate = ConsentStatus::Obtained;
    ASSERT_EQ(RunInitialize(), true);
    // Makes sure there is a status to forget; without it the check after the reset could pass
    // trivially.
    ASSERT_TRUE(manager->GetSdkConsentStatus());
    Engine::LogCapture log;
    manager->ResetConsentInfo();
    EXPECT_EQ(sdk->resets, 1);
    EXPECT_FALSE(manager->GetSdkConsentStatus());
    EXPECT_TRUE(log.Contains("Consent information has been reset.", LogLevel::Info));
}

TEST_F(ConsentFlow, AManagerGoneMidFlowEndsItQuietly) {
    sdk->statusAfterUpdate = ConsentStatus::Required;
    sdk->holdForm = true;
    auto flow = manager->Initialize();
    Frames(5);
    ASSERT_TRUE(sdk->IsFormShowing());
    // From here sdk points to a destroyed object, so the rest of the test uses only flow.
    manager.reset();  // the SDK and its form go with it
    Frames(5);
    EXPECT_FALSE(flow.IsCompleted()) << "nothing is answered for a manager that has gone";
    // The flow is still pending at this point, so the test cancels it itself.
    flow.Cancel();
}

// The hand-over reaches the ads SDK of the hub's monetisation service.
TEST_F(ConsentFlow, HandsTheDecisionToTheHubsAds) {
    ZelmoraManager& hub = ZelmoraManager::Create(GameConfig{});
    ASSERT_NE(hub.Monetization, nullptr);
    sdk->statusAfterUpdate = ConsentStatus::NotRequired;
    ASSERT_EQ(RunInitialize(), true);
    // The form without an argument finds the ads SDK through the hub, unlike the table test above,
    // which passes one in.
    manager->SetConsentToAdsSdk();
    EXPECT_EQ(hub.Monetization->Ads().Consent(), true);

    // Leaves the hub reference dangling. The log capture starts afterwards, so lines written while
    // the hub is torn down do not enter the warning count.
    ZelmoraManager::Destroy();
    Engine::LogCapture log;
    manager->SetConsentToAdsSdk();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "no hub: one line, nothing else";
}

}  // namespace
}  // namespace Zelmora::Game
