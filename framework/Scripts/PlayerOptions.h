// The player's control and accessibility options, kept in the local preferences beside the sound
// settings: the touch joystick's size, dead zone and whether it floats under the finger or stays
// in its corner, the side of the boost button (left-handed play), the interface scale, reduced
// motion (no camera shake, calmer pulses), a marker on the player's own worm, fullscreen and the
// frame counter. Load reads them all once, puts any value outside its range back inside it and
// says so in one log line; the setters store at once and raise Changed, so what shows them
// follows without a restart.
#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace Zelmora::Game {

// How the player's worm is marked among the others.
enum class PlayerMarker { None = 0, Outline = 1, Arrow = 2 };

class PlayerOptions {
public:
    struct Range {
        std::string_view key;
        int minimum;
        int maximum;
        int fallback;
    };
    static constexpr Range kJoystickSize{"joystickSize", 60, 160, 100};        // percent of the standard size
    static constexpr Range kJoystickDeadZone{"joystickDeadZone", 0, 40, 3};    // percent of the radius
    static constexpr Range kJoystickFloating{"joystickFloating", 0, 1, 1};
    static constexpr Range kBoostOnLeft{"boostOnLeft", 0, 1, 0};
    static constexpr Range kInterfaceScale{"interfaceScale", 80, 150, 100};    // percent
    static constexpr Range kReducedMotion{"reducedMotion", 0, 1, 0};
    static constexpr Range kPlayerMarker{"playerMarker", 0, 2, 0};
    static constexpr Range kFullscreen{"fullscreen", 0, 1, 0};
    static constexpr Range kShowFps{"showFps", 0, 1, 0};

    // Reads every option from the preferences, clamping what is out of range (stored back, with
    // one warning naming each value that was mended).
    static void Load();

    // The option stored under this key, or null.
    static const Range* Find(std::string_view key);

    static int Get(const Range& option);
    // Stores the value (clamped) and raises Changed.
    static void Set(const Range& option, int value);

    static float JoystickScale() { return Get(kJoystickSize) / 100.0f; }
    static float JoystickDeadZone() { return Get(kJoystickDeadZone) / 100.0f; }
    static bool JoystickFloating() { return Get(kJoystickFloating) == 1; }
    static bool BoostOnLeft() { return Get(kBoostOnLeft) == 1; }
    static float InterfaceScale() { return Get(kInterfaceScale) / 100.0f; }
    static bool ReducedMotion() { return Get(kReducedMotion) == 1; }
    static PlayerMarker Marker() { return static_cast<PlayerMarker>(Get(kPlayerMarker)); }
    static bool Fullscreen() { return Get(kFullscreen) == 1; }
    static bool ShowFps() { return Get(kShowFps) == 1; }

    static inline Engine::Event<> Changed;
};

}  // namespace Zelmora::Game
