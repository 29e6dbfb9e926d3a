// Game controllers through SDL's own path: a virtual controller plugged in is opened and counted,
// its button and stick reach Input, and pulling it out releases what it held and says so; a
// rumble on a controller without a motor does nothing.
#include "engine/core/Gamepads.h"
#include "engine/core/Input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace Zelmora::Engine;

namespace {

// Feeds what SDL queued into the engine, as the frame loop does.
void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Gamepads::HandleSdlEvent(event);
        Input::HandleSdlEvent(event);
    }
}

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        Input::Reset();
        Pump();
    }
    void TearDown() override {
        Gamepads::CloseAll();
        Input::Reset();
        SDL_Quit();
    }
};

TEST_F(GamepadTest, AVirtualControllerIsOpenedPressesSteersAndIsUnplugged) {
    int unplugged = 0;
    auto subscription = Gamepads::Disconnected.Subscribe([&] { ++unplugged; });
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Pump();
    ASSERT_EQ(Gamepads::Count(), 1);
    EXPECT_TRUE(Input::gamepadConnected());
    EXPECT_FALSE(Gamepads::CanRumble());
    Gamepads::Rumble(1.0f, 0.2f);  // no motor: nothing to do, nothing to fail

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickUpdate();
    Pump();
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A));
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::A));
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftX), 1.0f, 1e-3f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A)) << "still held";
    EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::A)) << "pressed only in its own frame";

    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    Pump();
    EXPECT_EQ(Gamepads::Count(), 0);
    EXPECT_FALSE(Input::gamepadConnected());
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A)) << "a button held on a controller that went is let go";
    EXPECT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.0f);
    EXPECT_EQ(unplugged, 1);
}

}  // namespace
