// One volume an overlap query found: its collider and where the volume's centre is. A collider
// with many volumes (ChainCollider) is found once for each volume that overlaps.
#pragma once

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class Collider;

struct OverlapHit {
    Collider* collider = nullptr;
    glm::vec2 center{0.0f};
};

}  // namespace Zelmora::Engine
