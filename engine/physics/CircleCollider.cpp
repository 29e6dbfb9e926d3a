/*
 * Places the circle in the world from its transform, keeping only x and y.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

TriggerVolume CircleCollider::Describe() const {
    const Transform& t = transform();
    const glm::vec3 c = t.TransformPoint(center);
    const glm::vec3 s = t.GetLossyScale();
    // Mirrored axes count by magnitude: radius 0.5 at scale (-3, 2) gives 1.5.
    TriggerVolume v = TriggerVolume::Circle({c.x, c.y}, radius * std::max(std::abs(s.x), std::abs(s.y)), 0);
    return Complete(v);
}

}  // namespace Zelmora::Engine
