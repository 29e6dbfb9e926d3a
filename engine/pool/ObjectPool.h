// Instances of templates that come and go often (worm segments, pickups, floating numbers,
// one-shot sound players) are taken from here and returned instead of being built and destroyed.
// Take hands out a returned instance of the same template when one is free, else builds one; the
// instance is placed, switched on and told OnTaken (Poolable). Return tells it OnReturned,
// switches it off and puts it under the pool's own object, now or after a delay of game time.
//
// Where instances live: a taken instance lives where it is used, under the parent given or at the
// root of the active scene; returned instances wait, inactive, under the pool's object in the
// persistent scene, so they outlive scene changes. When a scene ends, every instance taken while
// it was the active scene is returned; those that lived inside it have ended with it and are
// simply forgotten (the pool builds afresh next time).
#pragma once

#include "engine/pool/PoolTemplate.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace Zelmora::Engine {

class ObjectPool {
public:
    // A template registered with Templates by name; an unknown name logs one line and answers null.
    static GameObject* Take(std::string_view templateName, Transform* parent = nullptr);
    static GameObject* Take(std::string_view templateName, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
    static GameObject* Take(const PoolTemplate& source, Transform* parent = nullptr);
    static GameObject* Take(const PoolTemplate& source, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
    // The same, answering a component of the instance: ObjectPool::Take<WorldCurrency>("worldCurrency").
    template <typename T, typename Source, typename... Rest>
    static T* Take(const Source& source, Rest&&... rest) {
        GameObject* object = Take(source, std::forward<Rest>(rest)...);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Puts the instance away now, or after delaySeconds of game time (unless it was returned and
    // taken again meanwhile). An object the pool did not build logs one line, is destroyed, and
    // answers false.
    static bool Return(GameObject* object, float delaySeconds = 0.0f);
    static void ReturnAll();

    static int SpareCount(std::string_view key);
    static int TakenCount(std::string_view key);

    // Destroys the pool's object and every returned instance, and forgets the rest. For tests.
    static void Reset();

private:
    friend class PoolKeeper;
    struct Placement;

    static GameObject* Take(std::string_view key, const Templates::Builder* builder, const Placement& placement);
    static void Step();
    static void Forget();
};

}  // namespace Zelmora::Engine
