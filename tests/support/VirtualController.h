// A game controller plugged in through SDL's virtual joysticks, with or without a rumble motor,
// for tests that need the game to see a real controller arrive, press and go. A headless
// application reads no system events by itself: Deliver hands it what SDL queued (the device
// added or removed, buttons and sticks), as a windowed frame would.
#pragma once

#include "engine/app/Application.h"

#include <SDL2/SDL.h>

namespace Zelmora::Testing {

class VirtualController {
public:
    explicit VirtualController(bool motor) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = motor ? "Test controller with a motor" : "Test controller";
        if (motor) desc.Rumble = [](void*, Uint16, Uint16) { return 0; };
        device = SDL_JoystickAttachVirtualEx(&desc);
        Deliver();
    }
    ~VirtualController() { Unplug(); }

    static void Deliver() {
        SDL_JoystickUpdate();
        Engine::Application::PumpEvents();
    }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool plugged() const { return device >= 0; }

    // Holds (or lets go of) a button; the game reads it at its next frame.
    void Button(SDL_GameControllerButton button, bool down) {
        if (SDL_Joystick* stick = Stick()) SDL_JoystickSetVirtualButton(stick, button, down ? 1 : 0);
        Deliver();
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        if (SDL_Joystick* stick = Stick()) SDL_JoystickSetVirtualAxis(stick, axis, value);
        Deliver();
    }

    void Unplug() {
        if (device < 0) return;
        SDL_JoystickDetachVirtual(device);
        device = -1;
        Deliver();
    }

private:
    SDL_Joystick* Stick() const {
        if (device < 0) return nullptr;
        // The joystick under the game controller the game opened (null before it has).
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    }

    int device = -1;
};

}  // namespace Zelmora::Testing
