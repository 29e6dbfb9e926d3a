// What Physics::Raycast found: the collider the ray enters first, where, and how far along.
// The collider pointer is good for the current frame only.
#pragma once

#include <glm/vec2.hpp>

namespace Zelmora::Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace Zelmora::Engine
