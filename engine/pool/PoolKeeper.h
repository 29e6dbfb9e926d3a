// Lives on the pool's own object in the persistent scene and gives the pool its moment in each
// frame's update: returns that were asked for after a delay, and the instances of scenes that have
// ended. When its object goes (a full reset), the pool forgets everything with it.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {

class PoolKeeper : public Component {
public:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Zelmora::Engine
