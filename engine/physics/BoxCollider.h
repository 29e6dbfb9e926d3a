// A box-shaped trigger volume, axis-aligned in the world: rotation is not applied, since the
// arena's boxes (borders, the camera's visibility box) never turn. `size` is the full size in the
// object's own space and is scaled by the transform.
#pragma once

#include "engine/physics/Collider.h"

#include <glm/vec3.hpp>

namespace Zelmora::Engine {

class BoxCollider : public Collider {
public:
    ColliderField<glm::vec3> size{fieldsWritten, glm::vec3(1.0f)};

    // Sets the size and centre offset together, in the object's own space.
    void SetSize(const glm::vec3& newSize, const glm::vec3& newCenter = glm::vec3(0.0f)) {
        size = newSize;
        center = newCenter;
    }

protected:
    TriggerVolume Describe() const override;
    glm::vec3 ShapeSize() const override { return size; }
};

}  // namespace Zelmora::Engine
