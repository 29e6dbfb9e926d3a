// Paints the food skins: every picture of every entry of `allFoods` in its shape, with a shine
// and a soft glow of its own colour around it, once for the arena, once larger for the screens,
// and once in the ghost-food look (lighter and translucent, with a stronger glow) that a dead
// worm leaves behind; plus a loose halo per picture and the skin's preview picture. A multi-
// coloured skin paints light shapes that the food object tints; its preview, which nothing
// tints, shows three shapes in the skin's first colours instead. Called by GameArt at start-up.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "game/Scripts/Configs/FoodConfig.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

class FoodPainter {
public:
    static constexpr float kPixelsPerUnit = 64.0f;
    // Ghost food is drawn up to three times larger than normal food.
    static constexpr float kGhostPixelsPerUnit = 96.0f;
    static constexpr float kScreenPixelsPerUnit = 128.0f;
    static constexpr float kGlowPixelsPerUnit = 32.0f;
    // The shape spans one unit; the picture adds its glow around it.
    static constexpr float kSpriteUnits = 1.6f;
    static constexpr float kGlowUnits = 2.0f;

    // Registers every sprite of one food skin and appends their names.
    static void Register(Engine::SpriteLibrary& library, const FoodConfig& food, std::vector<std::string>& names);

    // One picture, its shape `radius` pixels from the centre of the painter's image.
    static void PaintFood(Engine::Painter& p, const FoodSpriteArt& art, float radius, bool ghost);
    // Just the shape, centred on `center`, with no glow.
    static void PaintShape(Engine::Painter& p, const FoodSpriteArt& art, glm::vec2 center, float radius);
    static void PaintGlow(Engine::Painter& p, Engine::Color color);
};

}  // namespace Zelmora::Game
