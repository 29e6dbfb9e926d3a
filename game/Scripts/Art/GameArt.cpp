/*
 * Fills a sprite library from the game's configuration, handing each group of entries to the
 * painter for it and gathering the sprite names in one list. Worms, foods, backgrounds and the
 * arena pieces go first, then the configured icons, then the built-in ones, and the returned list
 * keeps that order. Two small helpers send the configured icons through IconPainter.
 */
#include "game/Scripts/Art/GameArt.h"

#include "game/Scripts/Art/ArenaPainter.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Art/FloorPainter.h"
#include "game/Scripts/Art/FoodPainter.h"
#include "game/Scripts/Art/IconPainter.h"
#include "game/Scripts/Art/WormPainter.h"

namespace Zelmora::Game {

std::vector<std::string> GameArt::Register(Engine::SpriteLibrary& library, const GameConfig& config) {
    std::vector<std::string> names;
    for (const WormConfig& worm : config.allWorms) WormPainter::Register(library, worm, names);
    for (const FoodConfig& food : config.allFoods) FoodPainter::Register(library, food, names);
    for (const BackgroundConfig& background : config.allBackgrounds) FloorPainter::Register(library, background, names);
    ArenaPainter::Register(library, names);

    // The name comes in by value so it can be moved on. Both helpers capture by reference, which
    // is enough because they are used only during this call.
    auto icon = [&](std::string name, const IconArt& art) { IconPainter::Register(library, std::move(name), art, names); };
    auto icons = [&](std::string_view group, const std::vector<IconArt>& arts) {
        for (size_t i = 0; i < arts.size(); ++i) icon(ArtNames::IndexedIcon(group, static_cast<int>(i)), arts[i]);
    };
    icon(ArtNames::kCoinsIcon, config.coinsIcon);
    icon(ArtNames::kGemsIcon, config.gemsIcon);
    icon(ArtNames::kKeyIcon, config.keyIcon);
    icon(ArtNames::kWorldCoinIcon, config.coinCurrencyIcon);
    icon(ArtNames::kWorldGemIcon, config.gemCurrencyIcon);
    // Rich text shows prices in the wallet's own coin and gem.
    icon(ArtNames::CurrencyIcon(CurrencyType::COINS), config.coinsIcon);
    icon(ArtNames::CurrencyIcon(CurrencyType::GEMS), config.gemsIcon);
    icons("booster", config.boosterIcons);
    icons("leaderboard", config.leaderboardIcons);
    icons("top3", config.top3Icons);
    icons("flag", config.flagsSprites);
    // The position in rarityColors is taken as the RarityEnum value, so reordering that list would
    // give the plates to other rarities.
    for (size_t i = 0; i < config.rarityColors.size(); ++i)
        icon(ArtNames::RarityPlate(static_cast<RarityEnum>(i)), config.rarityColors[i].rateBackground);
    for (size_t i = 0; i < config.wheelRewards.size(); ++i)
        icon(ArtNames::WheelRewardIcon(static_cast<int>(i)), config.wheelRewards[i].rewardIcon);
    IconPainter::RegisterBuiltIns(library, names);
    return names;
}

}  // namespace Zelmora::Game
