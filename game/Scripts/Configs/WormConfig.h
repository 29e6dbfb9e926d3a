// One worm skin of the catalogue: its name, identifier, art and price. The skins screen, the shop
// offers, the reward windows, the wallet's unlocks and the arena (the player's worm and the
// computer worms) read it; nothing writes it after loading. The engine's sprites of the original
// design are art descriptions here (head and body), painted by our own drawing code.
#pragma once

#include "game/Scripts/Configs/SpecialUnlockType.h"
#include "game/Scripts/Configs/WormBodyArt.h"
#include "game/Scripts/Configs/WormHeadArt.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Game {

struct WormConfig {
    std::string wormName;
    // Stored in the profile's unlocked-worms list; unique among worms.
    std::string pseudoID;
    WormHeadArt headSprite;
    WormBodyArt bodySprite;
    CurrencyType currency = CurrencyType::ADS;
    // Special worms are not sold and never drawn by the random unlock or the daily discount.
    RarityEnum rarity = RarityEnum::Normal;
    SpecialUnlockType specialUnlockType = SpecialUnlockType::None;
    int price = 0;
    // Percentage off `price` when this worm is the daily discount; that offer always charges coins.
    int discountAvailable = 0;
};

}  // namespace Zelmora::Game
