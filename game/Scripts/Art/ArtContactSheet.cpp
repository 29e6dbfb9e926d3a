/*
 * Lays out the registered art in fixed sections on one large image. Save opens a device, registers
 * and builds the art, calls Draw and then flushes the batch and writes the screenshot. Draw wraps
 * the batch, library and font in a Sheet and passes it to one function per section, each given its
 * top left corner in screen pixels. Those functions take names from ArtNames, or from the
 * registered list for the icons, and submit sprites whose order values decide the layering across
 * calls.
 */
#include "game/Scripts/Art/ArtContactSheet.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/GameArt.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Game {

using Engine::Color;
using Engine::Sprite;
using Engine::SpriteBatch;
using Engine::SpriteDraw;
using Engine::SpriteLibrary;

namespace {

// Only the sprites that were built are drawn; the sheet shows the placeholder for a missing one,
// just as the game would.
struct Sheet {
    // Borrowed, not owned: a Sheet must not outlive the batch, the library or the font. Only the
    // font may be null, and Caption checks for that.
    SpriteBatch& batch;
    const SpriteLibrary& library;
    Engine::Font* font;

    const Sprite& Get(const std::string& name) const { return library.FindOrPlaceholder(name); }

    void At(const std::string& name, glm::vec2 position, float scale, float rotation = 0.0f, Color tint = Color::White(),
            int order = 0) const {
        batch.DrawScreen(SpriteDraw{&Get(name), position, rotation, glm::vec2(scale), tint, order});
    }
    // The orders form the layers of the sheet: boxes at -10, floors at -5, walls at -2, corners
    // and food at -1, worms at 0, the magnet at 2 and captions at 100.
    void Box(glm::vec2 min, glm::vec2 size, Color color, int order = -10) const {
        batch.DrawScreenRect(library.White(), {min.x, min.y, size.x, size.y}, color, order);
    }
    void Caption(const std::string& text, glm::vec2 topLeft, float size = 13.0f, Color color = Color::Hex(0xCFD8DC)) const {
        if (font) font->Draw(batch, text, topLeft, size, color, 100);
    }
    // Covers a rectangle with copies of a tile drawn at `pixelsPerUnit`, as the arena floor is.
    void Tiled(const std::string& name, glm::vec2 min, glm::vec2 size, float pixelsPerUnit, int order = -5) const {
        const Sprite& tile = Get(name);
        // Whole pixels: the software renderer can leave a hairline between quads that meet at a
        // fraction of a pixel.
        const glm::vec2 step = glm::max(glm::round(tile.WorldSize() * pixelsPerUnit), glm::vec2(1.0f));
        min = glm::round(min);
        // The step is at least one pixel each way, so both loops end even for a tile whose size
        // rounds to zero.
        for (float y = 0; y < size.y; y += step.y)
            for (float x = 0; x < size.x; x += step.x) {
                // Tiles at the right and bottom edges are cut, picture and quad alike, rather than
                // squeezed. With a step of 80 and a width of 205, the third tile is 45 wide and
                // shows 0.5625 of the picture.
                const glm::vec2 part = glm::min(step, size - glm::vec2(x, y));
                const glm::vec2 uv = part / step;
                const glm::vec2 a = min + glm::vec2(x, y);
                batch.DrawScreenQuad(tile, {a, a + glm::vec2(part.x, 0), a + part, a + glm::vec2(0, part.y)},
                                     glm::vec2(0.0f), uv, Color::White(), order);
            }
    }
};

// A worm lying along a gentle curve, tail first so the head side ends on top.
void Worm(const Sheet& s, const GameConfig& config, int skin, glm::vec2 head, float heading, int segments,
          float pixelsPerUnit, bool boosting) {
    const float unit = pixelsPerUnit;
    const float scale = unit / 48.0f;  // arena worm sprites are 48 pixels per unit
    // Point 0 is the head and point i the i-th segment behind it, which is why the body pictures
    // below use i - 1.
    std::vector<glm::vec2> points{head};
    float angle = heading;
    for (int i = 1; i <= segments; ++i) {
        // Each step bends by at most 0.22 radians. The skin number shifts the wave, so worms
        // differ from each other but come out the same on every run.
        angle += std::sin(i * 0.45f + skin) * 0.22f;
        // Screen y grows downwards, so the body trails against the heading.
        points.push_back(points.back() - glm::vec2(std::cos(angle), -std::sin(angle)) * unit * 0.42f);
    }
    for (int i = segments; i >= 1; --i) s.At(ArtNames::WormBody(config, skin, i - 1), points[i], scale);
    if (boosting) s.At(ArtNames::WormGlow(config, skin), head, unit / 32.0f);
    // The head picture faces up when unturned, so a heading of 90 degrees needs no rotation and
    // one of 200 degrees needs 110.
    s.At(ArtNames::WormHead(config, skin), head, scale, glm::degrees(heading) - 90.0f);
}

void ArenaPanels(const Sheet& s, const GameConfig& config, glm::vec2 origin) {
    const glm::vec2 size(205.0f, 300.0f);
    const float unit = ArtContactSheet::kArenaPixelsPerUnit;
    // With no backgrounds one panel is still drawn, with an empty caption. At most eight are
    // shown: the eighth ends at 10 + 7 * 213 + 205 = 1706, inside the sheet's width of 1720.
    const int panels = std::max<int>(static_cast<int>(config.allBackgrounds.size()), 1);
    for (int i = 0; i < panels && i < 8; ++i) {
        const glm::vec2 min = origin + glm::vec2(i * (size.x + 8.0f), 0.0f);
        const SDL_Rect clip{static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x), static_cast<int>(size.y)};
        // Wall pieces and worms may reach past the panel, and the clip cuts them there. It has to
        // be lifted before the caption, which lies below the panel.
        s.batch.SetScreenClip(&clip);
        s.Tiled(ArtNames::Background(config, i), min, size, unit);
        // The wall along the panel's top and left edges, centred on the border line.
        const float wallWidth = s.Get(ArtNames::kBorderHorizontal).WorldSize().x * unit;
        // Bands are placed by their centres, so the first sits half a length in. A 4 unit band is
        // 108 pixels here, giving centres at 54, 162 and 270, which cover the whole width of 205.
        for (float x = wallWidth * 0.5f; x < size.x + wallWidth; x += wallWidth)
            s.At(ArtNames::kBorderHorizontal, min + glm::vec2(x, 18.0f), unit / 32.0f, 0.0f, Color::White(), -2);
        for (float y = wallWidth * 0.5f; y < size.y + wallWidth; y += wallWidth)
            s.At(ArtNames::kBorderVertical, min + glm::vec2(18.0f, y), unit / 32.0f, 0.0f, Color::White(), -2);
        s.At(ArtNames::kBorderCorner, min + glm::vec2(18.0f), unit / 32.0f, 0.0f, Color::White(), -1);

        if (!config.allFoods.empty()) {
            const int foodIndex = i % static_cast<int>(config.allFoods.size());
            const FoodConfig& food = config.allFoods[foodIndex];
            const float foodScale = unit / 64.0f;
            for (int k = 0; k < 16 && !food.foodSprites.empty(); ++k) {
                // The remainders scatter the food without random numbers, so the sheet can be
                // compared between runs. Positions stay within 40 to 190 across and 45 to 285
                // down.
                const glm::vec2 at = min + glm::vec2(40.0f + std::fmod(k * 67.0f, 150.0f), 45.0f + std::fmod(k * 97.0f, 240.0f));
                const int j = k % static_cast<int>(food.foodSprites.size());
                const Color tint = food.multiColor && !food.availableColors.empty()
                                       ? food.availableColors[k % food.availableColors.size()]
                                       : Color::White();
                // The last digit of k * 37 over 9 runs from 0 to 1, so both ends of the size range
                // appear: k = 0 gives the smallest and k = 7, from 259, the largest.
                const float r = food.minRandomSize + (food.maxRandomSize - food.minRandomSize) * ((k * 37) % 10) / 9.0f;
                s.At(ArtNames::Food(config, foodIndex, j), at, foodScale * r * food.normalSize, 0.0f, tint, -1);
            }
            for (int k = 0; k < 3 && !food.foodSprites.empty(); ++k) {
                const glm::vec2 at = min + glm::vec2(150.0f - k * 40.0f, 250.0f - k * 12.0f);
                const Color tint = food.multiColor && !food.availableColors.empty()
                                       ? food.availableColors[(k + 2) % food.availableColors.size()]
                                       : Color::White();
                s.At(ArtNames::GhostFood(config, foodIndex, 0), at, unit / 96.0f * food.bigSize * 0.55f, 0.0f, tint, -1);
            }
        }
        const int skins = static_cast<int>(config.allWorms.size());
        if (skins > 0) {
            // Each panel takes the next two skins and wraps round: with five skins, the third
            // panel shows skins 4 and 0. Even panels boost the first worm, odd ones the second.
            Worm(s, config, (2 * i) % skins, min + glm::vec2(150.0f, 70.0f), glm::radians(200.0f), 22, unit, i % 2 == 0);
            Worm(s, config, (2 * i + 1) % skins, min + glm::vec2(70.0f, 200.0f), glm::radians(-20.0f), 16, unit, i % 2 == 1);
        }
        // Only the fourth panel has the magnet, centred on its second worm's head. The painted
        // radius of 64 pixels becomes 81, which is three units at this zoom.
        if (i == 3) s.At(ArtNames::kMagnetCircle, min + glm::vec2(70.0f, 200.0f), unit * 3.0f / 64.0f, 0.0f, Color::White(), 2);
        s.batch.SetScreenClip(nullptr);
        s.Caption(i < static_cast<int>(config.allBackgrounds.size()) ? config.allBackgrounds[i].pseudoID : "", min + glm::vec2(4, size.y + 2));
    }
}

void Skins(const Sheet& s, const GameConfig& config, glm::vec2 origin) {
    const float step = 106.0f;
    for (int i = 0; i < static_cast<int>(config.allWorms.size()); ++i) {
        const glm::vec2 x0 = origin + glm::vec2(i * step + step * 0.5f, 0.0f);
        // Screen painting at half size: a 64 pixel disc, as a skins screen cell might show it.
        const int bodies = std::max(3, ArtNames::WormBodyCount(config, i));
        // Farthest segment first, so each one overlaps the one behind it and the head, drawn last,
        // lies on top. At least three are drawn, even when the skin counts fewer body pictures.
        for (int k = bodies - 1; k >= 0; --k)
            s.At(ArtNames::WormBody(config, i, k, ArtDetail::Screen), x0 + glm::vec2(0, 120.0f + k * 36.0f), 0.5f);
        s.At(ArtNames::WormHead(config, i, ArtDetail::Screen), x0 + glm::vec2(0, 84.0f), 0.5f);
        // The arena painting at its own size, and its boost glow.
        const glm::vec2 a = x0 + glm::vec2(0, 330.0f);
        s.At(ArtNames::WormGlow(config, i), a + glm::vec2(0, 60.0f), 1.0f);
        for (int k = 2; k >= 0; --k) s.At(ArtNames::WormBody(config, i, k), a + glm::vec2(0, 24.0f + k * 20.0f), 1.0f);
        s.At(ArtNames::WormHead(config, i), a, 1.0f);
        // The same head turned by 45 degrees, to show how the painting looks when it is rotated.
        s.At(ArtNames::WormHead(config, i), a + glm::vec2(0, 120.0f), 1.0f, 45.0f);
        s.Caption(config.allWorms[i].wormName, x0 + glm::vec2(-50.0f, 0.0f), 12.0f);
    }
}

void Foods(const Sheet& s, const GameConfig& config, glm::vec2 origin) {
    const float step = 212.0f;
    for (int i = 0; i < static_cast<int>(config.allFoods.size()); ++i) {
        const FoodConfig& food = config.allFoods[i];
        const glm::vec2 min = origin + glm::vec2(i * step, 0.0f);
        s.Box(min, {step - 8.0f, 250.0f}, Color::Hex(0x151925));
        s.Caption(food.displayName, min + glm::vec2(4, 2));
        s.At(ArtNames::FoodPreview(config, i), min + glm::vec2(55, 75), 0.5f);
        // Further pictures go down in steps of 60 pixels and their ghosts to the right in steps of
        // 90. Tints are reused from the start when there are more pictures than colours.
        for (int j = 0; j < static_cast<int>(food.foodSprites.size()); ++j) {
            const Color tint = food.multiColor && !food.availableColors.empty()
                                   ? food.availableColors[j % food.availableColors.size()]
                                   : Color::White();
            s.At(ArtNames::Food(config, i, j), min + glm::vec2(150, 60 + j * 60), 0.7f, 0.0f, tint);
            s.At(ArtNames::GhostFood(config, i, j), min + glm::vec2(55 + j * 90, 185), 0.6f, 0.0f, tint);
            s.At(ArtNames::FoodGlow(config, i, j), min + glm::vec2(150, 185), 1.2f, 0.0f, tint);
        }
    }
}

void Floors(const Sheet& s, const GameConfig& config, glm::vec2 origin) {
    const float step = 212.0f;
    for (int i = 0; i < static_cast<int>(config.allBackgrounds.size()); ++i) {
        const glm::vec2 min = origin + glm::vec2(i * step, 0.0f);
        // Four copies of the tile meet in the middle: any seam would cross there.
        const Sprite& tile = s.Get(ArtNames::Background(config, i));
        // Makes a tile 100 pixels wide whatever its world size: one of 8 units gets 12.5 pixels
        // per unit. The area of 200 by two tile heights then holds two across and two down.
        const float ppu = 100.0f / tile.WorldSize().x;
        const glm::vec2 size(200.0f, 2.0f * tile.WorldSize().y * ppu);
        s.Tiled(ArtNames::Background(config, i), min, size, ppu);
        s.At(ArtNames::BackgroundPreview(config, i), min + glm::vec2(100.0f, 300.0f), 0.5f);
        s.Caption(ArtNames::Background(config, i), min + glm::vec2(0.0f, 355.0f));
    }
}

void Icons(const Sheet& s, const std::vector<std::string>& names, glm::vec2 origin) {
    int at = 0;
    for (const std::string& name : names) {
        // True only for names that start with the prefix; its five characters are cut off again
        // for the caption.
        if (name.rfind("icon/", 0) != 0) continue;
        // Thirteen to a row. Only icons advance the count, so skipped names leave no gaps: count
        // 14 lands in the second column of the second row.
        const glm::vec2 cell = origin + glm::vec2((at % 13) * 130.0f, (at / 13) * 120.0f);
        const glm::vec2 size = s.Get(name).pixelSize;
        // Icons up to 160 pixels wide are drawn at 0.75, and wider ones shrink to 120 pixels: 256
        // gives about 0.47. The lower bound of 1 avoids dividing by zero.
        s.At(name, cell + glm::vec2(60.0f, 48.0f), std::min(0.75f, 120.0f / std::max(size.x, 1.0f)));
        s.Caption(name.substr(5), cell + glm::vec2(8.0f, 96.0f), 12.0f);
        ++at;
    }
}

}  // namespace

void ArtContactSheet::Draw(SpriteBatch& batch, const SpriteLibrary& library, const GameConfig& config,
                           const std::vector<std::string>& names, Engine::Font* font) {
    // Section positions are fixed and do not move with the size of the catalogue. The icons, last,
    // have room for four rows: 1580 + 4 * 120 is the sheet's height of 2060.
    const Sheet s{batch, library, font};
    s.Caption("Arena at match zoom", {10, 6}, 15.0f);
    ArenaPanels(s, config, {10, 28});
    s.Caption("Skins: screen painting at half size, arena painting at its own size, boost glow", {10, 350}, 15.0f);
    Skins(s, config, {10, 372});
    s.Caption("Food: preview, arena pictures (tinted as in play), ghost food, glow", {10, 880}, 15.0f);
    Foods(s, config, {10, 902});
    s.Caption("Floors: four tiles meeting in the middle, and the list preview", {10, 1162}, 15.0f);
    Floors(s, config, {10, 1184});
    s.Caption("Icons", {10, 1560}, 15.0f);
    Icons(s, names, {10, 1580});
}

bool ArtContactSheet::Save(const GameConfig& config, const std::string& path) {
    // Declared first so that it is destroyed last, after the library and the batch that use its
    // renderer.
    Engine::RenderDevice device;
    Engine::RenderDeviceOptions options;
    options.headless = true;
    options.size = kSize;
    if (!device.Open(options)) return false;
    SpriteLibrary library;
    // Has to come before Build, which makes the sprites from what is registered here.
    const std::vector<std::string> names = GameArt::Register(library, config);
    if (!library.Build(device.sdlRenderer())) {
        Engine::Log::Error("The art did not fit its atlases; no contact sheet written to {}", path);
        return false;
    }
    auto font = Engine::Font::OpenSystem();
    device.BeginFrame(Color::Hex(0x232838));
    SpriteBatch batch(device.sdlRenderer());
    Draw(batch, library, config, names, font.get());
    // Draw only submits sprites, so the flush must come before the screenshot. The camera can stay
    // at its defaults because everything was submitted in screen coordinates.
    batch.Flush(Engine::OrthographicCamera());
    return device.SaveScreenshot(path);
}

}  // namespace Zelmora::Game
