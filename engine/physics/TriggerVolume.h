// The value types of the trigger world: the id of a volume, its shape, and the description a
// caller hands to TriggerWorld::Add. A volume is a circle or an axis-aligned box on one of 32
// layers; a listening volume reports its contacts with the layers in its mask. The user value is
// opaque to the world: the scene glue keeps its collider there, tests keep a name.
#pragma once

#include <glm/vec2.hpp>

#include <compare>
#include <cstdint>

namespace Zelmora::Engine {

enum class VolumeShape : uint8_t { Circle, Box };

// Names one volume of one world. The generation makes an id of a removed volume stale, even once
// its slot holds a newer volume.
struct VolumeId {
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
    uint32_t slot = kNoSlot;
    uint32_t generation = 0;

    bool IsNone() const { return slot == kNoSlot; }
    auto operator<=>(const VolumeId&) const = default;
};

struct TriggerVolume {
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    VolumeShape shape = VolumeShape::Circle;
    glm::vec2 center{0.0f};
    float radius = 0.5f;               // circles
    glm::vec2 halfExtents{0.5f};       // boxes
    int layer = 0;                     // 0..31
    // Volumes that share a non-zero group never touch: a body's own parts stay quiet.
    int group = 0;
    bool enabled = true;
    bool listens = false;
    uint32_t listenMask = kAllLayers;  // the layers a listener reports
    uint64_t user = 0;

    static TriggerVolume Circle(glm::vec2 center, float radius, int layer) {
        TriggerVolume v = At(VolumeShape::Circle, center, layer);
        v.radius = radius;
        return v;
    }
    static TriggerVolume Box(glm::vec2 center, glm::vec2 halfExtents, int layer) {
        TriggerVolume v = At(VolumeShape::Box, center, layer);
        v.halfExtents = halfExtents;
        return v;
    }
    TriggerVolume& Listening(uint32_t mask = kAllLayers) {
        listens = true;
        listenMask = mask;
        return *this;
    }
    TriggerVolume& InGroup(int g) {
        group = g;
        return *this;
    }
    TriggerVolume& WithUser(uint64_t value) {
        user = value;
        return *this;
    }
    TriggerVolume& Disabled() {
        enabled = false;
        return *this;
    }
    // Half the size along each axis, whatever the shape.
    glm::vec2 HalfSize() const { return shape == VolumeShape::Circle ? glm::vec2(radius) : halfExtents; }

private:
    static TriggerVolume At(VolumeShape shape, glm::vec2 center, int layer) {
        TriggerVolume v;
        v.shape = shape;
        v.center = center;
        v.layer = layer;
        return v;
    }
};

}  // namespace Zelmora::Engine
