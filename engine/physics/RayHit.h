// What TriggerWorld::Raycast found: the nearest volume the ray enters, where and how far along.
#pragma once

#include "engine/physics/TriggerVolume.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Zelmora::Engine {

struct RayHit {
    VolumeId volume;
    uint64_t user = 0;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // the surface normal where the ray enters
    float distance = 0.0f;
};

}  // namespace Zelmora::Engine
