#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Zelmora::Engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->GetParent()) {
        // Asked for every control every frame: most objects above a control hold no group, which
        // the kept first-group answer says without collecting the list.
        if (!t->gameObject().GetComponent<CanvasGroup>()) continue;
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Zelmora::Engine
