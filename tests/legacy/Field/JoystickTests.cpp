// The touch controls: the joystick's clamp, dead zone and snapping, the direction the worm keeps,
// the roles of the fingers (steering, boosting, neither) and their release on lift, loss and pause.
#include "tests/legacy/Field/FieldWorld.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/Scripts/Managers/TouchInputManager.h"
#include "legacy/Scripts/IngameVirtualJoystick.h"
#include "legacy/Scripts/JoystickPositionController.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Zelmora::Game {
namespace {

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;

// Drives the touch controls with made-up finger lists instead of a real screen. Each list goes
// straight into TouchInputManager, which gives fingers their roles and passes steering on to the
// joystick, and the tests read the outcome from the joystick, the direction controller and the
// class-wide boost flag. Most tests go through Finger(), which keeps track of the fingers that are
// down and runs a frame after each event, while the last test hands over its own lists to show
// what happens when a finger goes missing. Touch positions are in pixels with y pointing down,
// whereas the joystick's input has y pointing up.
constexpr float kRadius = 130.0f;  // the background is 260 canvas units = 260 pixels across

class JoystickTest : public FieldWorld {
protected:
    void SetUp() override {
        FieldWorld::SetUp();
        // The same size as the canvas below, which makes one canvas unit one pixel. The drag tests
        // divide pixel distances by kRadius and would be off at any other scale.
        Input::SetScreenSize({1920, 1080});
        canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
        Engine::EventSystem::Create();
        Engine::RectTransform* controls = Engine::RectTransform::Create("Controls", &canvas->transform());
        controls->Stretch();
        joystick = IngameVirtualJoystick::Create(controls->gameObject().transform(), 2.0f * kRadius, 110.0f);

        // A booster button of the interface in the lower-right corner.
        Engine::RectTransform* button = Engine::RectTransform::Create("BoosterButton", &canvas->transform());
        // Anchored to the lower-right corner with y up, its centre is at 1920 - 100 = 1820 across
        // and 100 above the bottom. In touch pixels, with y down, that is (1820, 980), the point
        // the interface test presses.
        button->Place({1.0f, 0.0f}, {-100.0f, 100.0f}, {120.0f, 120.0f});
        button->gameObject().AddComponent<Engine::UIImage>();

        // The boost graphic that follows the boost finger.
        Engine::RectTransform* boost = Engine::RectTransform::Create("BoostGraphic", &controls->gameObject().transform());
        boost->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
        boostGraphic = &boost->gameObject();
        // Starts hidden, so finding it active later shows that the boost finger switched it on.
        boostGraphic->SetActive(false);

        Engine::GameObject* holder = Engine::GameObject::Create("Joystick");
        controller = holder->AddComponent<JoystickPositionController>();
        controller->ingameVirtualJoystick = joystick;
        touches = holder->AddComponent<TouchInputManager>();
        touches->joystick = controller;
        touches->speedUpButtonUI.buttonGO = boostGraphic->GetHandle();
        touches->speedUpButtonUI.buttonRect = Engine::HandleOf(boost);
        Frames(1);
        // Start from a known remembered direction, as after some steering.
        controller->lastJoystickPos = glm::vec3(0.0f, 1.0f, 0.0f);
        // Both values are set after the first frame, so nothing that frame does can overwrite
        // them. With this one at zero, the direction read back is the remembered one.
        controller->joystickHelperPosInScene = glm::vec2(0.0f);
    }

    // One frame in which finger `id` does `phase` and the other fingers down stay where they are,
    // handed to the touch step as the platform lists them; then the frame runs.
    void Finger(int id, glm::vec2 at, TouchPhase phase) {
        // The list is built afresh for each event: first the other fingers that are down, then the
        // one that acts.
        std::vector<Touch> frame;
        for (Touch t : held)
            if (t.fingerId != id) {
                // Changes a copy. Without it, a finger stored as Began would be reported as
                // touching down again on every later event.
                t.phase = TouchPhase::Stationary;
                frame.push_back(t);
            }
        frame.push_back(Touch{id, at, {}, phase});
        touches->ProcessTouches(frame);
        // Removing the old entry before adding the new one keeps one entry per finger. A lifted or
        // cancelled finger is not put back, so later lists leave it out.
        std::erase_if(held, [id](const Touch& t) { return t.fingerId == id; });
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) held.push_back(Touch{id, at, {}, phase});
        Frames(1);
    }

    // The fingers now down, each with its last position. Only Finger() maintains it, so lists
    // passed directly to ProcessTouches leave it out of date.
    std::vector<Touch> held;

    Engine::Canvas* canvas = nullptr;
    IngameVirtualJoystick* joystick = nullptr;
    JoystickPositionController* controller = nullptr;
    TouchInputManager* touches = nullptr;
    Engine::GameObject* boostGraphic = nullptr;
    // A point clear of the booster button, where a finger can take a role.
    const glm::vec2 down{600.0f, 500.0f};
};

// A drag and the input it should give. The drag has y down and the input y up, so a negative
// drag.y gives a positive input.y.
struct DragCase {
    const char* name;
    glm::vec2 drag;  // screen pixels from the touch-down point, y down
    float deadZone;
    glm::vec2 input;
};

class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

// The joystick centres itself where the finger lands, so the input is the drag divided by the
// radius, cut to length 1 beyond the rim. The handle must then sit at input times radius, which
// never takes it past the rim.
TEST_P(JoystickDragTest, InputFollowsTheFingerWithinTheRim) {
    const DragCase& c = GetParam();
    joystick->deadZone = c.deadZone;
    Finger(0, down, TouchPhase::Began);
    Finger(0, down + c.drag, TouchPhase::Moved);
    EXPECT_NEAR(joystick->Horizontal(), c.input.x, 1e-4f);
    EXPECT_NEAR(joystick->Vertical(), c.input.y, 1e-4f);
    // The handle shows the input, on the rim once clamped.
    EXPECT_NEAR(joystick->handle->anchoredPosition().x, c.input.x * kRadius, 1e-2f);
    EXPECT_NEAR(joystick->handle->anchoredPosition().y, c.input.y * kRadius, 1e-2f);
}

// The diagonal of three radii each way has length 4.24 and is scaled back to 0.707 on each axis,
// so its direction survives. With a dead zone of 0.1, a drag of 0.05 gives zero, while 0.15 comes
// through as 0.15: the dead zone is not subtracted and the rest is not rescaled.
INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(DragCase{"TwoRadiiRightIsClampedToOne", {2.0f * kRadius, 0.0f}, 0.0f, {1.0f, 0.0f}},
                      DragCase{"HalfRadiusUpIsHalf", {0.0f, -0.5f * kRadius}, 0.0f, {0.0f, 0.5f}},
                      DragCase{"DiagonalBeyondTheRimKeepsItsDirection",
                               {3.0f * kRadius, 3.0f * kRadius}, 0.0f, {0.70710678f, -0.70710678f}},
                      DragCase{"InsideTheDeadZoneIsZero", {0.05f * kRadius, 0.0f}, 0.1f, {0.0f, 0.0f}},
                      DragCase{"JustOutsideTheDeadZoneCounts", {0.15f * kRadius, 0.0f}, 0.1f, {0.15f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// An angle, the joystick's axis and snap settings, and the two values it should report. An axis
// that does not snap keeps its plain value.
struct SnapCase {
    const char* name;
    float degreesFromUp;  // clockwise, towards +x
    AxisOptions axes;
    bool snapX;
    bool snapY;
    glm::vec2 expected;  // Horizontal, Vertical
};

class JoystickSnapTest : public JoystickTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(JoystickSnapTest, SnapsToTheNearestStep) {
    const SnapCase& c = GetParam();
    joystick->axisOptions = c.axes;
    joystick->snapX = c.snapX;
    joystick->snapY = c.snapY;
    // Sine goes to x and minus cosine to y, because the angle starts at up and screen y points
    // down. At 30 degrees the drag is (52, -90) pixels. The length of 0.8 radii stays inside the
    // rim, so clamping plays no part and an unsnapped axis reads 0.8 times its sine or cosine.
    const float a = glm::radians(c.degreesFromUp);
    const glm::vec2 drag(std::sin(a) * 0.8f * kRadius, -std::cos(a) * 0.8f * kRadius);
    Finger(0, down, TouchPhase::Began);
    Finger(0, down + drag, TouchPhase::Moved);
    EXPECT_NEAR(joystick->Horizontal(), c.expected.x, 1e-4f);
    EXPECT_NEAR(joystick->Vertical(), c.expected.y, 1e-4f);
}

// With both axes in use, an axis snaps to 0 or to a full 1 by angle: horizontal is dropped at 20
// degrees and full at 30, vertical full at 60 and dropped at 80. With one axis in use the angle no
// longer decides: at 200 degrees the sideways part is only -0.27, yet it snaps to -1, and vertical
// stays 0 although snapY is on.
INSTANTIATE_TEST_SUITE_P(
    Snaps, JoystickSnapTest,
    ::testing::Values(SnapCase{"TwentyDegreesGivesNoHorizontal", 20.0f, AxisOptions::Both, true, false,
                               {0.0f, 0.8f * std::cos(glm::radians(20.0f))}},
                      SnapCase{"ThirtyDegreesGivesFullHorizontal", 30.0f, AxisOptions::Both, true, false,
                               {1.0f, 0.8f * std::cos(glm::radians(30.0f))}},
                      SnapCase{"EightyDegreesGivesNoVertical", 80.0f, AxisOptions::Both, false, true,
                               {0.8f * std::sin(glm::radians(80.0f)), 0.0f}},
                      SnapCase{"SixtyDegreesGivesFullVertical", 60.0f, AxisOptions::Both, false, true,
                               {0.8f * std::sin(glm::radians(60.0f)), 1.0f}},
                      SnapCase{"HorizontalOnlySnapsAnyLeanToOne", 200.0f, AxisOptions::Horizontal, true, true,
                               {-1.0f, 0.0f}},
                      SnapCase{"VerticalOnlyDropsTheSideways", 100.0f, AxisOptions::Vertical, false, false,
                               {0.0f, 0.8f * std::cos(glm::radians(100.0f))}}),
    [](const auto& info) { return std::string(info.param.name); });

// The finger never leaves the point where it landed, so the input is zero throughout and the
// upward direction from SetUp must survive.
TEST_F(JoystickTest, ATapKeepsTheLastDirection) {
    Finger(0, down, TouchPhase::Began);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.0f);
    Finger(0, down, TouchPhase::Ended);
    EXPECT_EQ(controller->GetDirection(), glm::vec2(0.0f, 1.0f));
}

TEST_F(JoystickTest, SteeringRemembersTheDirectionAfterTheLift) {
    Finger(0, down, TouchPhase::Began);
    EXPECT_TRUE(joystick->background->gameObject().activeSelf()) << "the background shows under the finger";
    // 60 of 130 pixels is an input of only about 0.46, yet the direction has length 1: how far the
    // finger is dragged does not affect it.
    Finger(0, down + glm::vec2(-60.0f, 0.0f), TouchPhase::Moved);
    EXPECT_EQ(controller->GetDirection(), glm::vec2(-1.0f, 0.0f));
    // Back over the centre, inside the dead zone: still the way it went.
    Finger(0, down, TouchPhase::Moved);
    EXPECT_EQ(controller->GetDirection(), glm::vec2(-1.0f, 0.0f));
    Finger(0, down, TouchPhase::Ended);
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
    // The lift clears the current steering value but not the remembered direction, which the next
    // line still reads.
    EXPECT_EQ(controller->joystickHelperPosInScene, glm::vec2(0.0f));
    EXPECT_EQ(controller->GetDirection(), glm::vec2(-1.0f, 0.0f));
}

// Finger() runs a frame of its own after the lift, so the first look is four frames later and the
// second eight. The input holds its last value at the first and is back to zero, with the handle
// centred, at the second.
TEST_F(JoystickTest, TheHandleRestsForATenthOfASecondAfterTheLift) {
    Finger(0, down, TouchPhase::Began);
    Finger(0, down + glm::vec2(kRadius, 0.0f), TouchPhase::Moved);
    Finger(0, down + glm::vec2(kRadius, 0.0f), TouchPhase::Ended);
    Frames(3);  // 0.067 s after the lift
    EXPECT_FLOAT_EQ(joystick->input.x, 1.0f);
    Frames(4);  // 0.133 s
    EXPECT_EQ(joystick->input, glm::vec2(0.0f));
    EXPECT_EQ(joystick->handle->anchoredPosition(), glm::vec2(0.0f));
}

TEST_F(JoystickTest, FingersTakeTheirRolesInOrder) {
    Finger(0, down, TouchPhase::Began);
    EXPECT_EQ(touches->movementFingerId, 0);
    EXPECT_FALSE(GameScene::speedBoostButtonIsPressed);

    const glm::vec2 second(1400.0f, 400.0f);
    // With steering taken, the next new finger boosts. The role shows in three places that must
    // agree: the finger's id, the class-wide flag and the graphic.
    Finger(1, second, TouchPhase::Began);
    EXPECT_EQ(touches->boostFingerId, 1);
    EXPECT_TRUE(GameScene::speedBoostButtonIsPressed);
    EXPECT_TRUE(boostGraphic->activeSelf());

    // A third finger is nobody while the first two are down.
    Finger(2, {1000.0f, 300.0f}, TouchPhase::Began);
    EXPECT_EQ(touches->movementFingerId, 0);
    EXPECT_EQ(touches->boostFingerId, 1);

    // The boost graphic follows its finger.
    Finger(1, second + glm::vec2(50.0f, 0.0f), TouchPhase::Moved);
    EXPECT_NEAR(boostGraphic->GetComponent<Engine::RectTransform>()->ScreenCenter().x, second.x + 50.0f, 0.5f);

    // The steering finger lifts: the boost finger keeps boosting, and the next new finger steers.
    Finger(0, down, TouchPhase::Ended);
    // Finger 2 is still down here and does not inherit the free role. A role is taken on touching
    // down, so a finger that got none has to be lifted and put down again.
    EXPECT_FALSE(touches->IsMovementActive());
    EXPECT_TRUE(touches->IsBoostActive());
    Finger(0, down, TouchPhase::Began);
    EXPECT_EQ(touches->movementFingerId, 0);

    Finger(1, second, TouchPhase::Ended);
    EXPECT_FALSE(touches->IsBoostActive());
    EXPECT_FALSE(GameScene::speedBoostButtonIsPressed);
    EXPECT_FALSE(boostGraphic->activeSelf());
}

// Both roles are tried on the button. Finger 0 presses it while steering is free and finger 2
// while only boosting is free, and neither gets anything. Finger 1 can still steer while finger 0
// rests there.
TEST_F(JoystickTest, AFingerOnTheInterfaceIsNeitherRole) {
    Finger(0, {1820.0f, 980.0f}, TouchPhase::Began);  // on the booster button
    EXPECT_FALSE(touches->IsMovementActive());
    EXPECT_FALSE(touches->IsBoostActive());
    Finger(1, down, TouchPhase::Began);
    EXPECT_EQ(touches->movementFingerId, 1);
    Finger(2, {1820.0f, 980.0f}, TouchPhase::Began);
    EXPECT_FALSE(touches->IsBoostActive());
}

TEST_F(JoystickTest, LostAndOutOfRangeFingersAndPause) {
    // Finger 11 is beyond the identifiers the controls follow.
    const std::vector<Touch> far = {Touch{11, down, {}, TouchPhase::Began}};
    touches->ProcessTouches(far);
    EXPECT_FALSE(touches->IsMovementActive());

    const std::vector<Touch> first = {Touch{0, down, {}, TouchPhase::Began}, Touch{1, down, {}, TouchPhase::Began}};
    // Two fingers landing in the same list get their roles in list order: the first steers, the
    // second boosts.
    touches->ProcessTouches(first);
    ASSERT_EQ(touches->movementFingerId, 0);
    ASSERT_EQ(touches->boostFingerId, 1);
    // Finger 0 vanished without an end: its role goes at the next frame with any touch.
    const std::vector<Touch> next = {Touch{1, down, {}, TouchPhase::Stationary}, Touch{3, down, {}, TouchPhase::Began}};
    // The missing finger's role is released before new fingers are looked at, so finger 3 can take
    // over steering within the same call. Finger 1 is still listed and keeps boosting.
    touches->ProcessTouches(next);
    EXPECT_EQ(touches->movementFingerId, 3);
    EXPECT_EQ(touches->boostFingerId, 1);
    // A frame without touches changes nothing.
    touches->ProcessTouches({});
    EXPECT_EQ(touches->movementFingerId, 3);

    // Both roles are held at this point, by fingers 3 and 1, so the pause has something to release
    // in each. The boost flag and the joystick's background must go with them.
    touches->OnApplicationPause(true);
    EXPECT_FALSE(touches->IsMovementActive());
    EXPECT_FALSE(touches->IsBoostActive());
    EXPECT_FALSE(GameScene::speedBoostButtonIsPressed);
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
}

}  // namespace
}  // namespace Zelmora::Game
