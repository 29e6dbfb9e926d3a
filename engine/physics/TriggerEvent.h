// One trigger contact starting or ending, as TriggerWorld::Step reports it to a listening volume.
// The user values are copied in so a handler can still tell who was involved after a volume was
// removed. Read by the scene glue (Physics) and by anyone driving a world directly.
#pragma once

#include "engine/physics/TriggerVolume.h"

#include <cstdint>

namespace Zelmora::Engine {

enum class TriggerEventType : uint8_t { Enter, Exit };

struct TriggerEvent {
    TriggerEventType type = TriggerEventType::Enter;
    VolumeId listener;
    VolumeId other;
    uint64_t listenerUser = 0;
    uint64_t otherUser = 0;
    // The other volume listens to this one too and received its own event for the pair in the
    // same step, so whoever tells both sides must not tell the other side twice.
    bool mirrored = false;
};

}  // namespace Zelmora::Engine
