// A handle on a whole branch of an interface: its opacity multiplies every element below it,
// interactable false makes every control below ignore the player, and blocksRaycasts false lets
// pointers pass through the branch to whatever lies beneath. Windows fade with it; screens switch
// a panel off for input while it animates. With ignoreParentGroups the branch stops listening to
// groups further up.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether controls at this object are interactable as far as the groups above them say.
    static bool GroupsAllowInteraction(const GameObject& object);
};

}  // namespace Zelmora::Engine
