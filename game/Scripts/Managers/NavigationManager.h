// What the desktop's keys, a controller's system buttons and the system's own events do wherever
// the player is. It lives on the hub's object for the whole run.
//
// Back (Escape, a controller's B, a phone's back button): closes the window on top when that
// window may be closed (a window that must be answered stays), else pauses a running match, else
// leaves a screen for the menu, else in the menu closes the mode selection or asks before quitting.
// Pause (P, a controller's Start): pauses a running match, or resumes it from the pause window.
// The player going away (focus lost, minimised, hidden, sent to the background) pauses a running
// match and saves the profile; so does unplugging a controller in a match. Quitting saves too.
// Focus: wherever the directions do not steer a worm (menus, screens, windows, a paused or ended
// match), a controller's d-pad or left stick and the keyboard's arrows move the interface's focus
// and A or Return press it, so a controller alone reaches every button a finger could tap.
#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Zelmora::Game {

class BaseModal;

class NavigationManager : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

    // The back rule and the pause key, as the keys and buttons above do them.
    void Back();
    void TogglePause();
    // The player went away: pause a running match and save.
    void OnInterrupted();

    // The window on top of the others, if one is open and not already closing.
    static BaseModal* TopWindow();
    // Whether the directions steer the player's worm now (a running match, not paused, no
    // revive offer), so they do not move the focus.
    static bool DirectionsSteer();

    // A held direction moves the focus again after this long, then at this pace (real seconds).
    static constexpr float kRepeatDelay = 0.45f;
    static constexpr float kRepeatInterval = 0.15f;
    // How far the stick must lean before it counts as a direction.
    static constexpr float kStickThreshold = 0.5f;

private:
    static void SaveProfile();
    void Navigate();
    // The direction asked of the focus this frame: a new press, or a held one repeating.
    glm::vec2 AskedDirection();

    // Whether the player's last input was a pointer (mouse, finger) rather than keys or a
    // controller, and whether the directions steered last frame: a controller player whose match
    // pauses or ends finds the focus shown at once.
    bool pointerLast = true;
    bool steeredLastFrame = false;
    glm::vec2 heldDirection{0.0f};
    float heldSeconds = 0.0f;
    float nextRepeat = 0.0f;
};

}  // namespace Zelmora::Game
