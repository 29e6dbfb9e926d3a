/*
 * Keeps one list of opened SDL controllers, told apart by instance id, and changes it as SDL
 * reports devices added and removed. Each change of the list ends up in Input as a new count,
 * which also clears the pad state held there. Counting and rumble read the same list, so a
 * controller that failed to open takes no part in them.
 */
#include "engine/core/Gamepads.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace Zelmora::Engine {

namespace {
struct Pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
};
std::vector<Pad>& Pads() {
    static std::vector<Pad> pads;
    return pads;
}

void Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL can also send an added event for a controller that OpenConnected has already opened;
    // this check keeps it from being listed twice.
    if (std::ranges::any_of(Pads(), [id](const Pad& p) { return p.id == id; })) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("Cannot open the game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    Pads().push_back({id, controller});
    Log::Info("Game controller connected: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "unnamed");
    Input::SetGamepadCount(static_cast<int>(Pads().size()));
}
}  // namespace

void Gamepads::OpenConnected() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void Gamepads::HandleSdlEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here which is a device index, but in the removed event it is an instance id, so only the
        // latter can be compared with Pad::id.
        Open(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto& pads = Pads();
        const auto gone = std::ranges::find_if(pads, [&](const Pad& p) { return p.id == event.cdevice.which; });
        if (gone == pads.end()) return;
        SDL_GameControllerClose(gone->controller);
        pads.erase(gone);
        Input::SetGamepadCount(static_cast<int>(pads.size()));
        Log::Info("Game controller disconnected");
        // Raised last, so a handler that asks for Count gets the lowered number.
        Disconnected.Invoke();
    }
}

void Gamepads::CloseAll() {
    for (const Pad& p : Pads()) SDL_GameControllerClose(p.controller);
    Pads().clear();
    Input::SetGamepadCount(0);
}

int Gamepads::Count() { return static_cast<int>(Pads().size()); }

bool Gamepads::CanRumble() {
    return std::ranges::any_of(Pads(), [](const Pad& p) { return SDL_GameControllerHasRumble(p.controller) == SDL_TRUE; });
}

void Gamepads::Rumble(float strength, float seconds) {
    // The cast drops the fraction: strength 0.5 gives 32767 of 65535.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
    for (const Pad& p : Pads())
        if (SDL_GameControllerHasRumble(p.controller)) SDL_GameControllerRumble(p.controller, level, level, ms);
}

}  // namespace Zelmora::Engine
