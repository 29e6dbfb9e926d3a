// What a tween animates, for two purposes: a tween whose target has been destroyed is killed
// without callbacks (so no setter ever touches a dead object), and "kill or complete every tween
// of this object" finds the tweens by it. A target is an object, a component (which also counts as
// its object), a transform (its object), any handle of those, or a bare life token.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace Zelmora::Engine {

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const GameObject& object) : key(&object), life(object.lifeToken()), set(true) {}
    TweenTarget(const GameObject* object) : set(true) {
        if (object) *this = TweenTarget(*object);
    }
    TweenTarget(const Component& component)
        : key(&component), owner(&component.gameObject()), life(component.lifeToken()), set(true) {}
    TweenTarget(const Component* component) : set(true) {
        if (component) *this = TweenTarget(*component);
    }
    TweenTarget(const Transform& transform) : TweenTarget(transform.gameObject()) {}
    TweenTarget(const Transform* transform) : set(true) {
        if (transform) *this = TweenTarget(*transform);
    }
    TweenTarget(const LifeToken& token) : key(token.get()), life(token), set(true) {}
    // A null handle is a target that is already gone: the tween is killed on its first step.
    template <typename T>
    TweenTarget(const Handle<T>& handle) : TweenTarget(handle.Get()) {}

    // True once a target was given, even one that no longer exists.
    bool IsSet() const { return set; }
    bool Alive() const { return !life.expired(); }
    // Whether a tween bound to this target belongs to `other` (itself or, for a component, its
    // object).
    bool BelongsTo(const TweenTarget& other) const {
        return other.key && (key == other.key || owner == other.key);
    }

private:
    const void* key = nullptr;
    const void* owner = nullptr;
    std::weak_ptr<const bool> life;
    bool set = false;
};

}  // namespace Zelmora::Engine
