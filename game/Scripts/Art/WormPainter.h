// Paints the worm skins: for every entry of `allWorms` a head facing up (forward is the top of
// the picture) with its eyes and accessory, one round body disc per palette entry with the skin's
// pattern, and the soft halo shown behind the head while the worm boosts. The discs are drawn to
// be shown unrotated, lit from the top-left, since turning sprites is what the software renderer
// does slowest; only the head turns. GameArt registers these at start-up; the skins screen and
// the contact sheet also call the Paint functions through the sprites they make.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Scripts/Configs/WormConfig.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

class WormPainter {
public:
    static constexpr float kPixelsPerUnit = 48.0f;        // arena
    static constexpr float kScreenPixelsPerUnit = 128.0f;  // skins screen, windows
    static constexpr float kGlowPixelsPerUnit = 32.0f;     // a soft halo needs few pixels
    // Head pictures span two units to leave room for horns, crowns, antennae and halos.
    static constexpr float kHeadUnits = 2.0f;
    // A body disc's shadow reaches a little past its rim.
    static constexpr float kBodyUnits = 1.34f;
    static constexpr float kGlowUnits = 3.0f;

    // Registers the head, body and glow sprites of one skin and appends their names.
    static void Register(Engine::SpriteLibrary& library, const WormConfig& worm, std::vector<std::string>& names);

    // The head disc of `radius` pixels centred on the painter's image.
    static void PaintHead(Engine::Painter& p, const WormHeadArt& art, float radius);
    // Body disc of palette entry `paletteIndex`, centred.
    static void PaintBody(Engine::Painter& p, const WormBodyArt& art, int paletteIndex, float radius);
    static void PaintGlow(Engine::Painter& p, Engine::Color color);

    // The colour of a skin's boost halo: the skin's brightest colour, so dark worms glow too.
    static Engine::Color GlowColor(const WormConfig& worm);
};

}  // namespace Zelmora::Game
