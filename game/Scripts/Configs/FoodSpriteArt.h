// One food picture, as a description our painter turns into a sprite: a shape filled with `color`
// and a small shine in `shineColor`. A food object multiplies it by its tint (white, or a random
// entry of the skin's `availableColors` when the skin is multi-coloured), so multi-coloured skins
// paint their shapes in light colours and let the tint colour them.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/ArtKinds.h"

namespace Zelmora::Game {

struct FoodSpriteArt {
    FoodShape shape = FoodShape::Orb;
    Engine::Color color = Engine::Color::White();
    Engine::Color shineColor = Engine::Color::White();
    // The catalogue left this picture out: it is painted as the placeholder (the loader said so).
    bool missing = false;
};

}  // namespace Zelmora::Game
