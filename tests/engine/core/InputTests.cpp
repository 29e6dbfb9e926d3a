/*
 * Drives Input the way a frame loop does and checks what it reports about touches, buttons, keys
 * and the mouse. BeginFrame opens a frame, then events arrive either through the Inject functions
 * or as hand-built SDL events, and the queries are read before the next BeginFrame. That order
 * matters, since BeginFrame ends one-frame states such as a press or a touch's Began. Input is
 * static, so the fixture resets it around each test and sets a known screen size.
 */
#include "engine/core/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Zelmora::Engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Width and height differ so that a swapped axis would show when SDL's finger coordinates
        // are scaled to pixels.
        Input::SetScreenSize({1000, 500});
    }
    void TearDown() override { Input::Reset(); }

    // Looks a touch up by the small id Input gave it, not by the raw id passed to InjectTouch. The
    // result is null when no such touch is listed, and is meant to be read before the list changes
    // again.
    static const Touch* Finger(int id) {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    // SDL gives finger positions as fractions of the window, so x and y run from 0 to 1. The
    // default device stands for a real touch screen; pass SDL_MOUSE_TOUCHID for a touch made up
    // from the mouse.
    static SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(InputTest, TouchesGoThroughTheirPhasesFrameByFrameWithSmallFingerIds) {
    struct Step {
        const char* what;
        std::vector<std::pair<int, TouchPhase>> expected;  // finger id and phase, in list order
    };
    // Frame 1: two fingers down. Frame 2: nothing happens. Frame 3: the first moves. Frame 4: the
    // first lifts. Frame 5: a new finger takes the lowest free id, 0, while finger 1 stays.
    std::vector<Step> steps = {
        {"two down", {{0, TouchPhase::Began}, {1, TouchPhase::Began}}},
        {"held", {{0, TouchPhase::Stationary}, {1, TouchPhase::Stationary}}},
        {"first moves", {{0, TouchPhase::Moved}, {1, TouchPhase::Stationary}}},
        {"first lifts", {{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}}},
        {"new finger", {{1, TouchPhase::Stationary}, {0, TouchPhase::Began}}},
    };
    // The index counts from 0, so case 2 is the third frame. Index 1 falls to the default and
    // injects nothing, which must turn both touches Stationary.
    for (size_t frame = 0; frame < steps.size(); ++frame) {
        Input::BeginFrame();
        switch (frame) {
        case 0:
            Input::InjectTouch(10, {100, 100}, TouchPhase::Began);
            Input::InjectTouch(11, {200, 200}, TouchPhase::Began);
            break;
        case 2: Input::InjectTouch(10, {130, 90}, TouchPhase::Moved); break;
        case 3: Input::InjectTouch(10, {130, 90}, TouchPhase::Ended); break;
        // The touch that ended in the frame before has left the list by now, so finger 1 comes
        // first and the new touch is appended after it with the freed id 0.
        case 4: Input::InjectTouch(12, {400, 50}, TouchPhase::Began); break;
        default: break;
        }
        std::vector<std::pair<int, TouchPhase>> seen;
        for (const Touch& t : Input::Touches()) seen.emplace_back(t.fingerId, t.phase);
        EXPECT_EQ(seen, steps[frame].expected) << steps[frame].what;
        if (frame == 2) {
            ASSERT_NE(Finger(0), nullptr);
            // From (100, 100) to (130, 90) the finger moved by (30, -10).
            EXPECT_EQ(Finger(0)->deltaPosition, glm::vec2(30, -10));
            EXPECT_EQ(Finger(0)->position, glm::vec2(130, 90));
        }
    }
}

// A touch shows one phase per frame. The lift is therefore held back to the next frame, while its
// position (52, 60) is taken over at once, and the touch leaves the list in the third frame.
TEST_F(InputTest, ATapWithinOneFrameIsSeenAsBeganThenEndedNotLost) {
    Input::BeginFrame();
    Input::InjectTouch(3, {50, 60}, TouchPhase::Began);
    Input::InjectTouch(3, {52, 60}, TouchPhase::Ended);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(52, 60));

    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ACanceledTouchEndsAsCanceled) {
    Input::BeginFrame();
    Input::InjectTouch(0, {1, 1}, TouchPhase::Began);
    Input::BeginFrame();
    Input::InjectTouch(0, {1, 1}, TouchPhase::Canceled);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

// Down and Up hold only in the frame of the change, while the plain queries follow the held state.
// The middle frame injects nothing, so it shows the press ageing by BeginFrame alone.
TEST_F(InputTest, ButtonsAndKeysReportDownHeldAndUpOnTheRightFrames) {
    Input::BeginFrame();
    Input::InjectMouseButton(MouseButton::Left, true);
    Input::InjectKey(Key::Space, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));

    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));

    Input::BeginFrame();
    Input::InjectMouseButton(MouseButton::Left, false);
    Input::InjectKey(Key::Space, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, SdlFingersArriveInPixelsAndTheirSyntheticMouseTwinsAreDropped) {
    Input::BeginFrame();
    // On the 1000 by 500 screen, (0.25, 0.5) becomes pixel (250, 250), and the large SDL finger id
    // becomes 0.
    SDL_Event down = FingerEvent(SDL_FINGERDOWN, 987654321, 0.25f, 0.5f);
    Input::HandleSdlEvent(down);
    SDL_Event mouseTwin{};
    mouseTwin.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it synthesises from touches with this id. Counting them would report
    // one finger as both a touch and a left click.
    mouseTwin.button.which = SDL_TOUCH_MOUSEID;
    mouseTwin.button.button = SDL_BUTTON_LEFT;
    Input::HandleSdlEvent(mouseTwin);

    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(250, 250));
    EXPECT_TRUE(Input::touchSupported());
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_FALSE(Input::mousePresent());

    // Touches SDL makes up from the mouse are not touches.
    Input::BeginFrame();
    SDL_Event fake = FingerEvent(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    Input::HandleSdlEvent(fake);
    // The one touch is the real finger, still down from the frame before.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, KeyRepeatIsNotANewPressAndLosingFocusReleasesWhatIsHeld) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_k;
    Input::BeginFrame();
    Input::HandleSdlEvent(key);
    EXPECT_TRUE(Input::GetKeyDown(Key::K));

    Input::BeginFrame();
    // SDL sends further key-down events while a key is held and flags them as repeats; the first
    // event had this field at zero.
    key.key.repeat = 1;
    Input::HandleSdlEvent(key);
    EXPECT_FALSE(Input::GetKeyDown(Key::K));
    EXPECT_TRUE(Input::GetKey(Key::K));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The real key-up may go to another window, so losing focus has to stand in for it, including
    // the one-frame KeyUp.
    Input::HandleSdlEvent(focus);
    EXPECT_FALSE(Input::GetKey(Key::K));
    EXPECT_TRUE(Input::GetKeyUp(Key::K));
}

TEST_F(InputTest, MousePositionsScaleFromPointsToPixels) {
    // The second argument is the number of pixels per point, so the mouse at (100, 40) is reported
    // at (200, 80).
    Input::SetScreenSize({2000, 1000}, 2.0f);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 40;
    Input::BeginFrame();
    Input::HandleSdlEvent(motion);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 80));
    EXPECT_TRUE(Input::mousePresent());
}

}  // namespace
