// The look of one rarity on the skins screen, indexed by the rarity's value in the catalogue: the
// glow behind a worm cell, the cell's gradient and the plate behind the rarity label.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/IconArt.h"

namespace Zelmora::Game {

struct RarityScheme {
    Engine::Color glowColor = Engine::Color::White();
    Engine::Color gradientColor = Engine::Color::White();
    IconArt rateBackground;
};

}  // namespace Zelmora::Game
