// The skins and customise screens as a player meets them: each special worm says how it is won
// and its button opens that route (the login calendar on today's day, the royal worm's window),
// never a purchase. Pictures of both screens with locked, owned, selected and special cells and
// of their windows go to the screenshots folder.
#include "ShopWorld.h"

#include "engine/ui/RectTransform.h"
#include "framework/Scripts/LocalizationManager.h"
#include "engine/ui/RecycledList.h"
#include "game/Scripts/Managers/SkinsScene.h"

namespace Zelmora::Game {
namespace {

// Drives the skins and customise screens through object paths: a test sets up the profile in
// hub->Data, loads a scene, brings a worm's cell into view with Preview, taps, then checks labels,
// balances and the window that opens. Profile changes come before the Load that should show them.
// SpecialWorm runs one test body for each route, while CollectionPictures walks through one long
// session and saves a screenshot at each stop.
const std::string kSkins = "SkinsCanvas/Screen/";
const std::string kCustomize = "CustomizeCanvas/Screen/";

class Collection : public ShopWorld {
protected:
    void SetUp() override {
        ShopWorld::SetUp();
        NewPlayer();
    }
    void NewPlayer() {
        hub->Data->InitializeBaseData();
        hub->topBar->UpdateTexts();
    }
    // The position found here is also the number in the cell's name. An unknown id gives -1, and
    // Preview then fails on a cell that does not exist.
    int WormIndex(std::string_view id) {
        const auto& worms = hub->gameConfig.allWorms;
        for (size_t i = 0; i < worms.size(); ++i)
            if (worms[i].pseudoID == id) return static_cast<int>(i);
        return -1;
    }
    void Preview(int worm) {
        // A failed ASSERT in this helper ends only the helper; the calling test carries on with
        // its next line.
        ASSERT_TRUE(SkinsScene::Ref);
        // Scrolled to, as a player's swipe would, and tapped.
        SkinsScene::Ref->scroller->JumpToDataIndex(worm, 0.5f, 0.5f, false);
        // The list gets two frames to place its cells after the jump, before the cell is looked up
        // by path. The two frames after the tap let the screen react before a test reads it.
        driver->RunFrames(2);
        ASSERT_TRUE(Tap(kSkins + "Skins/Viewport/Content/SkinCell " + std::to_string(worm)));
        driver->RunFrames(2);
    }
};

// worm is an index into allWorms, routeKey a key of the UI texts, and window the modal's object
// name.
struct RouteCase {
    const char* name;
    int worm;
    const char* routeKey;
    const char* window;
};

class SpecialWorm : public Collection, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(SpecialWorm, SaysHowItIsWonAndItsButtonOpensThatRouteWithoutCharging) {
    const RouteCase& c = GetParam();
    // With plenty of both currencies a purchase would not be stopped by its price, and would show
    // as a balance other than 100000.
    hub->Data->zelmorasBasic = hub->Data->zelmorasPremium = 100000;
    hub->Data->currentDay = 3;
    Load(SceneType::ZE_Skins);
    Preview(c.worm);
    EXPECT_EQ(Text(kSkins + "BuySkinButton/Label"), "<b>" + LocalizationManager::GetUIText(c.routeKey) + "</b>");
    // The button's label must match whole, bold tags included, while the card's price only has to
    // contain the route's text.
    EXPECT_NE(Text(kSkins + "Skins/Viewport/Content/SkinCell " + std::to_string(c.worm) + "/Card/Price").find(
                  LocalizationManager::GetUIText(c.routeKey)),
              std::string::npos);

    ASSERT_TRUE(Tap(kSkins + "BuySkinButton"));
    // The result is ignored because the window from the first tap may already cover the button.
    Tap(kSkins + "BuySkinButton");
    ASSERT_TRUE(WindowAppears(c.window));
    EXPECT_EQ(hub->Data->zelmorasBasic, 100000);
    EXPECT_EQ(hub->Data->zelmorasPremium, 100000);
    EXPECT_FALSE(hub->IsWormUnlocked(hub->gameConfig.allWorms[static_cast<size_t>(c.worm)].pseudoID));
    EXPECT_FALSE(driver->Find("ModalCanvas/SkinConfirmationModal"));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SpecialWorm,
    ::testing::Values(RouteCase{"Achievements", GameConfig::kAchievementsWormIndex, "Achievements", "RoyalWormModal"},
                      RouteCase{"DailyLogin", 15, "DailyLogin", "DailyLoginModal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Collection, TheLoginWormOpensTheCalendarOnTodaysDay) {
    hub->Data->currentDay = 3;
    Load(SceneType::ZE_Skins);
    Preview(WormIndex(GameConfig::kLoginWormID));
    ASSERT_TRUE(Tap(kSkins + "BuySkinButton"));
    ASSERT_TRUE(WindowAppears("DailyLoginModal"));
    const auto at = [&](const std::string& name) {
        return driver->Find("ModalCanvas/DailyLoginModal/Body/" + name)->GetComponent<Engine::RectTransform>()->anchoredPosition();
    };
    // currentDay counts from 0, so 3 is the fourth day and the marker must share the position of
    // Day4.
    EXPECT_EQ(at("Focus"), at("Day4")) << "the marker sits on today's card";
}

// --- pictures ------------------------------------------------------------------------------------

class CollectionPictures : public Collection {
protected:
    void SetUp() override {
        // Open(true) takes the place of ShopWorld::SetUp here, so Collection::SetUp must not be
        // called as well. NewPlayer comes second because it uses the hub.
        Open(true);
        NewPlayer();
    }
    // Closes a window with its cross and waits until the dimmer behind it has gone too.
    void Close(const std::string& window) {
        ASSERT_TRUE(Tap("ModalCanvas/" + window + "/Body/CloseButton"));
        ASSERT_TRUE(WindowGoes(window));
        // Waiting for the dimmer matters because the next step usually taps something on the
        // screen behind it.
        ASSERT_TRUE(driver->RunUntil([&] { return !Shown("ModalCanvas/Dimmed"); }, 60));
    }
    void Picture(const char* name) {
        driver->RunSeconds(0.5f);
        EXPECT_TRUE(driver->Screenshot(Testing::ScreenshotDir() / name));
    }
};

TEST_F(CollectionPictures, CustomiseAndSkinsWithTheirWindows) {
    // Adding the difference brings the balance to 5000 whatever the profile started with: from 200
    // it would add 4800.
    hub->AddZelmorasBasic(5000 - hub->Data->zelmorasBasic);
    // One owned background and one owned food put owned cells beside locked ones. The taps below
    // choose other items: background 4, then foods 1 and 5.
    hub->AddBackground(hub->gameConfig.allBackgrounds[3].pseudoID);
    hub->AddFood(hub->gameConfig.allFoods[2].pseudoID);
    Load(SceneType::ZE_Customize);
    Picture("customize-backgrounds.png");
    ASSERT_TRUE(Tap(kCustomize + "Items/Viewport/Content/SkinCell 4"));
    ASSERT_TRUE(Tap(kCustomize + "BuyCustomizationButton"));
    ASSERT_TRUE(WindowAppears("GlobalConfirmationModal"));
    Picture("customize-background-confirmation.png");
    Close("GlobalConfirmationModal");
    ASSERT_TRUE(Tap(kCustomize + "Tabs/FoodsButton"));
    Picture("customize-foods.png");
    for (int food : {1, 5}) {
        ASSERT_TRUE(Tap(kCustomize + "Items/Viewport/Content/SkinCell " + std::to_string(food)));
        Picture(("customize-food-" + std::to_string(food) + ".png").c_str());
    }
    ASSERT_TRUE(Tap(kCustomize + "BackButton"));
    driver->RunFrames(6);

    // Owned and selected, owned, locked and both special worms in view.
    hub->RemoveZelmorasBasic(hub->Data->zelmorasBasic - 900);
    hub->AddWorm(hub->gameConfig.allWorms[2].pseudoID);
    hub->Data->selectedWorm = 2;
    Load(SceneType::ZE_Skins);
    Picture("skins-selected.png");
    Preview(1);
    Picture("skins-locked.png");
    ASSERT_TRUE(Tap(kSkins + "BuySkinButton"));
    ASSERT_TRUE(WindowAppears("SkinConfirmationModal"));
    Picture("skins-confirmation.png");
    Close("SkinConfirmationModal");
    // The balance was cut to 900 before the scene loaded. That has to cover worm 1, which reached
    // the confirmation above, but not worm 12, which must open the shortage window.
    Preview(12);
    ASSERT_TRUE(Tap(kSkins + "BuySkinButton"));
    ASSERT_TRUE(WindowAppears("NotEnoughCurrenciesModal"));
    Picture("skins-not-enough-coins.png");
    Close("NotEnoughCurrenciesModal");
    Preview(GameConfig::kAchievementsWormIndex);
    Picture("skins-special-achievements.png");
    ASSERT_TRUE(Tap(kSkins + "BuySkinButton"));
    ASSERT_TRUE(WindowAppears("RoyalWormModal"));
    Picture("skins-royal-worm-window.png");
    Close("RoyalWormModal");
    Preview(WormIndex(GameConfig::kLoginWormID));
    Picture("skins-special-login.png");
    ASSERT_TRUE(Tap(kSkins + "BuySkinButton"));
    ASSERT_TRUE(WindowAppears("DailyLoginModal"));
    Picture("skins-login-calendar.png");
}

}  // namespace
}  // namespace Zelmora::Game
