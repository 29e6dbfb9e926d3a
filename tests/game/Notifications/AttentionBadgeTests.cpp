// The attention flags and the badges that show them: counts over containers, events only for a
// real change, flags derived from the profile, badges that follow their container's children,
// and every new badge jumping in step with the ones already jumping.
#include "engine/app/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/MissionsBadge.h"
#include "game/Scripts/UINotificationBadge.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Zelmora::Game {
namespace {

using T = UINotificationType;

// Works on a manager of its own, without a hub or profile, so each flag here comes from a direct
// SetNotificationState call.
TEST(AttentionFlags, CountsOverContainersAndRaisesOnlyRealChanges) {
    UINotificationManager flags;
    std::vector<std::pair<T, bool>> heard;
    // The event is static and its handler writes to heard through a reference. Declared after
    // heard, the subscription is destroyed before it.
    Engine::Subscription listening =
        UINotificationManager::OnNotificationStateChanged.Subscribe([&](T type, bool state) { heard.emplace_back(type, state); });

    // Never set: off, and a count of 0.
    EXPECT_FALSE(flags.GetNotificationState(T::Missions));
    EXPECT_EQ(flags.GetActiveChildCount(T::Missions), 0);
    EXPECT_EQ(flags.GetActiveChildCount(T::FreeSpin), 0);

    for (T type : {T::Mission1, T::Mission3, T::Achievement2, T::Achievement5}) flags.SetNotificationState(type, true);
    flags.SetNotificationState(T::Mission2, false);
    // Missions gives 2 (Mission1, Mission3) and Achievements 2 (Achievement2, Achievement5).
    // Mission2 is stored as off and adds nothing.
    EXPECT_EQ(flags.GetCombinedChildCount({T::Missions, T::Achievements}), 4);
    EXPECT_TRUE(flags.GetNotificationState(T::Missions));
    // Four flags going on plus Mission2's off make five. A flag that was never set reads as off,
    // yet its first stored value still counts as a change, and the containers raise no event of
    // their own.
    EXPECT_EQ(heard.size(), 5u);

    // The same value again says nothing.
    flags.SetNotificationState(T::Mission1, true);
    flags.SetNotificationState(T::Mission2, false);
    EXPECT_EQ(heard.size(), 5u);

    // A container reads its children, not its own stored value.
    flags.SetNotificationState(T::Offers, false);
    // One child lights two containers: Offers, in spite of the false just stored for it, and Shop.
    flags.SetNotificationState(T::Shop_Key, true);
    EXPECT_TRUE(flags.GetNotificationState(T::Offers));
    EXPECT_TRUE(flags.GetNotificationState(T::Shop));

    // Achievement flags exist for the twenty achievements only.
    EXPECT_EQ(UINotificationManager::AchievementFlag(0), T::Achievement0);
    EXPECT_EQ(UINotificationManager::AchievementFlag(19), T::Achievement19);
    // Indices run from 0 to 19, and one step past either end gives no flag rather than a
    // neighbouring one.
    EXPECT_EQ(UINotificationManager::AchievementFlag(20), std::nullopt);
    EXPECT_EQ(UINotificationManager::AchievementFlag(-1), std::nullopt);
}

// A headless 1280 by 720 screen, a hub on the loaded catalogue with a new player's profile, and a
// canvas for the badges. A failed ASSERT in SetUp skips the case's body, but TearDown still runs.
class BadgeWorld : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<Engine::HeadlessDriver>(false, glm::ivec2(1280, 720));
        ASSERT_TRUE(driver->ok());
        auto loaded = CatalogueLoader::Load();
        ASSERT_TRUE(loaded) << loaded.error;
        hub = &ZelmoraManager::Create(std::move(*loaded.config));
        hub->Data->InitializeBaseData();
        canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
    }
    void TearDown() override {
        // The running sequences are static and not part of the hub instance, so they are emptied
        // here to keep one case's jumps out of the next. The driver, made first, goes last.
        ZelmoraManager::runningNotificationSequences.clear();
        ZelmoraManager::Destroy();
        driver.reset();
    }
    bool Lit(const UINotificationBadge& badge) const { return badge.badgeIcon->activeSelf(); }

    std::unique_ptr<Engine::HeadlessDriver> driver;
    ZelmoraManager* hub = nullptr;
    Engine::Canvas* canvas = nullptr;
};

TEST_F(BadgeWorld, TheFlagsFollowTheProfileAtStartAndAtEachCheck) {
    DataManager& d = *hub->Data;
    // Set before Initialize, which derives the flags from these values. The free gems' counter
    // keeps its new-profile value, so that flag comes on while the coins' flag stays off.
    d.dailySpins = 0;
    d.freeCoinsAds = 1;
    d.dailyMissions[1].missionStatus = static_cast<int>(MissionStatus::Completed);
    d.achievements[4].unlocked = true;
    UINotificationManager& flags = *hub->UINotification;
    flags.Initialize();
    EXPECT_TRUE(flags.GetNotificationState(T::FreeSpin));
    EXPECT_FALSE(flags.GetNotificationState(T::Shop_FreeCoins));
    EXPECT_TRUE(flags.GetNotificationState(T::Shop_FreeGems));
    EXPECT_FALSE(flags.GetNotificationState(T::DailyLogin));
    // Mission flags count from one, so dailyMissions[1] lights Mission2, while achievements[4]
    // lights Achievement4.
    EXPECT_TRUE(flags.GetNotificationState(T::Mission2));
    EXPECT_FALSE(flags.GetNotificationState(T::Achievement4));
    // Initialize leaves the achievement flags alone; the unlocked one lights only after this
    // check.
    flags.CheckAchievementsStatus();
    EXPECT_TRUE(flags.GetNotificationState(T::Achievement4));

    // The free worm goes dark while the advertisement cooldown runs and lights when it ends.
    d.adsOnCooldown = true;
    flags.CheckFreeWorm();
    EXPECT_FALSE(flags.GetNotificationState(T::Shop_FreeWorm));
    d.adsOnCooldown = false;
    // No CheckFreeWorm call follows, so the manager has to react to the event by itself.
    NetworkManager::AdCooldownTimerCompleted.Invoke();
    EXPECT_TRUE(flags.GetNotificationState(T::Shop_FreeWorm));

    // The offers' own flag goes off once all three offers are taken.
    d.freeKeyAds = d.randomFoodAds = 1;
    d.randomWormAds = 5;
    // Switched on first, so that the check has something to turn off.
    flags.SetNotificationState(T::Offers, true);
    flags.CheckOffersStatus();
    // Read from the stored states, because GetNotificationState would answer for this container
    // from its children.
    EXPECT_FALSE(flags.reminderStates.at(T::Offers));
}

TEST_F(BadgeWorld, AContainersBadgeAndTheMissionsCounterFollowTheChildren) {
    UINotificationBadge* missions = UINotificationBadge::Build(canvas->transform(), T::Missions, {0.0f, 0.0f}, 60.0f, true);
    MissionsBadge* counter = MissionsBadge::Build(canvas->transform(), {100.0f, 0.0f}, 60.0f);
    driver->RunFrames(2);
    EXPECT_FALSE(Lit(*missions));
    EXPECT_FALSE(counter->notificationIcon->gameObject().activeSelf());

    // A mission finished in the last match, found by the menu's check.
    hub->Data->dailyMissions[0].missionStatus = static_cast<int>(MissionStatus::Completed);
    // Changing the profile lights nothing by itself; this check carries it into Mission1's flag.
    // No frame runs before the expectations below, so the badges must follow the flag events at
    // once.
    hub->UINotification->CheckMissionStatus();
    hub->UINotification->SetNotificationState(T::Achievement7, true);
    EXPECT_TRUE(Lit(*missions));
    EXPECT_EQ(missions->notificationValueText->text(), "<b>1</b>");
    EXPECT_TRUE(counter->notificationIcon->gameObject().activeSelf());
    // The counter adds Mission1 and Achievement7, while the Missions badge above counts only its
    // own child and shows 1.
    EXPECT_EQ(counter->notificationText->text(), "<b>2</b>");

    // The flags are cleared directly, although the profile still holds the completed mission.
    hub->UINotification->SetNotificationState(T::Mission1, false);
    hub->UINotification->SetNotificationState(T::Achievement7, false);
    EXPECT_FALSE(Lit(*missions));
    EXPECT_FALSE(counter->notificationIcon->gameObject().activeSelf());
}

TEST_F(BadgeWorld, ANewBadgeJumpsInStepWithTheOnesAlreadyJumping) {
    // Lit before either badge is built, so that both have a reason to jump.
    hub->UINotification->SetNotificationState(T::FreeSpin, true);
    UINotificationBadge* first = UINotificationBadge::Build(canvas->transform(), T::FreeSpin, {0.0f, 0.0f});
    driver->RunFrames(1);
    // Puts the first badge about a quarter of a second into its jump. A second one starting from
    // zero would lag by that much, far beyond the tolerance of 0.001.
    driver->RunSeconds(0.25f);
    UINotificationBadge* second = UINotificationBadge::Build(canvas->transform(), T::FreeSpin, {200.0f, 0.0f});
    driver->RunFrames(1);
    ASSERT_TRUE(first->sequence.IsActive());
    ASSERT_TRUE(second->sequence.IsActive());
    EXPECT_NEAR(first->sequence.Elapsed(), second->sequence.Elapsed(), 1e-3f);
    // Both badges are built at height 0 and differ only in x, so their icons' local heights can be
    // compared directly.
    EXPECT_NEAR(first->notificationIcon->transform().GetLocalPosition().y, second->notificationIcon->transform().GetLocalPosition().y, 0.01f);
}

}  // namespace
}  // namespace Zelmora::Game
