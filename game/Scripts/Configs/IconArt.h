// An icon, as a description our painter turns into a sprite: a pictogram kind drawn in its
// colours (first the main colour, then details; a flag's colours are its stripes in order) with an
// optional short label painted on it, such as the rank on a medal. Every icon of the catalogue is
// one: currency and booster icons, wheel rewards, medals, goal icons, flags and rarity plates.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/ArtKinds.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

struct IconArt {
    IconKind kind = IconKind::Coin;
    std::vector<Engine::Color> colors;
    std::string label;
};

}  // namespace Zelmora::Game
