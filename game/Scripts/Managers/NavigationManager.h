// What the desktop's keys, a controller's system buttons and the system's own events do wherever
// the player is. It lives on the hub's object for the whole run.
//
// Back (Escape, a controller's B, a phone's back button): closes the window on top when that
// window may be closed (a window that must be answered stays), else pauses a running match, else
// leaves a screen for the menu, else in the menu closes the mode selection or asks before quitting.
// Pause (P, a controller's Start): pauses a running match, or resumes it from the pause window.
// The player going away (focus lost, minimised, hidden, sent to the background) pauses a running
// match and saves the profile; so does unplugging a controller in a match. Quitting saves too.
#pragma once

#include "engine/scene/Component.h"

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

private:
    static void SaveProfile();
};

}  // namespace Zelmora::Game
