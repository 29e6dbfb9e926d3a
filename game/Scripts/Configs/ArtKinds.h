// The kinds of drawing our own art code knows how to paint. The catalogue describes every picture
// (worm heads and bodies, food, arena floors, icons) as one of these kinds plus a few colours, and
// the renderer's painter turns that description into sprites at start-up, so no picture files ship
// with the game. Read by the catalogue loader (by name, from the data file) and by the painters.
#pragma once

#include "framework/Scripts/Vocabulary/Enums.h"

#include <optional>
#include <string_view>

namespace Zelmora::Game {

// How a worm looks out of its head.
enum class EyeStyle { Round = 0, Googly = 1, Sleepy = 2, Angry = 3, Happy = 4, Cyclops = 5, Visor = 6 };

// Something worn on the head; special worms wear one so they stand out on the skins screen.
enum class HeadAccessory { None = 0, Crown = 1, Horns = 2, Antennae = 3, Halo = 4 };

// What is painted on one body disc, over the disc's palette colour.
// Solid: plain disc. Stripes: a band across the disc. Spots: three dots. Gradient: the rim in the
// palette colour fading to the pattern colour at the centre. Rings: a ring inside the rim.
enum class BodyPattern { Solid = 0, Stripes = 1, Spots = 2, Gradient = 3, Rings = 4 };

// The outline of one food picture.
enum class FoodShape { Orb = 0, Star = 1, Heart = 2, Diamond = 3, Donut = 4, Berry = 5, Cube = 6, Hexagon = 7 };

// The repeating pattern laid over an arena floor's base colour. Lawn: mown stripes of the base
// and pattern colours with tufts of grass and a few daisies. Sand: wind ripples in the pattern
// colour with grains, pebbles and the odd starfish.
enum class BackgroundPattern { Plain = 0, Grid = 1, Dots = 2, Hexagons = 3, Checker = 4, Waves = 5, Stars = 6, Lawn = 7, Sand = 8 };

// The pictogram of an icon. The three flag kinds paint their colours as equal horizontal or
// vertical stripes, or as a cross in the second colour over the first.
enum class IconKind {
    Coin = 0, Gem = 1, Key = 2, Magnet = 3, Zoom = 4, Speed = 5, Score = 6, Radar = 7, Trophy = 8, Skull = 9,
    Food = 10, Medal = 11, Plate = 12, FlagHorizontal = 13, FlagVertical = 14, FlagCross = 15
};

std::string_view ToString(EyeStyle v);
std::string_view ToString(HeadAccessory v);
std::string_view ToString(BodyPattern v);
std::string_view ToString(FoodShape v);
std::string_view ToString(BackgroundPattern v);
std::string_view ToString(IconKind v);

template <> std::optional<EyeStyle> ParseEnum<EyeStyle>(std::string_view name);
template <> std::optional<HeadAccessory> ParseEnum<HeadAccessory>(std::string_view name);
template <> std::optional<BodyPattern> ParseEnum<BodyPattern>(std::string_view name);
template <> std::optional<FoodShape> ParseEnum<FoodShape>(std::string_view name);
template <> std::optional<BackgroundPattern> ParseEnum<BackgroundPattern>(std::string_view name);
template <> std::optional<IconKind> ParseEnum<IconKind>(std::string_view name);

}  // namespace Zelmora::Game
