// Fits a screen's canvas to the shape of the device: on a wide screen (aspect at or above the
// threshold) the canvas follows the height, on a squarer one the width, so a layout authored for
// 16:9 neither runs off the sides of a tablet nor shrinks on a long phone. Screens put one on
// their canvas; it decides once, at start.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Game {

class CanvasScalerAdjuster : public Engine::Component {
public:
    float wideMatch = 1.0f;
    float tallMatch = 0.0f;
    float threshold = 1.6f;

    void Start() override;
};

}  // namespace Zelmora::Game
