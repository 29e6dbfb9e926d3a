// The game's art in one call: registers every sprite the catalogue describes (worm heads and
// bodies with their boost glows, food in its normal and ghost looks, arena floors, icons) and the
// arena's own pieces (border, magnet circle, the currency and mystery-box icons) in a sprite
// library, under the names ArtNames gives. The hub calls it once at start-up, before the
// library's Build; tools and tests call it on a library of their own.
//
// Each painter keeps copies of the descriptions it paints, so the catalogue need not outlive the
// call. A description with an unknown kind is painted as the placeholder look, with one logged
// line per broken entry; nothing fails.
#pragma once

#include "engine/render/SpriteLibrary.h"
#include "game/Scripts/Configs/GameConfig.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

class GameArt {
public:
    // Answers the names registered, in registration order.
    static std::vector<std::string> Register(Engine::SpriteLibrary& library, const GameConfig& config);
};

}  // namespace Zelmora::Game
