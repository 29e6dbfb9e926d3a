/*
 * Formats sprite names and turns catalogue indices into them. The overloads that take an id only
 * format, while those that take the config look the entry up and pass its pseudoID on to them. A
 * failed lookup logs a warning and gives the placeholder's name instead. Painters and game code
 * have to build names through the same functions, because a sprite is found by its exact string.
 * BackgroundTileSize differs in that it answers a size, taken from the built sprite when there is
 * one.
 */
#include "game/Scripts/Art/ArtNames.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>

namespace Zelmora::Game {

namespace {

template <typename T>
const T* Entry(const std::vector<T>& entries, int index, std::string_view what) {
    // The pointer leads into the vector, so it must not be kept across a change to the catalogue.
    // Casting the size to int lets a negative index fail the test instead of turning into a huge
    // unsigned one.
    if (index >= 0 && index < static_cast<int>(entries.size())) return &entries[index];
    Engine::Log::Warning("No {} at index {} (the catalogue has {})", what, index, entries.size());
    return nullptr;
}

std::string Placeholder() { return Engine::SpriteLibrary::kPlaceholderName; }

// The arena's picture has the bare name, so code that gives no detail asks for that one.
std::string_view Suffix(ArtDetail detail) { return detail == ArtDetail::Screen ? "/large" : ""; }

}  // namespace

std::string ArtNames::WormHead(std::string_view id, ArtDetail detail) {
    return fmt::format("worm/{}/head{}", id, Suffix(detail));
}
// Takes k as it is; the wrapping of part numbers happens in the overload that knows the palette.
std::string ArtNames::WormBody(std::string_view id, int k, ArtDetail detail) {
    return fmt::format("worm/{}/body/{}{}", id, k, Suffix(detail));
}
std::string ArtNames::WormGlow(std::string_view id) { return fmt::format("worm/{}/glow", id); }

std::string ArtNames::WormHead(const GameConfig& config, int skin, ArtDetail detail) {
    const WormConfig* worm = Entry(config.allWorms, skin, "worm skin");
    return worm ? WormHead(worm->pseudoID, detail) : Placeholder();
}

std::string ArtNames::WormBody(const GameConfig& config, int skin, int part, ArtDetail detail) {
    const WormConfig* worm = Entry(config.allWorms, skin, "worm skin");
    if (!worm) return Placeholder();
    // The count is at least 1, so the remainder below never divides by zero. With 3 pictures, part
    // 7 gives 1 and part -1 gives (-1 + 3) % 3 = 2.
    const int count = WormBodyCount(config, skin);
    // Parts count from 0 behind the head; a negative index wraps the same way as a positive one.
    return WormBody(worm->pseudoID, ((part % count) + count) % count, detail);
}

std::string ArtNames::WormGlow(const GameConfig& config, int skin) {
    const WormConfig* worm = Entry(config.allWorms, skin, "worm skin");
    return worm ? WormGlow(worm->pseudoID) : Placeholder();
}

int ArtNames::WormBodyCount(const GameConfig& config, int skin) {
    // Unlike Entry this logs nothing; WormBody has already reported a bad skin before it asks for
    // the count.
    if (skin < 0 || skin >= static_cast<int>(config.allWorms.size())) return 1;
    // A skin with an empty palette still counts as one, so its parts all ask for body picture 0.
    return std::max(1, static_cast<int>(config.allWorms[skin].bodySprite.palette.size()));
}

std::string ArtNames::Food(std::string_view id, int j, ArtDetail detail) {
    return fmt::format("food/{}/{}{}", id, j, Suffix(detail));
}
std::string ArtNames::GhostFood(std::string_view id, int j) { return fmt::format("food/{}/{}/ghost", id, j); }
std::string ArtNames::FoodGlow(std::string_view id, int j) { return fmt::format("food/{}/{}/glow", id, j); }
std::string ArtNames::FoodPreview(std::string_view id) { return fmt::format("food/{}/preview", id); }

namespace {

// The food skin and picture an index pair names, or nothing (logged).
const FoodConfig* FoodEntry(const GameConfig& config, int foodIndex, int spriteIndex) {
    const FoodConfig* food = Entry(config.allFoods, foodIndex, "food skin");
    // The second lookup serves only as a test of the picture index. It is skipped when the skin is
    // unknown, so a bad pair logs one line, not two.
    if (food && !Entry(food->foodSprites, spriteIndex, "food picture")) return nullptr;
    return food;
}

}  // namespace

std::string ArtNames::Food(const GameConfig& config, int foodIndex, int j, ArtDetail detail) {
    const FoodConfig* food = FoodEntry(config, foodIndex, j);
    return food ? Food(food->pseudoID, j, detail) : Placeholder();
}

std::string ArtNames::GhostFood(const GameConfig& config, int foodIndex, int j) {
    const FoodConfig* food = FoodEntry(config, foodIndex, j);
    return food ? GhostFood(food->pseudoID, j) : Placeholder();
}

std::string ArtNames::FoodGlow(const GameConfig& config, int foodIndex, int j) {
    const FoodConfig* food = FoodEntry(config, foodIndex, j);
    return food ? FoodGlow(food->pseudoID, j) : Placeholder();
}

std::string ArtNames::FoodPreview(const GameConfig& config, int foodIndex) {
    // The preview belongs to the skin as a whole, so there is no picture index to check.
    const FoodConfig* food = Entry(config.allFoods, foodIndex, "food skin");
    return food ? FoodPreview(food->pseudoID) : Placeholder();
}

std::string ArtNames::Background(std::string_view id) { return fmt::format("background/{}", id); }
std::string ArtNames::BackgroundPreview(std::string_view id) { return fmt::format("background/{}/preview", id); }

std::string ArtNames::Background(const GameConfig& config, int index) {
    const BackgroundConfig* background = Entry(config.allBackgrounds, index, "background");
    return background ? Background(background->pseudoID) : Placeholder();
}

std::string ArtNames::BackgroundPreview(const GameConfig& config, int index) {
    const BackgroundConfig* background = Entry(config.allBackgrounds, index, "background");
    return background ? BackgroundPreview(background->pseudoID) : Placeholder();
}

glm::vec2 ArtNames::BackgroundTileSize(const GameConfig& config, int index) {
    // Tested before the entry is read; an unknown index starts from a size of 1.
    const bool known = index >= 0 && index < static_cast<int>(config.allBackgrounds.size());
    glm::vec2 tile(known ? std::max(1.0f, config.allBackgrounds[static_cast<size_t>(index)].backgroundTexture.tileSize) : 1.0f);
    // The order matters: the library is only asked for once the application is known to be open. A
    // page size of zero leaves the catalogue's size in place.
    if (Engine::Application::IsOpen() && Engine::Application::Sprites().pageSize() > 0) {
        // The built sprite wins over the catalogue because its pixel size was rounded, which can
        // change its height in particular. An unknown index looks for the placeholder here. The
        // result is kept to at least half a unit each way.
        if (const Engine::Sprite* s = Engine::Application::Sprites().Find(Background(config, index)))
            tile = glm::max(s->WorldSize(), glm::vec2(0.5f));
    }
    return tile;
}

std::string ArtNames::IndexedIcon(std::string_view group, int index) { return fmt::format("icon/{}/{}", group, index); }

std::string ArtNames::CurrencyIcon(int currency) { return IndexedIcon("currency", currency); }

std::string ArtNames::BoosterIcon(BoosterType booster) {
    // The random booster is named by its role, so its picture does not depend on its enum value.
    if (booster == BoosterType::Random) return kRandomBoosterIcon;
    return IndexedIcon("booster", static_cast<int>(booster));
}

std::string ArtNames::LeaderboardIcon(LeaderboardType board) {
    return IndexedIcon("leaderboard", static_cast<int>(board));
}

std::string ArtNames::BoosterIcon(const GameConfig& config, BoosterType booster) {
    // Entry only tells whether the catalogue has the icon; the name still comes from the enum
    // value.
    return Entry(config.boosterIcons, static_cast<int>(booster), "booster icon") ? BoosterIcon(booster) : Placeholder();
}

std::string ArtNames::LeaderboardIcon(const GameConfig& config, LeaderboardType board) {
    return Entry(config.leaderboardIcons, static_cast<int>(board), "leaderboard icon") ? LeaderboardIcon(board)
                                                                                        : Placeholder();
}

// Ranks count from 1 and the icons from 0, so rank 1 is icon/top3/0. The rank is not checked here.
std::string ArtNames::MedalIcon(int rank) { return IndexedIcon("top3", rank - 1); }
std::string ArtNames::FlagIcon(int language) { return IndexedIcon("flag", language); }
std::string ArtNames::RarityPlate(RarityEnum rarity) { return IndexedIcon("rarity", static_cast<int>(rarity)); }
std::string ArtNames::WheelRewardIcon(int segment) { return IndexedIcon("wheel", segment); }

}  // namespace Zelmora::Game
