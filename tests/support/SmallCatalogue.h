// Small catalogues for the tests. SmallCatalogue: what match and field tests run with, the game's
// defaults, four worm skins ("W0".."W3"), one food skin ("F0") with the given number of pictures,
// and one background. CollectionCatalogue: what the wallet and unlock tests draw from, five worm
// skins (the starter first, "royal" special) and three foods.
#pragma once

#include "game/Scripts/Configs/GameConfig.h"

#include <string>
#include <utility>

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

inline Game::GameConfig CollectionCatalogue() {
    Game::GameConfig c;
    const std::pair<const char*, Game::RarityEnum> worms[] = {{"starter", Game::RarityEnum::Normal}, {"blue", Game::RarityEnum::Rare},
                                                              {"royal", Game::RarityEnum::Special}, {"gold", Game::RarityEnum::Epic},
                                                              {"stripes", Game::RarityEnum::Normal}};
    for (const auto& [id, rarity] : worms) {
        Game::WormConfig w;
        w.pseudoID = id;
        w.rarity = rarity;
        c.allWorms.push_back(w);
    }
    c.specialWorms.push_back(c.allWorms[2]);
    for (const char* id : {"apple", "donut", "pizza"}) {
        Game::FoodConfig f;
        f.pseudoID = id;
        c.allFoods.push_back(f);
    }
    return c;
}

}  // namespace Zelmora::Testing
