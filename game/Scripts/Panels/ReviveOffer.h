// The offer to bring the player's worm back after its first death in a match with enough score:
// the run's numbers, a five-second countdown, and a rewarded advertisement to accept.
#pragma once

#include "game/Scripts/Panels/BasePanel.h"

namespace Zelmora::Engine {
class Transform;
}

namespace Zelmora::Game {

class ReviveOffer : public BasePanel {
public:
    // The panel under the match canvas, switched off until it opens.
    static ReviveOffer* Build(Engine::Transform& canvas);
};

}  // namespace Zelmora::Game
