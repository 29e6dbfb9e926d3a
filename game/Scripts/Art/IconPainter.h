// Paints the catalogue's icons: coins with a rim and a shine, faceted gems, keys, the booster
// pictograms (magnet, magnifier, lightning, star, radar), trophies, skulls, food, medals with
// their rank, rarity plates and flags, each in the colours its description gives (missing
// detail colours are derived from the main one), plus the pictures the catalogue has no entry
// for: the advertisement symbol of "<sprite=0>", the shop's mystery box, and the menu's and the
// reward screens' pictograms (missions, calendar, wheel, lock, tick, exchange arrows). GameArt registers
// every icon under its role's name (see ArtNames); an unknown kind paints the placeholder.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Scripts/Configs/IconArt.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Zelmora::Game {

class IconPainter {
public:
    static constexpr int kIconPixels = 128;
    static constexpr float kPixelsPerUnit = 64.0f;
    static constexpr int kWheelPixels = 512;

    // Registers one icon under `name` and appends the name.
    static void Register(Engine::SpriteLibrary& library, std::string name, const IconArt& art,
                         std::vector<std::string>& names);
    // The pictures that have no catalogue description.
    static void RegisterBuiltIns(Engine::SpriteLibrary& library, std::vector<std::string>& names);

    // Square for most kinds; a plate is a wide bar, a flag a 4:3 field.
    static glm::ivec2 PixelSize(IconKind kind);
    // Paints the icon to fill the painter's image.
    static void Paint(Engine::Painter& p, const IconArt& art);
    static void PaintAdvertisement(Engine::Painter& p);
    static void PaintMysteryBox(Engine::Painter& p);
    static void PaintMissions(Engine::Painter& p);
    static void PaintCalendar(Engine::Painter& p);
    static void PaintWheel(Engine::Painter& p);
    static void PaintLock(Engine::Painter& p);
    static void PaintCheck(Engine::Painter& p);
    static void PaintExchange(Engine::Painter& p);
    static void PaintWheelSector(Engine::Painter& p);
    static void PaintWheelPointer(Engine::Painter& p);
};

}  // namespace Zelmora::Game
