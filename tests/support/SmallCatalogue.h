// The catalogue match and field tests run with: the game's defaults, four worm skins ("W0".."W3"),
// one food skin ("F0") with the given number of pictures, and one background.
#pragma once

#include "game/Scripts/Configs/GameConfig.h"

#include <string>

namespace Zelmora::Testing {

inline Game::GameConfig SmallCatalogue(int foodPictures) {
    Game::GameConfig config;
    for (int i = 0; i < 4; ++i) {
        Game::WormConfig worm;
        worm.pseudoID = "W" + std::to_string(i);
        config.allWorms.push_back(worm);
    }
    Game::FoodConfig food;
    food.pseudoID = "F0";
    food.foodSprites.resize(static_cast<size_t>(foodPictures));
    config.allFoods.push_back(food);
    config.allBackgrounds.push_back(Game::BackgroundConfig{});
    return config;
}

}  // namespace Zelmora::Testing
