// The player camera: widening with the worm's length, the end-of-match widening and the result
// screen, the visibility box's thresholds, and the follow step.
#include "tests/game/GameLoop/MatchWorld.h"

#include "engine/render/Camera.h"
#include "legacy/Scripts/PlayerCamera.h"

#include <vector>

namespace Zelmora::Game {
namespace {

class CameraTest : public MatchWorld {
protected:
    // The base fixture goes first because it builds the match world that the camera object is then
    // created in.
    void SetUp() override {
        MatchWorld::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("PlayerCamera");
        camera = object->AddComponent<Engine::Camera>();
        // Every size expected below is a sum on this 13: 13 + 2 for length, 13 + 3.5 for the end,
        // 13 + 6 for the booster.
        camera->orthographicSize = 13.0f;
        playerCamera = object->AddComponent<PlayerCamera>();
    }
    Engine::Camera* camera = nullptr;
    PlayerCamera* playerCamera = nullptr;
};

TEST_F(CameraTest, WidensOneUnitPerSeventyFiveSegmentsUpToTen) {
    struct Case {
        int beyondStart;
        float extra;
    };
    // Length beyond the start is divided by 75: 150 gives 2, while 2000 would give about 26.7 and
    // is held at 10. A worm shorter than its start (-3) widens nothing rather than narrowing the
    // view.
    for (const Case c : std::vector<Case>{{75, 1.0f}, {750, 10.0f}, {2000, 10.0f}, {-3, 0.0f}, {0, 0.0f}, {150, 2.0f}}) {
        SCOPED_TRACE(c.beyondStart);
        EXPECT_FLOAT_EQ(PlayerCamera::AdditionalFovFor(5 + c.beyondStart, 5), c.extra);
    }
}

TEST_F(CameraTest, FollowsThePlayersLength) {
    // Leaves room for the 155 segments reached below, of which 150 lie beyond the starting 5: 150
    // / 75 = 2 units.
    hub().gameConfig.maximalWormSize = 400;
    PlayerController* player = Player(5);
    player->AddBodypartsImmediate(150);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 13.0f + 2.0f);
}

TEST_F(CameraTest, AnEndWidensByThreeAndAHalfThenOpensTheResult) {
    Player(5);
    Frames(1);
    scene->ProcessMatchEnd(3.0f);
    // Half of the 3 s has passed, so half of the 3.5 is expected; the loose tolerance absorbs a
    // frame or so of progress. The result must not open before the widening is complete.
    Seconds(1.5f);
    EXPECT_NEAR(camera->orthographicSize, 13.0f + 1.75f, 0.1f);
    EXPECT_FALSE(scene->experienceComputed);
    Seconds(1.6f);
    EXPECT_NEAR(camera->orthographicSize, 13.0f + 3.5f, 1e-4f);
    EXPECT_TRUE(scene->experienceComputed);
}

TEST_F(CameraTest, TheFadeRunsOnRealTimeDuringTheSlowMotion) {
    Player(5);
    Frames(1);
    // Leaves less than one frame on the clock, so the next frame ends the match and starts the
    // slow motion.
    scene->remainingGameTime = 0.001f;
    Frames(1);
    ASSERT_FLOAT_EQ(Engine::Clock::timeScale, 0.1f);
    // At a time scale of 0.1, a fade on game time would have covered only 0.11 s here and the
    // result would still be closed.
    Seconds(1.1f);
    EXPECT_TRUE(scene->experienceComputed) << "a 1 s fade takes 1 s of real time";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Engine::Clock::timeScale, 1.0f);
}

TEST_F(CameraTest, TheVisibilityBoxMovesOnlyForRealChanges) {
    Player(5);
    Frames(10);
    // Counted after ten settling frames, so updates caused by the start of the match stay out of
    // the comparison.
    const int updates = playerCamera->proximityBoxUpdates;
    playerCamera->baseFov += 0.09f;
    Frames(10);
    EXPECT_EQ(playerCamera->proximityBoxUpdates, updates) << "0.1 or less is no change";
    playerCamera->baseFov += 0.5f;
    Frames(1);
    EXPECT_EQ(playerCamera->proximityBoxUpdates, updates + 1);
    playerCamera->baseFov += 0.5f;
    Frames(1);
    EXPECT_EQ(playerCamera->proximityBoxUpdates, updates + 1) << "within 0.1 s of the last update";
    // Six frames are 0.1 s. The change refused above is not lost: it is applied once the interval
    // has passed.
    Frames(6);
    EXPECT_EQ(playerCamera->proximityBoxUpdates, updates + 2);
    // An orthographic size is half the view's height, hence the doubling; the box adds a 5%
    // margin.
    EXPECT_NEAR(playerCamera->proximityBoxSize.y, 2.0f * camera->orthographicSize * 1.05f, 1e-3f);
}

TEST_F(CameraTest, StaysWhereItIsOnceTheHeadIsGone) {
    PlayerController* player = Player(5);
    Frames(30);
    player->HandleContact(*Thing("Border"));
    Frames(2);
    const glm::vec3 at = playerCamera->transform().GetPosition();
    Frames(30);
    EXPECT_EQ(playerCamera->transform().GetPosition(), at);
}

TEST_F(CameraTest, TheZoomBoosterAddsSixOverTwoSeconds) {
    Player(5);
    Frames(1);
    // The rise is linear: 3 after one second, 6 after two. The value is static, so it belongs to
    // the class and not to this camera.
    playerCamera->StartUnzoom();
    Seconds(1.0f);
    EXPECT_NEAR(PlayerCamera::currentUnzoomValue, 3.0f, 0.1f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(PlayerCamera::currentUnzoomValue, 6.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 19.0f);
}

}  // namespace
}  // namespace Zelmora::Game
