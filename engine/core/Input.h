// What the player's fingers, mouse and keyboard did this frame. The frame loop calls BeginFrame
// once per frame (it ages the phases of the last frame), then feeds SDL's events through
// HandleSdlEvent; a headless driver feeds the same paths with the Inject calls instead. Game code
// and the interface toolkit only read.
//
// Positions are drawable pixels from the window's top-left corner, y down, the same convention
// as the camera's ScreenToWorld and the sprite batch's screen drawing.
//
// Touches carry small finger identifiers (0, 1, 2, ... the lowest free one at touch-down) and one
// phase per frame. A finger that goes down and up within one frame is reported as Began in that
// frame and Ended in the next, so a quick tap is never lost. SDL's synthetic mouse events made
// from touches (and synthetic touches made from the mouse) are dropped: a touch is a touch, and
// the interface must not see it twice.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

union SDL_Event;

namespace Zelmora::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Key codes. The values are SDL's key codes, so any key SDL knows can be named by casting its
// code; the common ones have names here so game code needs no SDL header.
enum class Key : int32_t {
    Unknown = 0,
    Return = '\r',
    Escape = '\x1B',
    Backspace = '\b',
    Tab = '\t',
    Space = ' ',
    Num0 = '0', Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    F1 = (58 | (1 << 30)), F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Right = (79 | (1 << 30)), Left, Down, Up,
    LeftControl = (224 | (1 << 30)), LeftShift, LeftAlt, LeftGui, RightControl, RightShift, RightAlt, RightGui,
    AppBack = (270 | (1 << 30)),  // a phone's back button
};

// A game controller's buttons and sticks, laid out as SDL's game controller interface lays them
// out (the values are SDL's, so any controller SDL knows maps onto them): A is the bottom face
// button, B the right one.
enum class GamepadButton : int {
    A = 0, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};
enum class GamepadAxis : int { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

class Input {
public:
    static constexpr int kMouseButtonCount = 3;
    static constexpr int kGamepadButtonCount = 15;
    static constexpr int kGamepadAxisCount = 6;

    // Ages last frame's input: ended touches go, the rest become Stationary, the "this frame"
    // flags of keys and buttons clear, and so do the wheel and the typed text.
    static void BeginFrame();
    // Translates one SDL event; events of no interest are ignored.
    static void HandleSdlEvent(const SDL_Event& event);
    // Forgets everything, for a new run or a test.
    static void Reset();

    // The drawable size in pixels and how many pixels make one window point (above 1 on high-DPI
    // screens): SDL reports mouse positions in points and touches as fractions of the window.
    static void SetScreenSize(glm::ivec2 pixels, float pixelsPerPoint = 1.0f);
    static glm::ivec2 ScreenSize() { return screenSize; }

    // Touch.
    static std::span<const Touch> Touches() { return {touches.data(), touches.size()}; }
    static int touchCount() { return static_cast<int>(touches.size()); }
    // The touch at this index of this frame's list; index out of range logs and answers a default.
    static Touch GetTouch(int index);
    // Whether the machine has a touch screen, which picks the control scheme. Found through SDL
    // at DetectDevices, set when a finger first touches, or forced by a driver.
    static bool touchSupported() { return hasTouch; }
    static void DetectDevices();
    static void SetTouchSupported(bool value) { hasTouch = value; }

    // Mouse.
    static glm::vec2 mousePosition() { return mouse; }
    static glm::vec2 mouseDelta() { return mouseMove; }
    static bool mousePresent() { return mouseSeen; }
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    // Wheel movement of this frame: y positive scrolls up (away from the player).
    static glm::vec2 mouseScrollDelta() { return wheel; }

    // Keys.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown() { return !keysDown.empty(); }
    // UTF-8 text typed this frame.
    static const std::string& inputString() { return typed; }

    // Game controllers, all connected ones read as one: a button is held when it is held on any.
    // Sticks answer -1..1 (y down, as SDL reports it), triggers 0..1; no dead zone is applied here.
    static bool gamepadConnected() { return gamepadCount > 0; }
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static float GetGamepadAxis(GamepadAxis axis);
    // Whether a controller is being used now: a button held, or a stick or trigger past half way.
    static bool AnyGamepadInput();
    // A controller came or went (SDL's device events, or a driver's injection); going away
    // releases what it held.
    static void SetGamepadCount(int count);

    // Injection for headless drivers and tests; the same paths SDL's events take. A touch phase
    // of Began puts a finger down, Moved moves it, Ended or Canceled lifts it; Stationary does
    // nothing. Unknown fingers in Moved, Ended or Canceled are ignored.
    static void InjectTouch(int fingerId, glm::vec2 position, TouchPhase phase);
    static void InjectMouse(glm::vec2 position);
    static void InjectMouseButton(MouseButton button, bool down);
    static void InjectMouseWheel(glm::vec2 delta);
    static void InjectKey(Key key, bool down);
    static void InjectText(const std::string& utf8);
    static void InjectGamepadButton(GamepadButton button, bool down);
    static void InjectGamepadAxis(GamepadAxis axis, float value);

private:
    struct TouchState {
        int64_t sourceId;  // SDL's finger id, or the injected finger id
        Touch touch;
        bool endPending = false;
        TouchPhase pendingPhase = TouchPhase::Ended;
    };
    static void TouchDown(int64_t sourceId, glm::vec2 position);
    static void TouchMove(int64_t sourceId, glm::vec2 position);
    static void TouchUp(int64_t sourceId, glm::vec2 position, bool canceled);
    static TouchState* FindTouch(int64_t sourceId);
    static int FreeFingerId();
    static void PublishTouches();
    static void Button(MouseButton button, bool down);
    static void KeyChange(Key key, bool down);
    static glm::vec2 FromPoints(float x, float y) { return glm::vec2(x, y) * pixelScale; }

    static inline std::vector<TouchState> states;
    static inline std::vector<Touch> touches;
    static inline bool hasTouch = false;

    static inline glm::vec2 mouse{0.0f};
    static inline glm::vec2 mouseMove{0.0f};
    static inline bool mouseSeen = false;
    static inline glm::vec2 wheel{0.0f};
    static inline bool buttonHeld[kMouseButtonCount] = {};
    static inline bool buttonDown[kMouseButtonCount] = {};
    static inline bool buttonUp[kMouseButtonCount] = {};

    static inline std::vector<Key> keysHeld;
    static inline std::vector<Key> keysDown;
    static inline std::vector<Key> keysUp;
    static inline std::string typed;

    static inline int gamepadCount = 0;
    static inline bool padHeld[kGamepadButtonCount] = {};
    static inline bool padDown[kGamepadButtonCount] = {};
    static inline float padAxes[kGamepadAxisCount] = {};

    static inline glm::ivec2 screenSize{1280, 720};
    static inline float pixelScale = 1.0f;
};

}  // namespace Zelmora::Engine
