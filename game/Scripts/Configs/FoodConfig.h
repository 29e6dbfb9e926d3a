// One food skin: the look of the food lying in the arena and of the decorative food on the
// customise screen, with its coin price. Read by the food field, the customise screen, the reward
// windows and the wallet's unlocks. Each entry of `foodSprites` is one picture a food object may
// pick; `availableColors` are the tints a multi-coloured skin picks from.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/FoodSpriteArt.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

struct FoodConfig {
    std::string displayName;
    float normalSize = 1.0f;     // scale factor of normal food
    float bigSize = 3.0f;        // scale factor of food left by dead worms
    float minRandomSize = 0.3f;  // random size factor, lower bound
    float maxRandomSize = 0.8f;  // random size factor, upper bound
    // Only picks the price icon and colour rule; foods are always paid in coins.
    CurrencyType currency = CurrencyType::ADS;
    int price = 0;
    std::vector<FoodSpriteArt> foodSprites;
    FoodSpriteArt previewSprite;
    // True: each food object takes a random tint of `availableColors`; false: white.
    bool multiColor = false;
    // Stored in the profile's unlocked-foods list; unique among foods.
    std::string pseudoID;
    std::vector<Engine::Color> availableColors;
};

}  // namespace Zelmora::Game
