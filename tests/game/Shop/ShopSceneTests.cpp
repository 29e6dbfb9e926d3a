// The shop as a player meets it: the top bar's buttons open it on their section and move it when
// it is open; coin packs and boosters charge their gem price once, whatever the taps, and only
// while the gems are there at the moment of confirming; a window that cannot open leaves the shop
// usable; the free booster names what it gave in the player's language.
#include "ShopWorld.h"

#include "engine/ui/Button.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/AssetReference.h"
#include "game/Scripts/Cells/Panels/BoosterSlot.h"
#include "game/Scripts/Cells/Panels/CoinPackSlot.h"

namespace Zelmora::Game {
namespace {

// The number is the pack's index in gameConfig.coinPacks as well, so a purchase through this slot
// is checked against coinPacks[1].
const std::string kCoinPack1 = "CoinPackSlot 1";

// BuyMoreCoins gets six frames because the scene has to load, the same number OpenShop allows.
// BuyMoreKeys gets three, as the shop already stands.
TEST_F(ShopWorld, TheTopBarOpensTheShopOnItsSectionAndMovesItWhenOpen) {
    hub->topBar->BuyMoreCoins();
    driver->RunFrames(6);
    EXPECT_EQ(ShopScene::SelectedSection, static_cast<int>(ShopSectionType::Coins));
    EXPECT_TRUE(Shown("ShopCanvas/Screen/Navigation/CoinsButton/Focus"));
    EXPECT_TRUE(Shown(SlotPath(2, kCoinPack1)));

    // Already in the shop: no reload, the list moves.
    hub->topBar->BuyMoreKeys();
    driver->RunFrames(3);
    EXPECT_EQ(ShopScene::SelectedSection, static_cast<int>(ShopSectionType::Offers));
    EXPECT_TRUE(Shown("ShopCanvas/Screen/Navigation/OffersButton/Focus"));
    // Keys have no section of their own here: the paid key sits in section 0, so asking for more
    // keys must select Offers.
    EXPECT_TRUE(Shown(SlotPath(0, "PaidKey")));

    ASSERT_TRUE(Tap("ShopCanvas/Screen/BackButton"));
    driver->RunFrames(6);
    // SelectedSection is static and outlives the scene, so leaving has to put it back to 0.
    EXPECT_EQ(ShopScene::SelectedSection, 0);
    EXPECT_FALSE(driver->Find("ShopCanvas"));
}

struct PackCase {
    const char* name;
    // Use 0 when bought is true and 1 when it is false: the test expects a balance of exactly 0
    // after buying and of the price minus 1 after a refusal.
    int gemsShort;  // gems below the pack's price
    bool bought;
};

class CoinPackPurchase : public ShopWorld, public ::testing::WithParamInterface<PackCase> {};

TEST_P(CoinPackPurchase, ExactlyThePriceBuysItAndOneGemShortOpensTheWindowTakingNothing) {
    const PackCase& c = GetParam();
    const CoinPackConfig& pack = hub->gameConfig.coinPacks[1];
    // Set before the shop opens. With gemsShort 0 the balance equals the price, with 1 it is a
    // single gem below.
    hub->Data->zelmorasPremium = pack.priceValue - c.gemsShort;
    const int coins = hub->Data->zelmorasBasic;
    OpenShop(ShopSectionType::Coins);

    ASSERT_TRUE(Tap(SlotPath(2, kCoinPack1) + "/Content/BuyButton"));
    if (c.bought) {
        ASSERT_TRUE(WindowAppears("GlobalConfirmationModal"));
        DoubleTap("GlobalConfirmationModal", "ConfirmButton");
        EXPECT_EQ(hub->Data->zelmorasPremium, 0);
        // One pack's amount and no more shows that the second tap on confirm added no coins.
        EXPECT_EQ(hub->Data->zelmorasBasic, coins + pack.amount);
    } else {
        EXPECT_TRUE(WindowAppears("NotEnoughCurrenciesModal"));
        // Looked up only after the other window has appeared, so a confirmation opened alongside
        // it would be noticed.
        EXPECT_FALSE(driver->Find("ModalCanvas/GlobalConfirmationModal"));
        EXPECT_EQ(hub->Data->zelmorasPremium, pack.priceValue - 1);
        EXPECT_EQ(hub->Data->zelmorasBasic, coins);
    }
    EXPECT_FALSE(hub->Content->IsClaimingReward);
}

INSTANTIATE_TEST_SUITE_P(Gems, CoinPackPurchase,
                         ::testing::Values(PackCase{"ExactlyThePrice", 0, true}, PackCase{"OneGemShort", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 0 is the free booster, so stock runs one behind the slots: "BoosterSlot 1" costs
// boosterPrices[1] but adds to boosters[0].
TEST_F(ShopWorld, ABoosterIsChargedOnceForADoubleTapOnBuyAndOnConfirm) {
    hub->Data->zelmorasPremium = 25;
    const int price = hub->gameConfig.boosterPrices[1];
    OpenShop(ShopSectionType::Boosters);
    const std::string buy = SlotPath(1, "BoosterSlot 1") + "/Content/BuyButton";

    ASSERT_TRUE(Tap(buy));
    // The result is ignored because this tap may be refused; what counts is that only one window
    // comes of it.
    Tap(buy);  // the window is still loading
    ASSERT_TRUE(WindowAppears("BoosterConfirmationModal"));
    // Gives a second window, if one was requested, time to arrive before the children are counted;
    // it would make three.
    driver->RunFrames(2);
    EXPECT_EQ(driver->Find("ModalCanvas")->transform().childCount(), 2) << "the dimmer and one window";
    DoubleTap("BoosterConfirmationModal", "ConfirmButton");

    EXPECT_EQ(hub->Data->zelmorasPremium, 25 - price);
    EXPECT_EQ(hub->Data->boosters[0].ownedTotal, 1);
    EXPECT_EQ(Text(SlotPath(1, "BoosterSlot 1") + "/Content/Caption"), "Owned 1");
    EXPECT_FALSE(hub->Content->IsClaimingReward);
}

TEST_F(ShopWorld, GemsSpentWhileTheConfirmationIsOpenBuyNothing) {
    hub->Data->zelmorasPremium = 25;
    OpenShop(ShopSectionType::Boosters);
    ASSERT_TRUE(Tap(SlotPath(1, "BoosterSlot 2") + "/Content/BuyButton"));
    ASSERT_TRUE(WindowAppears("BoosterConfirmationModal"));
    // The window opened with 25 gems and 5 remain, so confirming must look at the balance again.
    // Slot 2 stocks boosters[1], which has to stay at 0.
    hub->RemoveZelmorasPremium(20);  // spent elsewhere meanwhile
    DoubleTap("BoosterConfirmationModal", "ConfirmButton");
    EXPECT_EQ(hub->Data->zelmorasPremium, 5);
    EXPECT_EQ(hub->Data->boosters[1].ownedTotal, 0);
}

TEST_F(ShopWorld, AConfirmationThatCannotOpenLeavesTheShopUsable) {
    hub->Data->zelmorasPremium = 25;
    // Replaced before the tap that asks for the window. The hub is built anew for each test, so
    // the bad reference does not carry over.
    hub->Content->boosterConfirmationModalReference = AssetReference{"NoSuchWindow"};
    OpenShop(ShopSectionType::Boosters);
    ASSERT_TRUE(Tap(SlotPath(1, "BoosterSlot 1") + "/Content/BuyButton"));
    // With no window to wait for, a fixed number of frames lets the failed opening run its course.
    driver->RunFrames(5);
    EXPECT_FALSE(hub->Content->IsClaimingReward);
    EXPECT_FALSE(hub->Content->IsModalOpened);
    EXPECT_EQ(hub->Data->zelmorasPremium, 25);
}

TEST_F(ShopWorld, PriceLabelsFollowTheGemsAndTheFreeSlotReadsFreeInTheTablesLanguage) {
    hub->Data->zelmorasPremium = 0;
    ASSERT_TRUE(LocalizationManager::SelectLocale(4));  // Slovak
    OpenShop(ShopSectionType::Boosters);
    const std::string price = SlotPath(1, "BoosterSlot 1") + "/Content/BuyButton/Label";
    EXPECT_EQ(driver->Find(price)->GetComponent<Engine::UIText>()->color, hub->gameConfig.insufficientFundsColor);
    hub->AddZelmorasPremium(100);
    // The label has one frame to change colour after the gems arrive, without the shop being
    // reopened.
    driver->RunFrames(1);
    EXPECT_EQ(driver->Find(price)->GetComponent<Engine::UIText>()->color, Engine::Color::White());
    EXPECT_EQ(Text(SlotPath(1, "BoosterSlot 0") + "/Content/BuyButton/Label"),
              "<b><sprite=0> " + LocalizationManager::GetUIText("Free") + "</b>");
    // Without this, a missing translation that came back as the key itself would still satisfy the
    // label check above.
    EXPECT_NE(LocalizationManager::GetUIText("Free"), "Free");
    // The locale is set through a static call and TearDown does not restore it, so later tests
    // would otherwise run in Slovak.
    LocalizationManager::SelectLocale(0);
}

TEST_F(ShopWorld, TheFreeBoosterGivesTheDrawnBoosterNamedInThePlayersLanguageOncePerDay) {
    OpenShop(ShopSectionType::Boosters);
    auto* slot = driver->Find(SlotPath(1, "BoosterSlot 0"))->GetComponent<BoosterSlot>();
    ASSERT_TRUE(slot);
    // Raising the event directly takes the place of a watched video, so no ad has to run.
    MonetizationManager::RewardVideoCompleted.Invoke(PlacementType::FreeBooster);
    ASSERT_TRUE(WindowAppears("RewardConfirmModal"));
    // The draw is not fixed, so every later expectation follows from it: type 0, for example,
    // means boosters[0] and the caption of "BoosterSlot 1".
    const auto drawn = static_cast<BoosterType>(slot->generatedBooster);
    EXPECT_EQ(Text("ModalCanvas/RewardConfirmModal/Body/RewardNameText"), LocalizationManager::GetUIText(ToString(drawn)));
    DoubleTap("RewardConfirmModal", "ClaimButton");
    EXPECT_EQ(hub->Data->boosters[static_cast<size_t>(drawn)].ownedTotal, 1);
    // Still 1 after the double tap on claim, so one video counts once.
    EXPECT_EQ(hub->Data->freeBoosterAds, 1);
    EXPECT_TRUE(Shown(SlotPath(1, "BoosterSlot 0") + "/Content/TimerLabel"));
    EXPECT_FALSE(Shown(SlotPath(1, "BoosterSlot 0") + "/Content/BuyButton"));
    // The stock label of the booster given follows at once.
    EXPECT_EQ(Text(SlotPath(1, "BoosterSlot " + std::to_string(static_cast<int>(drawn) + 1)) + "/Content/Caption"),
              "Owned 1");
}

}  // namespace
}  // namespace Zelmora::Game
