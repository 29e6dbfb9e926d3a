// The picture of a worm's head, as a description our painter turns into a sprite: a round head in
// `color` with an outline, eyes in one of the eye styles, and an optional accessory on top. It is
// what a worm skin's `headSprite` holds, drawn in the arena, on the skins screen, in the discount
// offer and in reward windows. Colours are opaque unless the data says otherwise.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/ArtKinds.h"

namespace Zelmora::Game {

struct WormHeadArt {
    Engine::Color color = Engine::Color::Hex(0x7ED957);
    Engine::Color outlineColor = Engine::Color::Hex(0x2E5E1F);
    EyeStyle eyeStyle = EyeStyle::Round;
    // Pupils (the whites stay white); the visor is painted in this colour as a whole.
    Engine::Color eyeColor = Engine::Color::Hex(0x1B1B1B);
    HeadAccessory accessory = HeadAccessory::None;
    Engine::Color accessoryColor = Engine::Color::Hex(0xFFD54F);
    // The catalogue left this picture out: it is painted as the placeholder (the loader said so).
    bool missing = false;
};

}  // namespace Zelmora::Game
