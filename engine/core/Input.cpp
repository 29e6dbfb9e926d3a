/*
 * Gathers SDL events and injected input into per-frame state that the getters read. Both sources
 * meet in the same private helpers, which drop reports that change nothing. Held state lasts
 * across frames, while the down and up flags, movement, wheel and text pile up until BeginFrame
 * clears them, so BeginFrame has to run before the frame's events are fed in. Fingers are tracked
 * in states, and touches is the copy that readers see.
 */
#include "engine/core/Input.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Zelmora::Engine {

// Samples checked at compile time, because HandleSdlEvent casts SDL's codes straight to these
// enums. Several are the last name of a run that counts up from its first value, such as F12, Up
// and RightGui, so a name added or dropped inside the run breaks the build.
static_assert(static_cast<int32_t>(Key::Space) == SDLK_SPACE);
static_assert(static_cast<int32_t>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<int32_t>(Key::K) == SDLK_k);
static_assert(static_cast<int32_t>(Key::F12) == SDLK_F12);
static_assert(static_cast<int32_t>(Key::Up) == SDLK_UP);
static_assert(static_cast<int32_t>(Key::RightGui) == SDLK_RGUI);
static_assert(static_cast<int32_t>(Key::AppBack) == SDLK_AC_BACK);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

void Input::BeginFrame() {
    // Finished touches must go before the pending ends are applied below; the other way round, a
    // quick tap's end would be erased before a reader saw it.
    std::erase_if(states, [](const TouchState& s) {
        return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
    });
    for (TouchState& s : states) {
        s.touch.deltaPosition = glm::vec2(0.0f);
        // A finger that went down and up in frame 1 was shown as Began. At the start of frame 2 it
        // turns into Ended here, and the BeginFrame of frame 3 erases it.
        if (s.endPending) {
            s.touch.phase = s.pendingPhase;
            s.endPending = false;
        } else {
            s.touch.phase = TouchPhase::Stationary;
        }
    }
    PublishTouches();

    mouseMove = glm::vec2(0.0f);
    wheel = glm::vec2(0.0f);
    for (int i = 0; i < kMouseButtonCount; ++i) buttonDown[i] = buttonUp[i] = false;
    keysDown.clear();
    keysUp.clear();
    typed.clear();
    // padHeld and padAxes stay as they are, since SDL reports changes and sends nothing for a
    // button that is simply kept down.
    for (bool& d : padDown) d = false;
}

// Leaves screenSize and pixelScale alone, so positions still convert correctly after a reset.
void Input::Reset() {
    gamepadCount = 0;
    for (int i = 0; i < kGamepadButtonCount; ++i) padHeld[i] = padDown[i] = false;
    for (float& a : padAxes) a = 0.0f;
    states.clear();
    touches.clear();
    hasTouch = false;
    mouse = mouseMove = wheel = glm::vec2(0.0f);
    mouseSeen = false;
    for (int i = 0; i < kMouseButtonCount; ++i) buttonHeld[i] = buttonDown[i] = buttonUp[i] = false;
    keysHeld.clear();
    keysDown.clear();
    keysUp.clear();
    typed.clear();
}

void Input::SetScreenSize(glm::ivec2 pixels, float pixelsPerPoint) {
    screenSize = pixels;
    // A scale of zero would put every mouse position in the corner, so anything not above zero
    // counts as 1.
    pixelScale = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

void Input::DetectDevices() {
    // Only sets the flag and does not clear it, so support learned from a finger or forced by a
    // driver survives a call that finds no device.
    if (SDL_GetNumTouchDevices() > 0) hasTouch = true;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::Warning("No touch at index {} (there are {})", index, touchCount());
        return {};
    }
    return touches[index];
}

bool Input::GetMouseButton(MouseButton button) { return buttonHeld[static_cast<int>(button)]; }
bool Input::GetMouseButtonDown(MouseButton button) { return buttonDown[static_cast<int>(button)]; }
bool Input::GetMouseButtonUp(MouseButton button) { return buttonUp[static_cast<int>(button)]; }

bool Input::GetGamepadButton(GamepadButton button) {
    const int i = static_cast<int>(button);
    return i >= 0 && i < kGamepadButtonCount && padHeld[i];
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    const int i = static_cast<int>(button);
    return i >= 0 && i < kGamepadButtonCount && padDown[i];
}
bool Input::AnyGamepadInput() {
    for (const bool held : padHeld)
        if (held) return true;
    for (const float axis : padAxes)
        if (axis > 0.5f || axis < -0.5f) return true;
    return false;
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    const int i = static_cast<int>(axis);
    return i >= 0 && i < kGamepadAxisCount ? padAxes[i] : 0.0f;
}

void Input::SetGamepadCount(int count) {
    gamepadCount = std::max(0, count);
    // A controller pulled out while a button was held must not leave it held for good; the
    // others report their state again with their next event.
    for (int i = 0; i < kGamepadButtonCount; ++i) padHeld[i] = false;
    for (float& a : padAxes) a = 0.0f;
}

void Input::InjectGamepadButton(GamepadButton button, bool down) {
    const int i = static_cast<int>(button);
    // SDL's button codes can lie beyond the ones kept here, so the range is checked before the
    // arrays are used. A repeated state returns too, so padDown marks only a change from up to
    // down.
    if (i < 0 || i >= kGamepadButtonCount || padHeld[i] == down) return;
    padHeld[i] = down;
    if (down) padDown[i] = true;
}

void Input::InjectGamepadAxis(GamepadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    if (i >= 0 && i < kGamepadAxisCount) padAxes[i] = std::clamp(value, -1.0f, 1.0f);
}

bool Input::GetKey(Key key) { return std::ranges::find(keysHeld, key) != keysHeld.end(); }
bool Input::GetKeyDown(Key key) { return std::ranges::find(keysDown, key) != keysDown.end(); }
bool Input::GetKeyUp(Key key) { return std::ranges::find(keysUp, key) != keysUp.end(); }

void Input::HandleSdlEvent(const SDL_Event& event) {
    const glm::vec2 screen(screenSize);
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // This test has to come before hasTouch is set, or a mouse click that SDL also reports as
        // a finger would turn touch support on.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        hasTouch = true;
        // On a 1280 by 720 screen a finger at (0.5, 0.25) lands on pixel (640, 180).
        const glm::vec2 p(event.tfinger.x * screen.x, event.tfinger.y * screen.y);
        if (event.type == SDL_FINGERDOWN) TouchDown(event.tfinger.fingerId, p);
        else if (event.type == SDL_FINGERMOTION) TouchMove(event.tfinger.fingerId, p);
        else TouchUp(event.tfinger.fingerId, p, false);
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        // With a pixelScale of 2, the window point (100, 50) becomes pixel (200, 100).
        InjectMouse(FromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        InjectMouse(FromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        switch (event.button.button) {
        case SDL_BUTTON_LEFT: Button(MouseButton::Left, down); break;
        case SDL_BUTTON_RIGHT: Button(MouseButton::Right, down); break;
        case SDL_BUTTON_MIDDLE: Button(MouseButton::Middle, down); break;
        default: break;
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // SDL reverses the values when the direction is flipped; multiplying by -1 turns them
        // back, so y positive keeps one meaning.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InjectMouseWheel(glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is not a new press.
        if (event.key.repeat) return;
        KeyChange(static_cast<Key>(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        typed += event.text.text;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        InjectGamepadButton(static_cast<GamepadButton>(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // SDL's range is -32768 to 32767, so the lowest value comes out just below -1 and is
        // clamped in InjectGamepadAxis.
        InjectGamepadAxis(static_cast<GamepadAxis>(event.caxis.axis), static_cast<float>(event.caxis.value) / 32767.0f);
        break;
    case SDL_WINDOWEVENT:
        // Leaving the window (or losing focus) cancels what is held: otherwise a key released
        // elsewhere would stay down for good.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Loops over a copy because KeyChange erases from keysHeld. Going through KeyChange
            // also makes GetKeyUp report these keys.
            for (Key k : std::vector<Key>(keysHeld)) KeyChange(k, false);
            for (int i = 0; i < kMouseButtonCount; ++i)
                if (buttonHeld[i]) Button(static_cast<MouseButton>(i), false);
            for (bool& held : padHeld) held = false;
            // These fingers finish as Canceled and not Ended, so a reader can tell them from a
            // real lift. One that began in this frame is still shown as Began and turns Canceled
            // in the next.
            for (TouchState& s : std::vector<TouchState>(states))
                if (!s.endPending && s.touch.phase != TouchPhase::Ended && s.touch.phase != TouchPhase::Canceled)
                    TouchUp(s.sourceId, s.touch.position, true);
        }
        break;
    default:
        break;
    }
}

// fingerId only names the source: finger 2 becomes source -1002, while the id readers see comes
// from FreeFingerId.
void Input::InjectTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
    // Injected fingers live in a range of their own so they never meet SDL's ids.
    const int64_t source = -1000 - static_cast<int64_t>(fingerId);
    switch (phase) {
    case TouchPhase::Began: TouchDown(source, position); break;
    case TouchPhase::Moved: TouchMove(source, position); break;
    case TouchPhase::Ended: TouchUp(source, position, false); break;
    case TouchPhase::Canceled: TouchUp(source, position, true); break;
    case TouchPhase::Stationary: break;
    }
}

void Input::InjectMouse(glm::vec2 position) {
    // Adds up over the frame's events: moving x from 100 to 110 and then to 105 gives 10 - 5 = 5.
    mouseMove += position - mouse;
    mouse = position;
    mouseSeen = true;
}

void Input::InjectMouseButton(MouseButton button, bool down) { Button(button, down); }
void Input::InjectMouseWheel(glm::vec2 delta) { wheel += delta; }
void Input::InjectKey(Key key, bool down) { KeyChange(key, down); }
void Input::InjectText(const std::string& utf8) { typed += utf8; }

// Matches only fingers that are still down. An ended one stays in states for a while, and a new
// touch with the same source id must get its own entry instead of reviving it.
Input::TouchState* Input::FindTouch(int64_t sourceId) {
    for (TouchState& s : states)
        if (s.sourceId == sourceId && s.touch.phase != TouchPhase::Ended && s.touch.phase != TouchPhase::Canceled &&
            !s.endPending)
            return &s;
    return nullptr;
}

int Input::FreeFingerId() {
    // Fingers that ended this frame still hold their id until the next frame, so one frame's
    // list never shows the same id twice.
    for (int id = 0;; ++id) {
        // With ids 0 and 2 in use this returns 1. The search ends because states is finite.
        const bool used = std::ranges::any_of(states, [id](const TouchState& s) { return s.touch.fingerId == id; });
        if (!used) return id;
    }
}

void Input::TouchDown(int64_t sourceId, glm::vec2 position) {
    if (FindTouch(sourceId)) {
        // A second down for a finger we think is down: the up was lost; treat it as movement.
        TouchMove(sourceId, position);
        return;
    }
    TouchState s{sourceId, {FreeFingerId(), position, glm::vec2(0.0f), TouchPhase::Began}};
    states.push_back(s);
    PublishTouches();
}

void Input::TouchMove(int64_t sourceId, glm::vec2 position) {
    TouchState* s = FindTouch(sourceId);
    if (!s) return;
    // The step is taken before position is overwritten, and is added so that several moves in one
    // frame sum up. A finger in its first frame keeps the phase Began even when it moves, so its
    // start stays visible.
    s->touch.deltaPosition += position - s->touch.position;
    s->touch.position = position;
    if (s->touch.phase == TouchPhase::Stationary) s->touch.phase = TouchPhase::Moved;
    PublishTouches();
}

void Input::TouchUp(int64_t sourceId, glm::vec2 position, bool canceled) {
    TouchState* s = FindTouch(sourceId);
    if (!s) return;
    s->touch.deltaPosition += position - s->touch.position;
    s->touch.position = position;
    const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // Began means the finger went down in this very frame. Overwriting the phase now would hide
    // the press, so the end is stored for the next BeginFrame.
    if (s->touch.phase == TouchPhase::Began) {
        s->endPending = true;
        s->pendingPhase = end;
    } else {
        s->touch.phase = end;
    }
    PublishTouches();
}

// Refills the list in the order of states. A span taken from Touches earlier must not be used
// after this, as the elements are replaced and the storage may move.
void Input::PublishTouches() {
    touches.clear();
    for (const TouchState& s : states) touches.push_back(s.touch);
}

void Input::Button(MouseButton button, bool down) {
    const int i = static_cast<int>(button);
    // Only real changes pass, so the flags mark true presses and releases. A click that starts and
    // ends within one frame leaves both flags set and the button not held.
    if (down == buttonHeld[i]) return;
    buttonHeld[i] = down;
    (down ? buttonDown : buttonUp)[i] = true;
}

void Input::KeyChange(Key key, bool down) {
    const bool held = GetKey(key);
    // Keeps each key in keysHeld at most once. A key pressed twice in one frame does enter
    // keysDown twice, which makes no difference to the lookups.
    if (down == held) return;
    if (down) {
        keysHeld.push_back(key);
        keysDown.push_back(key);
    } else {
        std::erase(keysHeld, key);
        keysUp.push_back(key);
    }
}

}  // namespace Zelmora::Engine
