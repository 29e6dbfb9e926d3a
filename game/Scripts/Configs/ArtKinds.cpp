/*
 * Translates the art enums to their names and back. Each enum has one table that serves both
 * ToString and ParseEnum, so the two directions cannot drift apart. The catalogue loader uses
 * ParseEnum for values written as names and ToString to check values written as numbers.
 */
#include "game/Scripts/Configs/ArtKinds.h"

#include "framework/Scripts/Vocabulary/KindNames.h"

namespace Zelmora::Game {

namespace {
// Names stand in the order of the enum's values: Cyclops is 5 and so the sixth entry. A new kind
// needs its name at the matching place and a larger count in the template argument. The names are
// also the spelling used in the data file, so renaming one breaks catalogues that use it.
constexpr KindNames<EyeStyle, 7> kEyeStyles{{"Round", "Googly", "Sleepy", "Angry", "Happy", "Cyclops", "Visor"}};
constexpr KindNames<HeadAccessory, 5> kAccessories{{"None", "Crown", "Horns", "Antennae", "Halo"}};
constexpr KindNames<BodyPattern, 5> kBodyPatterns{{"Solid", "Stripes", "Spots", "Gradient", "Rings"}};
constexpr KindNames<FoodShape, 8> kFoodShapes{{"Orb", "Star", "Heart", "Diamond", "Donut", "Berry", "Cube", "Hexagon"}};
constexpr KindNames<BackgroundPattern, 9> kBackgroundPatterns{
    {"Plain", "Grid", "Dots", "Hexagons", "Checker", "Waves", "Stars", "Lawn", "Sand"}};
constexpr KindNames<IconKind, 16> kIconKinds{{"Coin", "Gem", "Key", "Magnet", "Zoom", "Speed", "Score", "Radar", "Trophy",
                                              "Skull", "Food", "Medal", "Plate", "FlagHorizontal", "FlagVertical",
                                              "FlagCross"}};
}  // namespace

std::string_view ToString(EyeStyle v) { return kEyeStyles.Name(v); }
std::string_view ToString(HeadAccessory v) { return kAccessories.Name(v); }
std::string_view ToString(BodyPattern v) { return kBodyPatterns.Name(v); }
std::string_view ToString(FoodShape v) { return kFoodShapes.Name(v); }
std::string_view ToString(BackgroundPattern v) { return kBackgroundPatterns.Name(v); }
std::string_view ToString(IconKind v) { return kIconKinds.Name(v); }

// The loader's enum reader calls ParseEnum<E> for the field's type, so an enum used in a record
// needs its own specialisation here as well as a ToString.
template <> std::optional<EyeStyle> ParseEnum<EyeStyle>(std::string_view n) { return kEyeStyles.Find(n); }
template <> std::optional<HeadAccessory> ParseEnum<HeadAccessory>(std::string_view n) { return kAccessories.Find(n); }
template <> std::optional<BodyPattern> ParseEnum<BodyPattern>(std::string_view n) { return kBodyPatterns.Find(n); }
template <> std::optional<FoodShape> ParseEnum<FoodShape>(std::string_view n) { return kFoodShapes.Find(n); }
template <> std::optional<BackgroundPattern> ParseEnum<BackgroundPattern>(std::string_view n) {
    return kBackgroundPatterns.Find(n);
}
template <> std::optional<IconKind> ParseEnum<IconKind>(std::string_view n) { return kIconKinds.Find(n); }

}  // namespace Zelmora::Game
