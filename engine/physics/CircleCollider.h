// A round trigger volume. Its world radius is `radius` times the larger of the transform's x and
// y scale, so a worm's segments grow with the worm.
#pragma once

#include "engine/physics/Collider.h"

namespace Zelmora::Engine {

class CircleCollider : public Collider {
public:
    ColliderField<float> radius{fieldsWritten, 0.5f};

protected:
    TriggerVolume Describe() const override;
    glm::vec3 ShapeSize() const override { return glm::vec3(radius.get(), 0.0f, 0.0f); }
};

}  // namespace Zelmora::Engine
