// The pool's note on each object it built: which template it is, whether it is out or put away,
// which scene it was taken in, and how the template left its transform, so a reused instance
// starts as a fresh one would. Added by ObjectPool; game code does not touch it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace Zelmora::Engine {

class GameObject;

class PooledInstance : public Component {
public:
    std::string key;
    unsigned generation = 0;      // counts takes, so a return planned for an earlier take is ignored
    bool spare = false;           // put away, waiting to be taken
    Handle<GameObject> sceneMark;  // reads null once the scene it was taken in has ended
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

}  // namespace Zelmora::Engine
