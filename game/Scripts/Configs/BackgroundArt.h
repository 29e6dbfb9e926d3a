// An arena floor, as a description our painter turns into a repeating texture: the base colour
// with a pattern in `patternColor`, one pattern tile every `tileSize` world units. It is what a
// background's `backgroundTexture` (the arena floor and the customise preview) and its
// `previewSprite` (the list cell) hold.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/ArtKinds.h"

namespace Zelmora::Game {

struct BackgroundArt {
    Engine::Color baseColor = Engine::Color::Hex(0x2E7D32);
    Engine::Color patternColor = Engine::Color::Hex(0x388E3C);
    BackgroundPattern pattern = BackgroundPattern::Plain;
    float tileSize = 4.0f;
    // The catalogue left this picture out: it is painted as the placeholder (the loader said so).
    bool missing = false;
};

}  // namespace Zelmora::Game
