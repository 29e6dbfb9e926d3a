// The player's worm on the keyboard and a game controller: arrows, WASD and the left stick turn it
// by direction (past the stick's dead zone), letting go keeps the last direction, Shift, the
// controller's A and its right trigger boost; and pausing stops the worm, the clock and the boost
// cost until the match resumes.
#include "engine/app/Application.h"
#include "tests/game/GameLoop/MatchWorld.h"

#include <SDL2/SDL.h>

#include <functional>

namespace Zelmora::Game {
namespace {

using Engine::Input;
using Engine::Key;

// Feeds a made-up event straight to the application's handler, so no device or SDL event queue is
// involved. The value must stay within -1 to 1, since the scaled number has to fit a signed 16-bit
// field: 0.9 becomes 29490.
void Axis(SDL_GameControllerAxis axis, float value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = static_cast<Sint16>(value * 32767.0f);
    Engine::Application::HandleEvent(event);
}

// Takes the same direct path as Axis, with the event type telling press from release.
void Button(SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = static_cast<Uint8>(button);
    Engine::Application::HandleEvent(event);
}

class DesktopControlTest : public MatchWorld {
protected:
    // A worm faces along its local x axis, so its right vector is its direction of travel.
    glm::vec2 Heading(PlayerController* player) const { return glm::vec2(player->transform().GetRight()); }
};

// The cases share one worm, and each starts from the heading the one before left behind. The
// widest turn between neighbours is 135 degrees, from left to down-right; at 7.5 degrees a frame
// that takes 18 frames, well inside the 40 allowed.
TEST_F(DesktopControlTest, KeysAndTheStickTurnTheWormByDirection) {
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
        glm::vec2 heading;
    };
    // SDL's vertical stick axis grows downward, so -1 is up and must give a heading of +y. Two
    // keys held together give a diagonal of length one, 0.7071 on each axis.
    const Case cases[] = {
        {"up arrow", [](bool d) { Input::InjectKey(Key::Up, d); }, {0.0f, 1.0f}},
        {"A key", [](bool d) { Input::InjectKey(Key::A, d); }, {-1.0f, 0.0f}},
        {"S and D", [](bool d) { Input::InjectKey(Key::S, d); Input::InjectKey(Key::D, d); }, {0.7071f, -0.7071f}},
        {"stick up", [](bool d) { Axis(SDL_CONTROLLER_AXIS_LEFTY, d ? -1.0f : 0.0f); }, {0.0f, 1.0f}},
        {"stick right", [](bool d) { Axis(SDL_CONTROLLER_AXIS_LEFTX, d ? 1.0f : 0.0f); }, {1.0f, 0.0f}},
        {"d-pad down", [](bool d) { Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, d); }, {0.0f, -1.0f}},
    };
    PlayerController* player = Player(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(true);
        Frames(40);
        EXPECT_NEAR(Heading(player).x, c.heading.x, 0.02f);
        EXPECT_NEAR(Heading(player).y, c.heading.y, 0.02f);
        // Released input must not be read as a direction of its own: the worm gets another 40
        // frames in which it could drift, and has to hold its heading.
        c.hold(false);
        Frames(40);
        EXPECT_NEAR(Heading(player).x, c.heading.x, 0.02f) << "letting go keeps the direction";
        EXPECT_NEAR(Heading(player).y, c.heading.y, 0.02f);
    }

    // A stick resting a little off centre steers nothing.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -0.2f);
    // The last case left the worm heading down. Had the -0.2 passed the dead zone, these frames
    // would have been enough to turn it left.
    Frames(40);
    EXPECT_NEAR(Heading(player).y, -1.0f, 0.02f);
}

TEST_F(DesktopControlTest, ShiftTheControllersAAndItsTriggerBoost) {
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
    };
    // Each entry can press and release its own input, so a boost that stayed on after one case
    // would fail that case's second check and not leak into the next.
    const Case cases[] = {
        {"shift", [](bool d) { Input::InjectKey(Key::LeftShift, d); }},
        {"A", [](bool d) { Button(SDL_CONTROLLER_BUTTON_A, d); }},
        {"right trigger", [](bool d) { Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, d ? 0.9f : 0.0f); }},
    };
    PlayerController* player = Player(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(true);
        // Gives the injected input time to reach the worm before its multiplier is read.
        Frames(2);
        EXPECT_FLOAT_EQ(player->boostMultiplier, GameScene::moveSpeedBoostMax);
        c.hold(false);
        Frames(2);
        EXPECT_FLOAT_EQ(player->boostMultiplier, 1.0f);
    }
}

TEST_F(DesktopControlTest, APauseStopsTheClockTheWormAndTheBoostCostUntilResumed) {
    PlayerController* player = Player(10);
    Frames(30);
    // Boosting is already on when the pause begins, so the pause has to interrupt a running cost
    // and not merely prevent a new one.
    GameScene::speedBoostButtonIsPressed = true;
    scene->PauseGame();
    ASSERT_TRUE(GameScene::isGamePaused);
    GameScene::speedBoostButtonIsPressed = true;  // a boost finger held through the pause
    const float clock = scene->remainingGameTime;
    const glm::vec3 at = player->transform().GetPosition();
    const int segments = player->totalBodyParts;
    // Unpaused, these frames would take ten seconds off the clock, and a boost paying one segment
    // per 70 frames would shrink the worm from 10 to its minimum of 3.
    Frames(600);
    EXPECT_FLOAT_EQ(scene->remainingGameTime, clock) << "ten seconds of frames, no game time";
    EXPECT_EQ(player->transform().GetPosition(), at);
    EXPECT_EQ(player->totalBodyParts, segments) << "no boost cost while paused";
    EXPECT_FALSE(scene->CanPause());

    // Released before the match resumes, so the second that follows is ordinary movement without a
    // boost.
    GameScene::speedBoostButtonIsPressed = false;
    scene->ResumeGame();
    Frames(60);
    // Sixty frames are one second of game time; the tolerance is little more than a single frame.
    // The clock goes on from where it stopped, with nothing deducted for the pause.
    EXPECT_NEAR(scene->remainingGameTime, clock - 1.0f, 0.02f);
    EXPECT_NE(player->transform().GetPosition(), at);
    EXPECT_FLOAT_EQ(Engine::Clock::timeScale, 1.0f);
}

}  // namespace
}  // namespace Zelmora::Game
