// The desktop consent stand-in: the three behaviours the settings choose, the form and the
// framework strings its answer leaves in the local preferences, and an answer that lasts into
// the next start.
#include "GameServicesFrames.h"
#include "TempFolder.h"

#include "engine/core/LocalPreferences.h"
#include "engine/platform/ConsentDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Zelmora::Engine {
namespace {

using Testing::Await;
using Testing::Frame;
using Testing::TempFolder;

class ConsentDesktopTest : public Testing::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // A fatal failure here skips the test body, so no test runs on preferences that did not
        // open; TearDown still runs.
        ASSERT_TRUE(LocalPreferences::Open(folder / "preferences.db"));
    }
    void TearDown() override {
        // Members are destroyed after TearDown, so the database is closed before its folder goes
        // away.
        LocalPreferences::Close();
        FrameTest::TearDown();
    }

    // An empty formLoadError lets the form load; any other text is what LoadForm answers with
    // instead of a form.
    static ConsentDesktop::Options Behaving(ConsentDesktop::Behaviour behaviour, std::string formLoadError = "") {
        return {behaviour, std::move(formLoadError)};
    }

    // A required-consent stand-in, updated, with its form loaded and on the screen.
    static std::shared_ptr<ConsentForm> LoadedForm(ConsentDesktop& sdk) {
        // The update has to finish first, because LoadForm answers with an error before it. The
        // returned form has not been shown yet: callers check it for null and call Show
        // themselves.
        EXPECT_EQ(Await(sdk.RequestConsentInfoUpdate({})), "");
        ConsentFormLoad load = Await(sdk.LoadForm());
        EXPECT_EQ(load.error, "");
        return load.form;
    }

    TempFolder folder;
};

TEST_F(ConsentDesktopTest, EachBehaviourAnswersTheUpdateAsTheSettingsSay) {
    struct Case {
        ConsentDesktop::Behaviour behaviour;
        std::string error;
        ConsentStatus status;
        // An empty value means the key must be absent, which is different from a stored 0.
        std::optional<int> gdprApplies;
    };
    const Case cases[] = {
        {ConsentDesktop::Behaviour::NotRequired, "", ConsentStatus::NotRequired, 0},
        {ConsentDesktop::Behaviour::Required, "", ConsentStatus::Required, std::nullopt},
        {ConsentDesktop::Behaviour::Failing, ConsentDesktop::kUnreachableError, ConsentStatus::Unknown, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        // The cases share one database. Without this the 0 stored by NotRequired would still be
        // there when Required expects no key at all.
        LocalPreferences::DeleteAll();
        ConsentDesktop sdk(Behaving(c.behaviour));
        auto update = sdk.RequestConsentInfoUpdate({});
        EXPECT_FALSE(update.IsCompleted()) << "the answer comes from the frame";
        EXPECT_EQ(Await(std::move(update)), c.error);
        EXPECT_EQ(sdk.Status(), c.status);
        EXPECT_EQ(LocalPreferences::HasKey(ConsentSdk::kGdprAppliesKey), c.gdprApplies.has_value());
        if (c.gdprApplies) {
            // The fallback of -1 is neither 0 nor 1, so a missing value cannot pass for a real
            // one.
            EXPECT_EQ(LocalPreferences::GetInt(ConsentSdk::kGdprAppliesKey, -1), *c.gdprApplies);
        }
        EXPECT_FALSE(LocalPreferences::HasKey(ConsentSdk::kAdditionalConsentKey)) << "nobody has answered yet";
    }
}

TEST_F(ConsentDesktopTest, AnAnswerOnTheFormWritesTheFrameworkStrings) {
    struct Case {
        bool consent;
        const char* additionalConsent;
        const char* purposes;
    };
    // The expected strings differ in where 2878 stands: ahead of "dv." after consent, behind it
    // after a refusal.
    for (const Case& c : {Case{true, "2~2878~dv.", ConsentDesktop::kPurposesConsented},
                          Case{false, "2~~dv.2878", ConsentDesktop::kPurposesRefused}}) {
        SCOPED_TRACE(c.consent);
        LocalPreferences::DeleteAll();
        ConsentDesktop sdk(Behaving(ConsentDesktop::Behaviour::Required));
        int changes = 0;
        // The callback holds changes by reference. Locals are destroyed in reverse order, so the
        // subscription ends before both the counter and the sdk.
        Subscription watch = sdk.FormChanged.Subscribe([&] { ++changes; });
        std::shared_ptr<ConsentForm> form = LoadedForm(sdk);
        ASSERT_TRUE(form);

        // Show takes effect inside the call: the form is up and FormChanged has fired once before
        // any frame has run.
        auto showing = form->Show();
        EXPECT_TRUE(sdk.IsFormShowing());
        EXPECT_EQ(changes, 1);
        // Passing frames alone must not end the showing; it takes an AnswerForm.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_FALSE(showing.IsCompleted()) << "the form waits for the player";

        // The answer does its work at once: the strings, the status and the second FormChanged are
        // in place when the call returns. Just the showing's task is left for a later frame.
        ASSERT_TRUE(sdk.AnswerForm(c.consent));
        EXPECT_FALSE(sdk.IsFormShowing());
        EXPECT_EQ(changes, 2);
        EXPECT_FALSE(showing.IsCompleted()) << "the showing ends from the frame, not inside the tap";
        EXPECT_EQ(LocalPreferences::GetString(ConsentSdk::kAdditionalConsentKey), c.additionalConsent);
        EXPECT_EQ(LocalPreferences::GetString(ConsentSdk::kPurposeConsentsKey), c.purposes);
        // An answer stores 1 whether the player consented or refused; before it, the Required
        // update had left this key unset.
        EXPECT_EQ(LocalPreferences::GetInt(ConsentSdk::kGdprAppliesKey, -1), 1);
        // Obtained says that the player has answered, not that they agreed, so a refusal ends here
        // too.
        EXPECT_EQ(sdk.Status(), ConsentStatus::Obtained);
        EXPECT_EQ(Await(std::move(showing)), "");
        EXPECT_FALSE(sdk.AnswerForm(c.consent)) << "no form is on the screen any more";
    }
}

TEST_F(ConsentDesktopTest, AnAnswerStandsAtTheNextStartUntilReset) {
    {
        ConsentDesktop first(Behaving(ConsentDesktop::Behaviour::Required));
        std::shared_ptr<ConsentForm> form = LoadedForm(first);
        ASSERT_TRUE(form);
        auto showing = form->Show();
        // A refusal is used because it must last just as consent does, and not be asked for again
        // at the next start.
        first.AnswerForm(false);
        Await(std::move(showing));
    }
    LocalPreferences::Close();
    ASSERT_TRUE(LocalPreferences::Open(folder / "preferences.db"));

    ConsentDesktop next(Behaving(ConsentDesktop::Behaviour::Required));
    EXPECT_EQ(Await(next.RequestConsentInfoUpdate({})), "");
    // No form is loaded this time: the update alone finds the saved answer and reports Obtained.
    EXPECT_EQ(next.Status(), ConsentStatus::Obtained);

    // Reset clears the saved strings and drops the status to Unknown at once. Required comes back
    // only through another update.
    next.Reset();
    EXPECT_EQ(next.Status(), ConsentStatus::Unknown);
    EXPECT_FALSE(LocalPreferences::HasKey(ConsentSdk::kAdditionalConsentKey));
    EXPECT_FALSE(LocalPreferences::HasKey(ConsentSdk::kPurposeConsentsKey));
    EXPECT_EQ(Await(next.RequestConsentInfoUpdate({})), "");
    EXPECT_EQ(next.Status(), ConsentStatus::Required) << "the form is asked for again";
}

TEST_F(ConsentDesktopTest, FormsThatCannotLoadOrShow) {
    ConsentDesktop broken(Behaving(ConsentDesktop::Behaviour::Required, "no form today"));
    Await(broken.RequestConsentInfoUpdate({}));
    ConsentFormLoad load = Await(broken.LoadForm());
    EXPECT_EQ(load.error, "no form today");
    EXPECT_FALSE(load.form);

    ConsentDesktop early(Behaving(ConsentDesktop::Behaviour::Required));
    EXPECT_NE(Await(early.LoadForm()).error, "") << "a form before the information update";

    ConsentDesktop sdk(Behaving(ConsentDesktop::Behaviour::Required));
    std::shared_ptr<ConsentForm> form = LoadedForm(sdk);
    // Both forms are loaded before either is shown, so the refusal below comes from the first form
    // being on the screen and not from a failed load.
    std::shared_ptr<ConsentForm> second = Await(sdk.LoadForm()).form;
    ASSERT_TRUE(form && second);
    auto showing = form->Show();
    EXPECT_NE(Await(second->Show()), "") << "one form on the screen at a time";
    // The refused second showing must leave the first intact: it still takes the answer and ends
    // without an error.
    sdk.AnswerForm(true);
    EXPECT_EQ(Await(std::move(showing)), "");
    EXPECT_NE(Await(form->Show()), "") << "a form serves one showing";
}

TEST_F(ConsentDesktopTest, AFormThatOutlivesItsSdkAnswersWithAReason) {
    // Declared outside the block so that the form is still held after its sdk is destroyed. Show
    // must then answer with an error and not reach for the sdk.
    std::shared_ptr<ConsentForm> form;
    {
        ConsentDesktop sdk(Behaving(ConsentDesktop::Behaviour::Required));
        form = LoadedForm(sdk);
    }
    ASSERT_TRUE(form);
    EXPECT_NE(Await(form->Show()), "");
}

TEST(ConsentDesktopBehaviour, ParsesTheSettingsNames) {
    EXPECT_EQ(ConsentDesktop::ParseBehaviour("notRequired"), ConsentDesktop::Behaviour::NotRequired);
    EXPECT_EQ(ConsentDesktop::ParseBehaviour("required"), ConsentDesktop::Behaviour::Required);
    EXPECT_EQ(ConsentDesktop::ParseBehaviour("failing"), ConsentDesktop::Behaviour::Failing);
    // Names match by exact case, and an unknown or empty name gives no value, so the caller has to
    // decide what to fall back on.
    EXPECT_EQ(ConsentDesktop::ParseBehaviour("Required"), std::nullopt);
    EXPECT_EQ(ConsentDesktop::ParseBehaviour(""), std::nullopt);
}

}  // namespace
}  // namespace Zelmora::Engine
