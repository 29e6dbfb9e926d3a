/*
 * Keeps switched-off segment objects on a stack for reuse. Get takes the top one, or builds one
 * when the stack is empty, and places it before switching it on; Release switches it off and cuts
 * its links to worm and leader before stacking it.
 */
#include "game/Scripts/GameLoop/WormBodyPartPool.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/Scripts/GameLoop/WormBodyPart.h"

namespace Zelmora::Game {

using Engine::GameObject;

WormBodyPart* WormBodyPartPool::Make() {
    GameObject* object = Engine::Templates::Instantiate(partTemplate, &transform());
    if (!object) return nullptr;
    WormBodyPart* part = object->GetComponent<WormBodyPart>();
    if (!part) {
        Engine::Log::Error("The segment template \"{}\" has no WormBodyPart", partTemplate);
        GameObject::Destroy(object);
    }
    return part;
}

void WormBodyPartPool::Awake() {
    // A negative size cast to size_t would ask for an enormous reserve.
    pool.reserve(static_cast<size_t>(initialSize > 0 ? initialSize : 0));
    for (int i = 0; i < initialSize; ++i) {
        WormBodyPart* part = Make();
        // The first failure ends the filling; Get tries the template again on demand.
        if (!part) return;
        part->gameObject().SetActive(false);
        pool.push_back(part);
    }
}

WormBodyPart* WormBodyPartPool::Get(const glm::vec3& position, const glm::quat& rotation) {
    WormBodyPart* part = nullptr;
    if (!pool.empty()) {
        part = pool.back();
        pool.pop_back();
    } else {
        part = Make();
        if (!part) return nullptr;
    }
    Engine::Transform& t = part->transform();
    t.SetParent(&transform());
    t.SetPosition(position);
    t.SetRotation(rotation);
    // Speed left from the last chase would otherwise carry into the new one.
    part->velX = part->velY = 0.0f;
    part->gameObject().SetActive(true);
    return part;
}

// Release each segment once: a duplicate entry would let two Get calls return the same object.
void WormBodyPartPool::Release(WormBodyPart* part) {
    if (!part) return;
    part->gameObject().SetActive(false);
    part->transform().SetParent(&transform());
    part->wormController = nullptr;
    part->target = nullptr;
    pool.push_back(part);
}

void WormBodyPartPool::ClearPool() {
    while (!pool.empty()) {
        GameObject::Destroy(&pool.back()->gameObject());
        pool.pop_back();
    }
}

}  // namespace Zelmora::Game
