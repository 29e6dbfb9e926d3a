/*
 * Checks the sandbox store from listing its products to finishing a purchase. Initialize answers
 * in a later frame, through Initialized or InitializationFailed, so the tests run Frame before
 * they look. Purchase on a listed product opens a confirmation that stays until Confirm or Cancel,
 * and the outcome arrives through PurchaseFinished. Follow collects those outcomes in the
 * fixture's finished list, and Open brings a store to the point where it can sell.
 */
#include "engine/core/Clock.h"
#include "engine/platform/StoreSandbox.h"
#include "engine/task/TaskScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

// A sandbox store with two products, and a list of the purchases it finished.
class StoreSandboxTest : public ::testing::Test {
protected:
    // The scheduler is static state shared between tests, so work left by one could otherwise run
    // in the frames of the next.
    void SetUp() override { TaskScheduler::Reset(); }
    void TearDown() override { TaskScheduler::Reset(); }

    static StoreSandbox::Options TwoProducts() {
        StoreSandbox::Options o;
        o.products = {{"Gems_Pack_Small", "$0.99"}, {"Remove_Ads", "$2.99"}};
        return o;
    }
    static void Frame() {
        Clock::BeginFrame(1.0f / 60.0f);
        TaskScheduler::Step();
    }
    // Assigning sub replaces the earlier subscription, so a test that moves on to a second store
    // hears that one. The finished list is not emptied here; tests that reuse it clear it
    // themselves.
    void Follow(StoreSandbox& store) {
        sub = store.PurchaseFinished.Subscribe([this](std::string id, StorePurchaseResult r) { finished.push_back({id, r}); });
    }
    // A failing ASSERT_TRUE leaves just this helper, and the calling test carries on. It must
    // follow Frame, since the listing is not there when Initialize returns.
    void Open(StoreSandbox& store) {
        store.Initialize({"Gems_Pack_Small", "Remove_Ads"});
        Frame();
        ASSERT_TRUE(store.IsInitialized());
    }

    std::vector<std::pair<std::string, StorePurchaseResult>> finished;
    Subscription sub;
};

TEST_F(StoreSandboxTest, ListsTheProductsOfItsSettingsAndNamesTheAskedIdsItLacks) {
    StoreSandbox store(TwoProducts());
    std::vector<StoreProduct> listed;
    std::vector<std::string> unknown;
    auto s = store.Initialized.Subscribe([&](std::vector<StoreProduct> p, std::vector<std::string> u) {
        listed = p;
        unknown = u;
    });
    store.Initialize({"Gems_Pack_Small", "Gems_Pack_Mega", "Remove_Ads"});
    EXPECT_FALSE(store.IsInitialized()) << "the listing answers from the frame";
    Frame();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].id, "Remove_Ads");
    EXPECT_EQ(listed[1].localizedPrice, "$2.99");
    EXPECT_EQ(unknown, std::vector<std::string>{"Gems_Pack_Mega"});
}

TEST_F(StoreSandboxTest, ListingFailsWhenTheSettingsSaySo) {
    struct Case {
        bool available;
        const char* error;
        const char* expected;
    };
    // The first row turns the store off and expects the store's own message; the second leaves it
    // on and expects the configured text passed on unchanged.
    for (const Case& c : {Case{false, "", "The store is not available"}, Case{true, "Billing is unavailable", "Billing is unavailable"}}) {
        SCOPED_TRACE(c.expected);
        StoreSandbox::Options o = TwoProducts();
        o.available = c.available;
        o.initializationError = c.error;
        StoreSandbox store(o);
        std::string failure;
        bool listed = false;
        auto a = store.InitializationFailed.Subscribe([&](std::string e) { failure = e; });
        auto b = store.Initialized.Subscribe([&](std::vector<StoreProduct>, std::vector<std::string>) { listed = true; });
        EXPECT_EQ(store.IsAvailable(), c.available);
        store.Initialize({"Gems_Pack_Small"});
        Frame();
        EXPECT_FALSE(listed);
        EXPECT_FALSE(store.IsInitialized());
        EXPECT_EQ(failure, c.expected);
    }
}

TEST_F(StoreSandboxTest, APurchaseWaitsForThePlayersAnswer) {
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        finished.clear();
        StoreSandbox store(TwoProducts());
        Open(store);
        Follow(store);
        int changes = 0;
        auto s = store.ConfirmationChanged.Subscribe([&] { ++changes; });

        store.Purchase("Remove_Ads");
        ASSERT_NE(store.PendingConfirmation(), nullptr);
        EXPECT_EQ(store.PendingConfirmation()->localizedPrice, "$2.99");
        Frame();
        EXPECT_TRUE(finished.empty()) << "nothing is bought without an answer";

        EXPECT_TRUE(confirm ? store.Confirm() : store.Cancel());
        EXPECT_FALSE(store.Confirm()) << "one answer per purchase";
        EXPECT_EQ(store.PendingConfirmation(), nullptr);
        // One change when the question appeared and one when it was answered; the refused second
        // Confirm must not add a third.
        EXPECT_EQ(changes, 2);
        // No frame has run since the answer, so the result is reported from within Confirm or
        // Cancel.
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].first, "Remove_Ads");
        EXPECT_EQ(finished[0].second, confirm ? StorePurchaseResult::Completed : StorePurchaseResult::Cancelled);
    }
}

TEST_F(StoreSandboxTest, PurchasesThatCannotHappenFailOnTheirOwnId) {
    StoreSandbox before(TwoProducts());
    Follow(before);
    // This store was not initialized, so even a product in its settings fails.
    before.Purchase("Gems_Pack_Small");
    Frame();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].second, StorePurchaseResult::Failed);

    finished.clear();
    StoreSandbox store(TwoProducts());
    Open(store);
    Follow(store);
    store.Purchase("Gems_Pack_Large");  // not in the settings
    // Still gets its confirmation: the failed request before it must not take up the pending
    // place.
    store.Purchase("Gems_Pack_Small");
    store.Purchase("Remove_Ads");       // while the small pack waits for its answer
    Frame();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0], std::make_pair(std::string("Gems_Pack_Large"), StorePurchaseResult::Failed));
    EXPECT_EQ(finished[1], std::make_pair(std::string("Remove_Ads"), StorePurchaseResult::Failed));
    // The refused Remove_Ads must leave the question already open as it was.
    ASSERT_NE(store.PendingConfirmation(), nullptr);
    EXPECT_EQ(store.PendingConfirmation()->id, "Gems_Pack_Small");
}

}  // namespace
