// The monetisation service on the desktop sandboxes, in the headless application: the ad overlay
// and the purchase window are real screens, tapped by path as a player would tap them.
#include "engine/app/HeadlessDriver.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AdsSandboxSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Ads/MonetizationSettings.h"
#include "framework/Scripts/Ads/SandboxAdOverlay.h"
#include "framework/Scripts/Ads/SandboxPurchaseWindow.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace Zelmora::Game {
namespace {

using Engine::GameObject;
using Engine::HeadlessDriver;

// These paths lead from the window's root object down to a button, and the tests use them twice:
// to tap the button, and through Shown as the sign that the window is open at all.
constexpr const char* kClose = "SandboxAd/Panel/CloseButton";
constexpr const char* kBuy = "SandboxPurchase/Panel/BuyButton";
constexpr const char* kCancel = "SandboxPurchase/Panel/CancelButton";

// The game's settings file, with the sandbox's countdown shortened to one second.
class SandboxFlow : public ::testing::Test {
protected:
    // Brings up the application, preferences, managers and event system in turn, and only then the
    // monetisation manager that runs on top of them. An ASSERT here ends SetUp at once, and gtest
    // then skips the test body but still calls TearDown.
    void SetUp() override {
        driver = std::make_unique<HeadlessDriver>(true, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver->ok());
        ASSERT_TRUE(Engine::Application::BuildArt());
        // The preferences live in this test's own temporary folder, so a purchase or setting
        // stored by one test is not found by the next.
        ASSERT_TRUE(Engine::LocalPreferences::Open(folder / "preferences.db"));
        // The claim state is static and outlives the manager, so it is cleared by hand; otherwise
        // a claim left open by an earlier test would still be open here.
        MonetizationManager::claimFlag = {};
        MonetizationManager::SetClaimingReward(false);
        ZelmoraManager::Create(GameConfig{});
        Engine::EventSystem::Create();
        auto settings = MonetizationSettings::Load(MonetizationSettings::DefaultFile());
        // The other values stay as the settings file has them. One second is short enough to wait
        // for and still long enough to close an ad before its end.
        settings.ads.countdownSeconds = 1.0f;
        settings.ads.loadSeconds = 0.1f;
        manager = std::make_unique<MonetizationManager>(settings);
        // Notes each paid placement in order, so a test can tell no payment, one payment and a
        // double payment apart.
        completed = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { paid.push_back(p); });

        auto init = manager->Initialize();
        // Initialisation and the first ad load both need frames to make progress, so the driver
        // runs until both are done. Waiting for the ad as well lets a test show one straight away.
        ASSERT_TRUE(driver->RunUntil([&] { return init.IsCompleted() && manager->IsAdReady(); }, 120));
        ASSERT_TRUE(init.Result());
    }
    // Takes things down in the reverse of their dependence. The monetisation manager goes first,
    // one frame then runs while the scene, the preferences and the other manager still exist, and
    // the driver goes last.
    void TearDown() override {
        manager.reset();
        driver->RunFrames(1);
        ZelmoraManager::Destroy();
        Engine::LocalPreferences::Close();
        driver.reset();
    }

    bool Shown(const char* path) const { return driver->Find(path) != nullptr; }
    // Gives an empty text when the overlay is not open, so a check on the label fails with a
    // readable message instead of dereferencing null.
    std::string Countdown() const {
        GameObject* label = driver->Find("SandboxAd/Panel/Countdown");
        return label ? label->GetComponent<Engine::UIText>()->text() : "";
    }

    Engine::Testing::TempFolder folder;
    std::unique_ptr<HeadlessDriver> driver;
    std::unique_ptr<MonetizationManager> manager;
    std::vector<PlacementType> paid;
    // Declared after paid, which its handler writes to. Members are destroyed in reverse order, so
    // the subscription goes before the vector does.
    Engine::Subscription completed;
};

// Shows the rewarded ad twice: once closed before the countdown ends, which must pay nothing, and
// once watched through, which must pay exactly one FreeCoins.
TEST_F(SandboxFlow, ClosingTheOverlayEarlyEarnsNothingWatchingToTheEndEarnsOnce) {
    manager->ShowRewardAd("FreeCoins");
    driver->RunFrames(2);
    ASSERT_TRUE(Shown(kClose));
    EXPECT_NE(Countdown().find("closing now earns nothing"), std::string::npos) << Countdown();
    EXPECT_TRUE(driver->Screenshot(std::filesystem::path(SQUIRMIX_BIN_DIR).parent_path() / "sandbox-ad.png"));
    EXPECT_TRUE(driver->Tap(kClose));
    driver->RunFrames(2);
    EXPECT_FALSE(Shown(kClose));
    EXPECT_TRUE(paid.empty());
    // An early close must also lower the claiming flag, not just withhold the reward.
    EXPECT_FALSE(MonetizationManager::IsClaimingReward());

    // The early close used the video up; the next is loaded in the background.
    ASSERT_TRUE(driver->RunUntil([&] { return manager->IsAdReady(); }, 60));
    manager->ShowRewardAd("FreeCoins");
    driver->RunFrames(2);
    manager->ShowRewardAd("FreeCoins");  // the player taps the shop's button again under the ad
    // The countdown lasts 1.0 second, so 1.2 seconds carries it past the end while leaving the
    // overlay open.
    driver->RunSeconds(1.2f);
    EXPECT_EQ(Countdown(), "Reward earned");
    // The payment arrives while the overlay is still up. The same check after the close shows that
    // closing adds no second payment, nor does the extra request made under the ad.
    EXPECT_EQ(paid, std::vector<PlacementType>{PlacementType::FreeCoins}) << "paid once the countdown ran out";
    EXPECT_TRUE(driver->Tap(kClose));
    driver->RunFrames(2);
    EXPECT_EQ(paid, std::vector<PlacementType>{PlacementType::FreeCoins});
    EXPECT_FALSE(Shown(kClose));
}

TEST_F(SandboxFlow, TheOverlayTakesTapsAwayFromTheScreenBeneath) {
    // Puts the game timer one second beyond the required delay between ads, so the interstitial is
    // due and the request is not turned down as too early.
    manager->gameTimer = manager->delayAds + 1.0f;
    manager->ShowInterstitialAd();
    driver->RunFrames(2);
    ASSERT_TRUE(Shown(kClose));
    // Only the sandbox class can tell which ad is on screen, so the cast also proves that the
    // manager picked the sandbox on this platform.
    auto* sdk = dynamic_cast<Engine::AdsSandboxSdk*>(&manager->Ads());
    ASSERT_NE(sdk, nullptr);
    ASSERT_NE(sdk->Showing(), nullptr);
    EXPECT_EQ(sdk->Showing()->format, Engine::AdFormat::Interstitial);
    // A tap at the corner lands on the dim, not on whatever the scene has there.
    GameObject* hit = Engine::EventSystem::current->TapAt({5.0f, 5.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, "Dim");
    EXPECT_TRUE(driver->Tap(kClose));
    driver->RunFrames(2);
    EXPECT_EQ(sdk->Showing(), nullptr);
    // An interstitial closes without a reward, so the subscription must have recorded nothing.
    EXPECT_TRUE(paid.empty());
}

// Follows one product through both answers: Cancel closes the window and grants nothing, Buy
// closes it and runs the grant callback once.
TEST_F(SandboxFlow, PricesComeFromTheSettingsAndAPurchaseWaitsForBuyOrCancel) {
    EXPECT_EQ(manager->GetProductPrice(ProductType::Gems_Pack_Small), "$0.99");
    EXPECT_EQ(manager->GetProductPrice(ProductType::Remove_Ads), "$2.99");

    int granted = 0;
    manager->BuyProduct(ProductType::Remove_Ads, [&] { ++granted; });
    driver->RunFrames(2);
    ASSERT_TRUE(Shown(kCancel));
    EXPECT_TRUE(driver->Screenshot(std::filesystem::path(SQUIRMIX_BIN_DIR).parent_path() / "sandbox-purchase.png"));
    EXPECT_TRUE(driver->Tap(kCancel));
    driver->RunFrames(2);
    EXPECT_FALSE(Shown(kCancel));
    EXPECT_EQ(granted, 0);

    // Three requests arrive before a single frame has run. One tap on Buy must then grant once,
    // not three times, and leave no further window waiting behind the first.
    for (int tap = 0; tap < 3; ++tap) manager->BuyProduct(ProductType::Remove_Ads, [&] { ++granted; });
    driver->RunFrames(2);
    EXPECT_TRUE(driver->Tap(kBuy));
    driver->RunFrames(2);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(Shown(kBuy));
    EXPECT_FALSE(MonetizationManager::IsClaimingReward());
}

// Checks the shape of the deployed values rather than the values themselves, so a failure points
// to a malformed entry without the test holding a copy of it.
TEST(MonetizationSettingsFile, HoldsTheDeploymentValuesInTheirForms) {
    const auto s = MonetizationSettings::Load(MonetizationSettings::DefaultFile());
    EXPECT_TRUE(std::regex_match(s.appKey, std::regex("[0-9a-f]{9}")));
    EXPECT_TRUE(std::regex_match(s.interstitialAdUnitId, std::regex("[0-9a-z]{16}")));
    EXPECT_TRUE(std::regex_match(s.bannerAdUnitId, std::regex("[0-9a-z]{16}")));
    std::vector<std::string> ids;
    for (const auto& p : s.store.products) {
        ids.push_back(p.id);
        EXPECT_FALSE(p.localizedPrice.empty()) << p.id;
    }
    // Comparing whole vectors checks the order as well as the names, and fails on an extra or
    // repeated product.
    EXPECT_EQ(ids, (std::vector<std::string>{"Gems_Pack_Small", "Gems_Pack_Medium", "Gems_Pack_Large", "Gems_Pack_Mega",
                                             "Remove_Ads"}));
}

TEST(MonetizationSettingsFile, ABrokenFileLeavesValuesEmptyAndNamesOnlyTheKeys) {
    Engine::Testing::TempFolder folder;
    {
        // The inner scope closes the stream, so the text has been written out before Load opens
        // the file.
        std::ofstream out(folder / "settings.json");
        out << R"({"ads": {"appKey": 12345, "bannerAdUnitId": "secretbanner0001"},
                  "store": {"available": false, "products": [{"price": "$1"}, {"id": "Remove_Ads"}]}})";
    }
    Engine::LogCapture log;
    const auto s = MonetizationSettings::Load(folder / "settings.json");
    EXPECT_EQ(s.appKey, "");
    EXPECT_EQ(s.bannerAdUnitId, "secretbanner0001");
    EXPECT_FALSE(s.store.available);
    // The entry without an id is dropped, since nothing could refer to it. Remove_Ads has an id
    // but no price, so it stays with an empty price.
    ASSERT_EQ(s.store.products.size(), 1u);
    EXPECT_EQ(s.store.products[0].localizedPrice, "");
    EXPECT_TRUE(log.Contains("ads.appKey has the wrong type"));
    EXPECT_TRUE(log.Contains("ads.interstitialAdUnitId is missing"));
    EXPECT_TRUE(log.Contains("store.products[0] has no id"));
    // The log may name a key but must not repeat its value, whether that value was rejected, like
    // the number, or accepted, like the banner id.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("12345"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("secretbanner0001"), std::string::npos) << line.text;
    }

    Engine::LogCapture missing;
    const auto none = MonetizationSettings::Load(folder / "absent.json");
    EXPECT_EQ(none.appKey, "");
    EXPECT_TRUE(none.store.products.empty());
    EXPECT_TRUE(missing.Contains("cannot open"));
}

}  // namespace
}  // namespace Zelmora::Game
