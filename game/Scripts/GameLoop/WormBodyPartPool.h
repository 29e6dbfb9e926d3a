// The match's stock of computer-worm segments (GameScene::botPool): computer worms take segments
// here when they grow and hand them back when they shrink or die, so a long match does not keep
// building and destroying objects. Filled with `initialSize` segments when it wakes; an empty pool
// grows instead of refusing.
#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace Zelmora::Game {

class WormBodyPart;

class WormBodyPartPool : public Engine::Component {
public:
    // Template of a computer worm's segment.
    std::string partTemplate = "BotBodyPart";
    int initialSize = 20;
    // Inactive segments, the last released first out.
    std::vector<WormBodyPart*> pool;

    void Awake() override;
    WormBodyPart* Get(const glm::vec3& position, const glm::quat& rotation);
    void Release(WormBodyPart* part);
    void ClearPool();

private:
    WormBodyPart* Make();
};

}  // namespace Zelmora::Game
