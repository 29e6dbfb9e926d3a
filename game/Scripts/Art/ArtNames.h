// The names under which our painters register the game's sprites, and the lookups the match and
// the screens use to find them. Every picture of the catalogue has a stable name built from the
// entry's `pseudoID` (or, for icons, from its role), so a name does not move when the catalogue is
// reordered and a tool or a test can ask for it by hand:
//
//   worm/<pseudoID>/head            the head, facing up (forward is +y); the game turns only this
//   worm/<pseudoID>/body/<k>        body disc of palette entry k, drawn unrotated
//   .../large                       after a head, body or food name: the same picture painted
//                                   for the screens, where it is shown several times larger
//   worm/<pseudoID>/glow            the soft halo behind the head while boosting
//   food/<pseudoID>/<j>             food picture j of a food skin (its `foodSprites[j]`)
//   food/<pseudoID>/<j>/ghost       the same picture as ghost food: lighter, translucent
//   food/<pseudoID>/<j>/glow        a soft halo in the picture's colour, for pulses and trails
//   food/<pseudoID>/preview         the skin's `previewSprite` (list cells, confirmations)
//   background/<pseudoID>           one repeating floor tile (`backgroundTexture`)
//   background/<pseudoID>/preview   the list cell's picture (`previewSprite`)
//   arena/border/horizontal         a glowing wall band along x, repeats along its length
//   arena/border/vertical           the same band along y
//   arena/border/corner             the glow where two bands meet
//   effect/magnet                   the magnet booster's circle around a head
//   effect/crown                    the crown over the head of the match's leader
//   icon/currency/<n>               rich text "<sprite=n>": 0 advertisement, 1 coin, 2 gem
//   icon/coins, icon/gems, icon/key the wallet's icons (`coinsIcon`, `gemsIcon`, `keyIcon`)
//   icon/world/coin, icon/world/gem the pickups lying in the arena and their minimap markers
//   icon/booster/<i>                `boosterIcons[i]`, i a BoosterType value
//   icon/booster/random             the shop's free random booster: a mystery box
//   icon/menu/missions, .../calendar, .../wheel   the menu's buttons to those screens
//   icon/lock, icon/check, icon/exchange          locked, done, swap for another
//   wheel/sector, wheel/pointer     the lucky wheel's white eighth (pointing left) and its pointer
//   icon/leaderboard/<i>            `leaderboardIcons[i]`, i a LeaderboardType value
//   icon/top3/<i>                   `top3Icons[i]`: the medal of rank i + 1
//   icon/flag/<i>                   `flagsSprites[i]`, parallel to `supportedLanguages`
//   icon/rarity/<i>                 `rarityColors[i].rateBackground`, i a RarityEnum value
//   icon/wheel/<i>                  `wheelRewards[i].rewardIcon`, in wheel order
//
// Pixels: the arena pictures are painted for the match camera (about 24 to 30 units on a 720
// pixel high screen), a worm at 48 and food at 64 pixels per unit; the large ones at 128.
//
// Sizes, so that game code can scale by world units: a worm's head and body discs are exactly one
// world unit across at scale 1 (their sprites are a little larger: a margin for the outline, the
// shadow and the head's accessory); a food shape is one unit across at scale 1 inside a glow
// margin; a floor tile spans its `tileSize` units; a wall band is 4 units long and 1.5 thick,
// its bright core on its centre line; the magnet circle has a radius of 1 unit; icons are two
// units (128 pixels) square, except rarity plates (3 by 1) and flags (2 by 1.5).
//
// A lookup with an index the catalogue does not have logs one line and answers the placeholder's
// name, so `library.FindOrPlaceholder(ArtNames::WormHead(config, i))` always draws something. The
// icon lookups take no catalogue; a name nobody registered is caught by the library's Find.
#pragma once

#include "game/Scripts/Configs/GameConfig.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

namespace Zelmora::Game {

// Which painting of a picture: the arena's, or the screens' larger one.
enum class ArtDetail { Arena, Screen };

class ArtNames {
public:
    static std::string WormHead(std::string_view pseudoID, ArtDetail detail = ArtDetail::Arena);
    static std::string WormBody(std::string_view pseudoID, int paletteIndex, ArtDetail detail = ArtDetail::Arena);
    static std::string WormGlow(std::string_view pseudoID);
    // By skin index (`allWorms`); a body part takes its palette entry by its part index, so the
    // i-th segment behind the head asks for WormBody(config, skin, i).
    static std::string WormHead(const GameConfig& config, int skinIndex, ArtDetail detail = ArtDetail::Arena);
    static std::string WormBody(const GameConfig& config, int skinIndex, int partIndex,
                                ArtDetail detail = ArtDetail::Arena);
    static std::string WormGlow(const GameConfig& config, int skinIndex);
    // How many body pictures a skin has (its palette's length, at least 1).
    static int WormBodyCount(const GameConfig& config, int skinIndex);

    static std::string Food(std::string_view pseudoID, int spriteIndex, ArtDetail detail = ArtDetail::Arena);
    static std::string GhostFood(std::string_view pseudoID, int spriteIndex);
    static std::string FoodGlow(std::string_view pseudoID, int spriteIndex);
    static std::string FoodPreview(std::string_view pseudoID);
    // By food skin index (`allFoods`) and picture index (`foodSprites`).
    static std::string Food(const GameConfig& config, int foodIndex, int spriteIndex,
                            ArtDetail detail = ArtDetail::Arena);
    static std::string GhostFood(const GameConfig& config, int foodIndex, int spriteIndex);
    static std::string FoodGlow(const GameConfig& config, int foodIndex, int spriteIndex);
    static std::string FoodPreview(const GameConfig& config, int foodIndex);

    static std::string Background(std::string_view pseudoID);
    static std::string BackgroundPreview(std::string_view pseudoID);
    static std::string Background(const GameConfig& config, int backgroundIndex);
    static std::string BackgroundPreview(const GameConfig& config, int backgroundIndex);
    // The world size of a floor tile: what its built picture spans (the painter keeps its pattern
    // seamless at that size), or, before the art is built (headless tests), the catalogue's
    // tileSize (at least 1; 1 for an index the catalogue does not have).
    static glm::vec2 BackgroundTileSize(const GameConfig& config, int backgroundIndex);

    static constexpr const char* kBorderHorizontal = "arena/border/horizontal";
    static constexpr const char* kBorderVertical = "arena/border/vertical";
    static constexpr const char* kBorderCorner = "arena/border/corner";
    static constexpr const char* kMagnetCircle = "effect/magnet";
    static constexpr const char* kCrown = "effect/crown";

    static constexpr const char* kCoinsIcon = "icon/coins";
    static constexpr const char* kGemsIcon = "icon/gems";
    static constexpr const char* kKeyIcon = "icon/key";
    static constexpr const char* kWorldCoinIcon = "icon/world/coin";
    static constexpr const char* kWorldGemIcon = "icon/world/gem";
    static constexpr const char* kRandomBoosterIcon = "icon/booster/random";
    // The menu's and the reward screens' pictograms.
    static constexpr const char* kMissionsIcon = "icon/menu/missions";
    static constexpr const char* kCalendarIcon = "icon/menu/calendar";
    static constexpr const char* kWheelIcon = "icon/menu/wheel";
    static constexpr const char* kLockIcon = "icon/lock";
    static constexpr const char* kCheckIcon = "icon/check";
    static constexpr const char* kExchangeIcon = "icon/exchange";
    // The lucky wheel's white eighth (tinted per sector) and its pointer.
    static constexpr const char* kWheelSector = "wheel/sector";
    static constexpr const char* kWheelPointer = "wheel/pointer";
    // The picture of "<sprite=n>": n is a CurrencyType value.
    static std::string CurrencyIcon(int currency);
    static std::string CurrencyIcon(CurrencyType currency) { return CurrencyIcon(static_cast<int>(currency)); }
    static std::string BoosterIcon(BoosterType booster);
    static std::string LeaderboardIcon(LeaderboardType board);
    // The same, checked against the catalogue's `boosterIcons` and `leaderboardIcons`: an icon the
    // catalogue does not describe logs one line and answers the placeholder's name.
    static std::string BoosterIcon(const GameConfig& config, BoosterType booster);
    static std::string LeaderboardIcon(const GameConfig& config, LeaderboardType board);
    // rank 1 to 3
    static std::string MedalIcon(int rank);
    static std::string FlagIcon(int languageIndex);
    static std::string RarityPlate(RarityEnum rarity);
    static std::string WheelRewardIcon(int segment);

    // The same names without a catalogue at hand: the painter registers exactly these.
    static std::string IndexedIcon(std::string_view group, int index);
};

}  // namespace Zelmora::Game
