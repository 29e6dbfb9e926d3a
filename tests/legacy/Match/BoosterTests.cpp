// In-match boosters: the bar's buttons spend the profile's stock, the five timed boosters on game
// time, refreshes, the zoom's wind-down, the radar's event, and moments without a playable worm.
#include "tests/game/GameLoop/MatchWorld.h"

#include "engine/task/Routines.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "legacy/Scripts/BoosterUIButton.h"
#include "legacy/Scripts/BoostersManager.h"
#include "legacy/Scripts/PlayerCamera.h"

namespace Zelmora::Game {
namespace {

// Runs the boosters inside an opened match with a real bar, manager and player worm. A tap on a
// button goes through the profile's stock and then the manager, while tests that call
// ActivateBoosterIngame start a booster directly, as an arena pickup does. Effects are read from
// the manager's class-wide flags and remaining times, from the worm, or from the saved
// achievements. Time is stepped by hand, and the expected moments add up over a whole test, so a
// changed wait shifts every check after it.
class BoosterTest : public MatchWorld {
protected:
    void SetUp() override {
        GameConfig config = Catalogue();
        for (AchievementType id : {AchievementType::Boost_Me_Up, AchievementType::Boost_Addict}) {
            AchievementConfig achievement;
            achievement.id = id;
            // Far more than a test can reach, so the achievements only count up and are never
            // completed here.
            achievement.goalAmount = 1000;
            config.allAchievements.push_back(achievement);
        }
        // A colour with its own alpha, so that a disabled button's icon can be recognised by its
        // tint.
        config.alphaColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.4f);
        Open(GameModeType::QuickMode, config);
        for (AchievementType id : {AchievementType::Boost_Me_Up, AchievementType::Boost_Addict}) {
            AchievementSave save;
            save.id = static_cast<int>(id);
            hub().Data->achievements.push_back(save);
        }
        Engine::GameObject* object = Engine::GameObject::Create("Boosters");
        manager = object->AddComponent<BoostersManager>();
        Engine::Canvas* canvas = Engine::Canvas::Create("Canvas");
        // A button's place in the array is its booster's number, which Button() and the stock
        // lookups rely on. Steps of 150 with a size of 120 leave 30 between neighbours.
        for (int i = 0; i < BoostersManager::kBoosterCount; ++i)
            manager->boosterButtons[static_cast<size_t>(i)] =
                BoosterUIButton::Build(canvas->transform(), static_cast<BoosterType>(i), {i * 150.0f, 0.0f}, 120.0f);
        player = Player(10);
    }

    // Reads the profile, not the number the button last showed, since the two can differ.
    int Owned(BoosterType type) const { return hub().Data->boosters[static_cast<size_t>(type)].ownedTotal; }
    // Writes the stock directly, then raises the update event so that the buttons read it again.
    // Without the event a button would keep its old count and might stay disabled.
    void Own(BoosterType type, int amount) {
        hub().Data->boosters[static_cast<size_t>(type)].ownedTotal = amount;
        BoostersManager::OnBoosterAmountUpdateAction.Invoke();
    }
    BoosterUIButton& Button(BoosterType type) const { return *manager->boosterButtons[static_cast<size_t>(type)]; }
    int Progress(AchievementType id) const {
        for (const AchievementSave& save : hub().Data->achievements)
            if (save.id == static_cast<int>(id)) return save.progress;
        // Tells a missing save apart from one with no progress, which gives 0.
        return -1;
    }

    BoostersManager* manager = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(BoosterTest, TheLastBoosterTappedLeavesNoneAndATintedDisabledButton) {
    Own(BoosterType::SpeedBooster, 1);
    BoosterUIButton& button = Button(BoosterType::SpeedBooster);
    ASSERT_TRUE(button.interactable());
    // One tap has to do everything: spend the stock, update the button, start the effect, count
    // the use and move both achievements on by one.
    button.UseThisBooster();
    EXPECT_EQ(Owned(BoosterType::SpeedBooster), 0);
    EXPECT_EQ(button.amountText, "0");
    EXPECT_FALSE(button.interactable());
    EXPECT_EQ(button.boosterIcon->color, hub().gameConfig.alphaColor);
    EXPECT_TRUE(BoostersManager::isExtraSpeedBoosterEnabled);
    EXPECT_EQ(manager->boostersUsed[static_cast<size_t>(BoosterType::SpeedBooster)], 1);
    EXPECT_EQ(Progress(AchievementType::Boost_Addict), 1);
    EXPECT_EQ(Progress(AchievementType::Boost_Me_Up), 1);
    // The profile's own count is spent, not what the button last read: a stale count of 5 does
    // not come back as 4.
    Own(BoosterType::ScoreBooster, 1);
    // Makes the button's own count wrong on purpose. Spending must go from the profile's 1 to 0,
    // and a second spend must stop there.
    Button(BoosterType::ScoreBooster).availableBoosterAmount = 5;
    Button(BoosterType::ScoreBooster).ConsumeBooster();
    EXPECT_EQ(Owned(BoosterType::ScoreBooster), 0);
    Button(BoosterType::ScoreBooster).ConsumeBooster();
    EXPECT_EQ(Owned(BoosterType::ScoreBooster), 0) << "never below zero";
}

TEST_F(BoosterTest, ASecondTapWhileRunningRefreshesTheTimeWithOneRoutine) {
    Own(BoosterType::MagnetBooster, 3);
    Button(BoosterType::MagnetBooster).UseThisBooster();
    ASSERT_TRUE(player->magnetCircle->activeSelf());
    Seconds(4.0f);
    // Four of ten seconds have gone, so 6 / 10 of the time is left.
    EXPECT_NEAR(Button(BoosterType::MagnetBooster).fill(), 0.6f, 0.01f);
    // Taken while the first routine is running, so an equal count after the second tap means that
    // the running one was kept and only its time was reset.
    const size_t routines = Engine::Routines::Count();
    Button(BoosterType::MagnetBooster).UseThisBooster();
    EXPECT_EQ(Owned(BoosterType::MagnetBooster), 1);
    EXPECT_FLOAT_EQ(BoostersManager::magnetBoosterRemainingTime, 10.0f);
    EXPECT_EQ(Engine::Routines::Count(), routines) << "no second routine";
    Seconds(9.0f);
    EXPECT_TRUE(player->magnetCircle->activeSelf()) << "13 s after the first tap, 9 after the second";
    // 10.1 s after the second tap, just past the refreshed ten seconds.
    Seconds(1.1f);
    EXPECT_FALSE(player->magnetCircle->activeSelf());
    EXPECT_FALSE(BoostersManager::isMagnetBoosterEnabled);
}

TEST_F(BoosterTest, SpeedAndScoreEndAfterTenSecondsOfGameTime) {
    for (const float speedFactor : {1.0f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "game clock at " << speedFactor);
        // The second pass starts after the first one's boosters have ended, so it is a fresh start
        // and not a refresh.
        Engine::Clock::timeScale = speedFactor;
        manager->ActivateBoosterIngame(static_cast<int>(BoosterType::SpeedBooster));
        manager->ActivateBoosterIngame(static_cast<int>(BoosterType::ScoreBooster));
        EXPECT_FLOAT_EQ(BoostersManager::GetExtraSpeed(), 1.2f);
        EXPECT_EQ(BoostersManager::GetScoreMultiplier(), 2);
        // Ten seconds of game time take ten times as many frames in the slow motion.
        const int frames = static_cast<int>(std::lround(10.0f / (speedFactor * Engine::Application::kHeadlessFrameTime)));
        // At normal speed this looks after 590 and 610 frames, and at a tenth of it after 5990 and
        // 6010. A booster running on real time would already be over by the first look in slow
        // motion.
        Frames(frames - 10);
        EXPECT_FLOAT_EQ(BoostersManager::GetExtraSpeed(), 1.2f);
        Frames(20);
        EXPECT_FLOAT_EQ(BoostersManager::GetExtraSpeed(), 1.0f);
        EXPECT_EQ(BoostersManager::GetScoreMultiplier(), 1);
    }
    // The time scale belongs to the whole process, so it must not be left slow.
    Engine::Clock::timeScale = 1.0f;
}

TEST_F(BoosterTest, TheRadarRaisesItsEventOnceEachWay) {
    std::vector<bool> heard;
    auto listening = BoostersManager::BoostChanged.Subscribe([&](bool on) { heard.push_back(on); });
    manager->ActivateBoosterIngame(static_cast<int>(BoosterType::RadarBooster));
    Seconds(5.0f);
    manager->ActivateBoosterIngame(static_cast<int>(BoosterType::RadarBooster));
    // Now 14 s after the start and 9 s after the refresh. The booster is still on, and the refresh
    // has not raised a second true.
    Seconds(9.0f);
    EXPECT_EQ(heard, std::vector<bool>{true});
    // 15.1 s after the start, past the end at 15, so the one false has arrived.
    Seconds(1.1f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(manager->isRadarEnabled);
}

TEST_F(BoosterTest, AValueThatIsNoBoosterStartsAndReportsNothing) {
    // 5 is the first number past the five boosters, -1 lies below them and 9 well beyond. Each
    // must be refused before any flag or achievement is touched.
    for (int value : {5, -1, 9}) {
        EXPECT_FALSE(manager->ActivateBoosterIngame(value));
    }
    EXPECT_EQ(Progress(AchievementType::Boost_Addict), 0);
    EXPECT_EQ(Progress(AchievementType::Boost_Me_Up), 0);
    EXPECT_FALSE(BoostersManager::isMagnetBoosterEnabled || BoostersManager::isUnzoomBoosterEnabled ||
                 BoostersManager::isExtraSpeedBoosterEnabled || BoostersManager::isScoreMultiplierBoosterEnabled ||
                 manager->isRadarEnabled);
}

TEST_F(BoosterTest, AfterAZoomTheBarWaitsTwoSecondsAndAZoomStartedMeanwhileBeginsAfresh) {
    Own(BoosterType::ZoomBooster, 2);
    Own(BoosterType::SpeedBooster, 2);
    Button(BoosterType::ZoomBooster).UseThisBooster();
    // The zoom ended at 10 s, so this is 0.2 s into the two seconds in which the bar is closed.
    Seconds(10.2f);
    EXPECT_FALSE(BoostersManager::canUseBoosters);
    Button(BoosterType::SpeedBooster).UseThisBooster();
    EXPECT_EQ(Owned(BoosterType::SpeedBooster), 2) << "a tap in the wind-down spends nothing";
    EXPECT_FALSE(BoostersManager::isExtraSpeedBoosterEnabled);
    // An arena pickup still works then, and a zoom from one starts a new zoom.
    EXPECT_TRUE(manager->ActivateBoosterIngame(static_cast<int>(BoosterType::ZoomBooster)));
    // Starting directly does not go through the bar's lock, and the new zoom opens the bar again.
    EXPECT_TRUE(manager->IsRunning(BoosterType::ZoomBooster));
    EXPECT_TRUE(BoostersManager::canUseBoosters);
    // The old wind-down would have ended 1.8 s after the new start. Looking at 3 s shows that it
    // no longer acts on the flags.
    Seconds(3.0f);
    EXPECT_TRUE(BoostersManager::isUnzoomBoosterEnabled) << "the old wind-down's end did not clear the new zoom";
    EXPECT_FLOAT_EQ(BoostersManager::unzoomBoosterRemainingTime > 0.0f, true);
    // 10.5 s after the second start, inside its own wind-down. The next wait reaches 12.6 s, past
    // its end at 12.
    Seconds(7.5f);
    EXPECT_FALSE(BoostersManager::canUseBoosters);
    Seconds(2.1f);
    EXPECT_TRUE(BoostersManager::canUseBoosters);
    EXPECT_FALSE(BoostersManager::isUnzoomBoosterEnabled);
}

TEST_F(BoosterTest, WithoutAPlayableWormATapSpendsNothing) {
    Own(BoosterType::SpeedBooster, 2);
    // The offer of a revive blocks both ways in, the button and the direct start.
    scene->isReviveOffered = true;
    Button(BoosterType::SpeedBooster).UseThisBooster();
    EXPECT_FALSE(manager->ActivateBoosterIngame(static_cast<int>(BoosterType::MagnetBooster)));
    // Cleared before the match is marked finished, so that each condition is shown to block a tap
    // by itself.
    scene->isReviveOffered = false;
    GameScene::isGameFinished = true;
    Button(BoosterType::SpeedBooster).UseThisBooster();
    EXPECT_EQ(Owned(BoosterType::SpeedBooster), 2);
    EXPECT_FALSE(BoostersManager::isExtraSpeedBoosterEnabled || BoostersManager::isMagnetBoosterEnabled);
    EXPECT_EQ(Progress(AchievementType::Boost_Addict), 0);
}

TEST_F(BoosterTest, SpeedMakesThePlayerFasterAndScoreDoublesTheGrowth) {
    manager->ActivateBoosterIngame(static_cast<int>(BoosterType::SpeedBooster));
    manager->ActivateBoosterIngame(static_cast<int>(BoosterType::ScoreBooster));
    const glm::vec3 before = player->transform().GetPosition();
    Frames(1);
    const float moved = glm::length(player->transform().GetPosition() - before);
    EXPECT_NEAR(moved, 1.2f * player->currentMoveSpeed * Engine::Application::kHeadlessFrameTime, 1e-4f);
    // The follow delay shrinks by the same factor as the speed grows. The distance covered in one
    // delay, 1.2 * v * d / 1.2, stays v * d, so the body does not stretch.
    EXPECT_NEAR(player->bodypartsFollowDelay, GameScene::bodypartsFollowDelayNormal / 1.2f, 1e-6f);
    const int parts = player->totalBodyParts;
    for (int i = 0; i < 3; ++i) player->HandleContact(*Thing("Food"));
    Frames(4);
    // The three contacts together add twice normalFoodScore, the 2 being the score multiplier
    // while that booster runs. The count before them is taken after the measured frame, so growth
    // from that frame would not be included.
    EXPECT_EQ(player->totalBodyParts, parts + 2 * hub().gameConfig.normalFoodScore);
}

}  // namespace
}  // namespace Zelmora::Game
