// The picture of a worm's body parts, as a description our painter turns into sprites. Every body
// part is a disc: part i of a worm takes palette[i % palette size] as its disc colour, so a
// two-colour palette gives a banded worm at arena scale, and the pattern is painted on each disc
// in `patternColor`. It is what a worm skin's `bodySprite` holds. The palette must not be empty.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/ArtKinds.h"

#include <vector>

namespace Zelmora::Game {

struct WormBodyArt {
    std::vector<Engine::Color> palette;
    BodyPattern pattern = BodyPattern::Solid;
    Engine::Color patternColor = Engine::Color::White();
    Engine::Color outlineColor = Engine::Color::Hex(0x2E5E1F);
    // The catalogue left this picture out: it is painted as the placeholder (the loader said so).
    bool missing = false;
};

}  // namespace Zelmora::Game
