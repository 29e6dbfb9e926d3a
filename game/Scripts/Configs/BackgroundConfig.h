// One arena background: the floor of the arena and of the customise preview, with its coin
// price. Read by the match (the arena floor), the customise screen and the wallet's unlocks. The
// texture and preview picture of the original design are floor descriptions our painter tiles.
#pragma once

#include "game/Scripts/Configs/BackgroundArt.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Game {

struct BackgroundConfig {
    // The list cell's picture; the loader copies `backgroundTexture` when the data gives none.
    BackgroundArt previewSprite;
    BackgroundArt backgroundTexture;
    // Stored in the profile's unlocked-backgrounds list; unique among backgrounds.
    std::string pseudoID;
    int price = 0;
    // Only picks the price icon and colour rule; backgrounds are always paid in coins.
    CurrencyType currency = CurrencyType::ADS;
};

}  // namespace Zelmora::Game
