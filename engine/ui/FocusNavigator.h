// The way through the interface without a pointer (a controller's d-pad or stick, the keyboard's
// arrows): one control has the focus, shown by a ring around it; a direction moves the focus to
// the nearest control that way, and Press taps it at its centre, through the same hit test and
// delivery as a finger. Only controls a finger could tap take the focus: active, interactable,
// on the screen and not covered, so with a window open only the window's own controls count.
// A control may name a region that Up leads into first (Selectable::upInto).
// Along a scrolling list (a ScrollRect, or a RecycledList that makes its cells as they come into
// view) a direction goes through the list's entries, the ones out of view too: the list scrolls
// so that the focused entry and its ring show, and the focus leaves the list past its last entry.
// It leaves a list, along it or across it, only for a control that lies wholly beyond the list's
// edge that way; where there is none it stays on the entry.
//
// The ring is hidden until the first direction (which shows the focus where it is, or on the
// control marked focusFirst, else the largest), and goes again when the mouse or a finger is used, so a
// pointer player never sees it. When the focused control goes away or is covered (a window
// opened over it, the screen changed), Refresh moves the focus to where it would start on what
// is left, so a controller player lands in a window as it opens; until the player's first
// direction there, the focus keeps following that start while the screen settles.
//
// Who reads the controller and decides when the interface has the directions (not while they
// steer a worm) is the game's; this class only keeps and moves the focus.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Zelmora::Engine {

class Selectable;

class FocusNavigator {
public:
    // Moves the focus one step in a screen direction (y down; the dominant axis counts). With
    // the ring hidden it only shows it. False when there is nothing to focus.
    static bool Move(glm::vec2 direction);
    // Taps the focused control, showing the ring first if it was hidden (then nothing is
    // tapped: the player sees where the press would go). False when nothing was tapped.
    static bool Press();
    // Hides the ring; the focus is remembered for the next direction.
    static void Hide();
    // Once a frame: a ring shown on a control that is gone or covered moves to what is left.
    static void Refresh();

    // The focused control while the ring shows, else null.
    static Selectable* Focused();
    static bool IsShown();
    // The controls that may take the focus now.
    static std::vector<Selectable*> Candidates();
    // Forgets the focus and removes the ring, for a new run or a test.
    static void Reset();

    // The ring's name under the focused control, and how far it stands out around it.
    static constexpr const char* kRingName = "FocusRing";
    static constexpr float kRingOutset = 10.0f;
};

}  // namespace Zelmora::Engine
