// The game controllers plugged in now, through SDL's game controller interface: it opens a
// controller when SDL reports it added (and every one present at start), closes it when it goes,
// keeps Input's count of controllers in step, and makes them rumble. Input holds what their
// buttons and sticks do; this class holds the devices.
#pragma once

#include "engine/core/Event.h"

union SDL_Event;

namespace Zelmora::Engine {

class Gamepads {
public:
    // Opens every controller already connected (call once SDL's game controller part runs).
    static void OpenConnected();
    // Handles SDL's device added and removed events; others are ignored.
    static void HandleSdlEvent(const SDL_Event& event);
    // Closes them all, before SDL shuts down.
    static void CloseAll();

    static int Count();
    // Whether a connected controller has a motor.
    static bool CanRumble();
    // Rumbles every controller that can, strength 0..1, for this long.
    static void Rumble(float strength, float seconds);

    // A controller was unplugged (after Input forgot what it held).
    static inline Event<> Disconnected;
};

}  // namespace Zelmora::Engine
