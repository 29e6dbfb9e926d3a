/*
 * Places the box in the world from its transform, keeping only x and y.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <glm/common.hpp>

namespace Zelmora::Engine {

TriggerVolume BoxCollider::Describe() const {
    const Transform& t = transform();
    const glm::vec3 c = t.TransformPoint(center);
    // A mirrored scale still gives a positive half: size 4 at scale -2 gives 4.
    const glm::vec3 half = glm::abs(size.get() * t.GetLossyScale()) * 0.5f;
    TriggerVolume v = TriggerVolume::Box({c.x, c.y}, {half.x, half.y}, 0);
    return Complete(v);
}

}  // namespace Zelmora::Engine
