#include "game/Scripts/Configs/CatalogueLoader.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

namespace Zelmora::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Json = nlohmann::json;

const std::filesystem::path kShippedFile = std::filesystem::path(SQUIRMIX_DATA_DIR) / "catalogue.json";

Json ShippedJson() {
    std::ifstream in(kShippedFile);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// ---- The shipped catalogue -------------------------------------------------------------------

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        auto result = CatalogueLoader::LoadFile(kShippedFile);
        ASSERT_TRUE(result) << result.error;
        config = std::move(*result.config);
    }
    GameConfig config;
};

TEST_F(ShippedCatalogue, SpecialWormsSitAtTheEndWhereBotsNeverDrawThem) {
    const auto& worms = config.allWorms;
    ASSERT_GE(worms.size(), 16u);
    const WormConfig& prize = worms[GameConfig::kAchievementsWormIndex];
    EXPECT_EQ(prize.rarity, RarityEnum::Special);
    EXPECT_EQ(prize.specialUnlockType, SpecialUnlockType::Achievements);

    const size_t botSkins = worms.size() - 2;  // bots draw indices 0 to length - 3
    int loginWorms = 0;
    for (size_t i = 0; i < worms.size(); ++i) {
        EXPECT_EQ(worms[i].rarity == RarityEnum::Special, i >= botSkins) << "allWorms[" << i << "]";
        if (worms[i].pseudoID == "L0M") {
            ++loginWorms;
            EXPECT_GE(i, botSkins);
            EXPECT_EQ(worms[i].specialUnlockType, SpecialUnlockType::DailyLogin);
        }
    }
    EXPECT_EQ(loginWorms, 1);
    ASSERT_EQ(config.specialWorms.size(), 2u);
    for (const WormConfig& w : config.specialWorms) EXPECT_EQ(w.rarity, RarityEnum::Special);
}

TEST_F(ShippedCatalogue, EverySellableWormCanBeBoughtWithCoins) {
    // The daily discount charges coins whatever the worm's currency, so a gem price there would
    // sell a worm for a handful of coins; the starting worm is owned and costs nothing.
    for (size_t i = 1; i < config.allWorms.size() - 2; ++i) {
        const WormConfig& w = config.allWorms[i];
        EXPECT_EQ(w.currency, CurrencyType::COINS) << w.wormName;
        EXPECT_GT(w.price, 0) << w.wormName;
        EXPECT_GT(w.price * (100 - w.discountAvailable) / 100, 0) << w.wormName;
    }
    EXPECT_EQ(config.allWorms[0].price, 0);
}

TEST_F(ShippedCatalogue, EveryWormLooksDifferentFromEveryOther) {
    std::set<std::tuple<uint32_t, uint32_t, int, int>> looks;
    const auto pack = [](const Engine::Color& c) {
        const Engine::Color::Rgba8 b = c.ToBytes();
        return uint32_t(b.r) << 24 | uint32_t(b.g) << 16 | uint32_t(b.b) << 8 | b.a;
    };
    for (const WormConfig& w : config.allWorms) {
        ASSERT_FALSE(w.bodySprite.palette.empty()) << w.wormName;
        const auto look = std::make_tuple(pack(w.headSprite.color), pack(w.bodySprite.palette[0]),
                                          int(w.bodySprite.pattern), int(w.headSprite.eyeStyle));
        EXPECT_TRUE(looks.insert(look).second) << w.wormName << " repeats another worm's look";
    }
}

TEST_F(ShippedCatalogue, HasTheShapesTheScreensIndexBlindly) {
    EXPECT_FALSE(config.allFoods.empty());
    EXPECT_GE(config.allBackgrounds.size(), config.allFoods.size());
    for (const FoodConfig& f : config.allFoods) EXPECT_EQ(f.currency, CurrencyType::COINS) << f.pseudoID;
    for (const BackgroundConfig& b : config.allBackgrounds) EXPECT_EQ(b.currency, CurrencyType::COINS) << b.pseudoID;

    ASSERT_EQ(config.allAchievements.size(), 20u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(config.allAchievements[i].id, AchievementType(i));
    ASSERT_EQ(config.allDailyMissions.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(config.allDailyMissions[i].missionID, MissionType(i));
        EXPECT_FALSE(config.allDailyMissions[i].parameters.empty());
    }
    ASSERT_EQ(config.dailyMissions.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(config.dailyMissions[p].categoryType, MissionCategoryType(p));
        EXPECT_FALSE(config.dailyMissions[p].missions.empty());
    }

    ASSERT_EQ(config.wheelRewards.size(), 8u);
    for (size_t i = 1; i < 8; ++i) EXPECT_GT(config.wheelRewards[i].rewardChance, config.wheelRewards[i - 1].rewardChance);
    ASSERT_EQ(config.dailyRewards.size(), 7u);
    EXPECT_EQ(config.dailyRewards[6].type, RewardType::Skin);

    ASSERT_GE(config.coinPacks.size(), size_t(GameConfig::kShopCoinSlots));
    EXPECT_TRUE(config.coinPacks[0].isFree);
    ASSERT_GE(config.gemPacks.size(), size_t(GameConfig::kShopGemSlots));
    EXPECT_EQ(config.gemPacks[0].productType, ProductType::Free);
    EXPECT_GE(config.boosterPrices.size(), size_t(GameConfig::kShopBoosterSlots));

    EXPECT_EQ(config.rarityColors.size(), 5u);
    EXPECT_EQ(config.boosterIcons.size(), 5u);
    EXPECT_EQ(config.top3Icons.size(), 3u);
    EXPECT_EQ(config.leaderboardIcons.size(), 3u);
    EXPECT_EQ(config.supportedLanguages,
              (std::vector<std::string>{"English", "Deutsch", "Italiano", "Português", "Slovenčina", "Español"}));
    EXPECT_EQ(config.flagsSprites.size(), config.supportedLanguages.size());
}

// ---- Refused files -----------------------------------------------------------------------------

// Each fault must come out as exactly one error line naming the file and the field.
void ExpectRefused(const CatalogueLoader::Result& result, const LogCapture& log, const std::string& fault) {
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("catalogue.json: " + fault), std::string::npos) << result.error;
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(fault, LogLevel::Error));
}

TEST(CatalogueLoaderRefuses, AMissingFile) {
    LogCapture log;
    const auto result = CatalogueLoader::LoadFile("/nonexistent/folder/catalogue.json");
    ExpectRefused(result, log, "cannot be read");
}

TEST(CatalogueLoaderRefuses, TextThatIsNotAJsonObject) {
    for (const char* text : {"{ \"allWorms\": [", "", "[1, 2, 3]"}) {
        LogCapture log;
        const auto result = CatalogueLoader::LoadText(text);
        EXPECT_FALSE(result) << text;
        EXPECT_EQ(result.error.rfind("catalogue.json: ", 0), 0u) << result.error;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    }
}

struct BrokenCase {
    const char* name;
    std::function<void(Json&)> breakIt;
    std::string fault;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenCatalogue : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCatalogue, IsRefusedNamingTheField) {
    Json json = ShippedJson();
    GetParam().breakIt(json);
    LogCapture log;
    const auto result = CatalogueLoader::LoadText(json.dump());
    ExpectRefused(result, log, GetParam().fault);
}

Json& Worm(Json& j, int i) { return j["allWorms"][i]; }
void EraseAt(Json& list, size_t at) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(at)); }

const BrokenCase kBrokenCases[] = {
    // Worms.
    {"TooFewWorms", [](Json& j) { for (int n = 0; n < 3; ++n) EraseAt(j["allWorms"], 2); },
     "allWorms must hold at least 16 worms, holds 13"},
    {"PrizeWormNotSpecial", [](Json& j) { Worm(j, 14)["rarity"] = "Epic"; }, "allWorms[14].rarity must be Special"},
    {"PrizeWormWrongRoute", [](Json& j) { Worm(j, 14)["specialUnlockType"] = "DailyLogin"; },
     "allWorms[14].specialUnlockType must be Achievements"},
    {"LoginWormMissing", [](Json& j) { Worm(j, 15)["pseudoID"] = "L1M"; j["specialWorms"][1] = "L1M"; },
     "allWorms must hold the login worm \"L0M\""},
    {"LoginWormWrongRoute", [](Json& j) { Worm(j, 15)["specialUnlockType"] = "Achievements"; },
     "allWorms[15].specialUnlockType must be DailyLogin"},
    {"LastWormSold", [](Json& j) { Worm(j, 15)["rarity"] = "Rare"; }, "allWorms[15].rarity must be Special"},
    {"SpecialWormWornByBots",
     [](Json& j) { Worm(j, 3)["rarity"] = "Special"; Worm(j, 3)["specialUnlockType"] = "DailyLogin"; },
     "allWorms[3].rarity must not be Special"},
    {"SoldWormWithUnlockRoute", [](Json& j) { Worm(j, 3)["specialUnlockType"] = "Achievements"; },
     "allWorms[3].specialUnlockType must be None"},
    {"SpecialWormsTooShort", [](Json& j) { EraseAt(j["specialWorms"], 0); },
     "specialWorms must list the 2 Special worms, lists 1"},
    {"SpecialWormsNameAStranger", [](Json& j) { j["specialWorms"][0] = "NOPE"; },
     "specialWorms[0] names no worm of allWorms"},
    {"DuplicateWormID", [](Json& j) { Worm(j, 9)["pseudoID"] = "W02"; },
     "allWorms[9].pseudoID \"W02\" is already used by allWorms[2]"},
    {"DiscountAboveWholePrice", [](Json& j) { Worm(j, 4)["discountAvailable"] = 120; },
     "allWorms[4].discountAvailable must be a percentage"},
    {"EmptyBodyPalette", [](Json& j) { Worm(j, 7)["bodySprite"]["palette"] = Json::array(); },
     "allWorms[7].bodySprite.palette must not be empty"},
    // Foods and backgrounds.
    {"NoFoods", [](Json& j) { j["allFoods"] = Json::array(); }, "allFoods must hold at least 1 food, holds 0"},
    {"FewerBackgroundsThanFoods", [](Json& j) { EraseAt(j["allBackgrounds"], 7); },
     "allBackgrounds must hold at least as many entries as allFoods (8), holds 7"},
    {"FoodPaidInGems", [](Json& j) { j["allFoods"][2]["currency"] = "GEMS"; }, "allFoods[2].currency must be COINS"},
    {"BackgroundPaidInAds", [](Json& j) { j["allBackgrounds"][5].erase("currency"); },
     "allBackgrounds[5].currency must be COINS"},
    {"DuplicateFoodID", [](Json& j) { j["allFoods"][3]["pseudoID"] = "F01"; },
     "allFoods[3].pseudoID \"F01\" is already used by allFoods[1]"},
    {"MultiColourFoodWithoutColours", [](Json& j) { j["allFoods"][0]["availableColors"] = Json::array(); },
     "allFoods[0].availableColors must not be empty when multiColor is set"},
    {"FoodWithoutPictures", [](Json& j) { j["allFoods"][1]["foodSprites"] = Json::array(); },
     "allFoods[1].foodSprites must not be empty"},
    // Achievements and missions.
    {"TooFewAchievements", [](Json& j) { EraseAt(j["allAchievements"], 19); },
     "allAchievements must hold 20 achievements, holds 19"},
    {"AchievementsOutOfOrder", [](Json& j) { std::swap(j["allAchievements"][0], j["allAchievements"][1]); },
     "allAchievements[0].id must be Ad_Watcher"},
    {"UnreachableCollectionGoal", [](Json& j) { j["allAchievements"][4]["goalAmount"] = 9; },
     "allAchievements[4].goalAmount must not be above the number of foods (8)"},
    {"MissionsOutOfOrder", [](Json& j) { std::swap(j["allDailyMissions"][0], j["allDailyMissions"][1]); },
     "allDailyMissions[0].missionID must be PlayGames"},
    {"MissionWithoutVariants", [](Json& j) { j["allDailyMissions"][3]["parameters"] = Json::array(); },
     "allDailyMissions[3].parameters must hold at least one variant"},
    {"MissionTargetZero", [](Json& j) { j["allDailyMissions"][2]["parameters"][1]["target"] = 0; },
     "allDailyMissions[2].parameters[1].target must be at least 1"},
    {"PoolsOutOfOrder", [](Json& j) { std::swap(j["dailyMissions"][0], j["dailyMissions"][1]); },
     "dailyMissions[0].categoryType must be Gameplay"},
    {"EmptyPool", [](Json& j) { j["dailyMissions"][2]["missions"] = Json::array(); },
     "dailyMissions[2].missions must not be empty"},
    {"PoolWithAnotherCategorysMission", [](Json& j) { j["dailyMissions"][2]["missions"].push_back("PlayGames"); },
     "dailyMissions[2].missions[1] must be a Monetization mission"},
    // Calendar, wheel and shop.
    {"SixLoginDays", [](Json& j) { EraseAt(j["dailyRewards"], 6); }, "dailyRewards must hold 7 days, holds 6"},
    {"LoginBoosterRandom", [](Json& j) { j["dailyRewards"][1]["boosterType"] = "Random"; },
     "dailyRewards[1].boosterType must be one of the five boosters"},
    {"WheelChancesDescend", [](Json& j) { j["wheelRewards"][3]["rewardChance"] = 40; },
     "wheelRewards[3].rewardChance must be above wheelRewards[2].rewardChance (46)"},
    {"WheelChancesRepeat", [](Json& j) { j["wheelRewards"][7]["rewardChance"] = 92; },
     "wheelRewards[7].rewardChance must be above wheelRewards[6].rewardChance (92)"},
    {"SevenWheelSegments", [](Json& j) { EraseAt(j["wheelRewards"], 7); },
     "wheelRewards must hold 8 segments, holds 7"},
    {"CoinSlotZeroNotFree", [](Json& j) { j["coinPacks"][0]["isFree"] = false; }, "coinPacks[0].isFree must be true"},
    {"GemSlotZeroNotFree", [](Json& j) { j["gemPacks"][0]["productType"] = "Gems_Pack_Small"; },
     "gemPacks[0].productType must be Free"},
    {"SecondCoinPackFree", [](Json& j) { j["coinPacks"][1]["isFree"] = true; },
     "coinPacks[1].isFree must be false: only slot 0 is free"},
    {"LastGemPackFree", [](Json& j) { j["gemPacks"][4]["productType"] = "Free"; },
     "gemPacks[4].productType must be a store product"},
    {"GemPackSellsRemoveAds", [](Json& j) { j["gemPacks"][2]["productType"] = "Remove_Ads"; },
     "gemPacks[2].productType must be a gem pack"},
    {"TooFewCoinPacks", [](Json& j) { EraseAt(j["coinPacks"], 4); }, "coinPacks must hold at least 5 packs, holds 4"},
    {"TooFewBoosterPrices", [](Json& j) { j["boosterPrices"] = {0, 5, 5}; },
     "boosterPrices must hold at least 6 prices, holds 3"},
    // Icons and languages.
    {"FourRaritySchemes", [](Json& j) { EraseAt(j["rarityColors"], 4); }, "rarityColors must hold 5 schemes, holds 4"},
    {"FourBoosterIcons", [](Json& j) { EraseAt(j["boosterIcons"], 0); }, "boosterIcons must hold 5 icons, holds 4"},
    {"FlagMissing", [](Json& j) { EraseAt(j["flagsSprites"], 5); },
     "flagsSprites must hold one flag per supported language (6), holds 5"},
    {"LanguageWithoutFlag", [](Json& j) { j["supportedLanguages"].push_back("Klingon"); },
     "flagsSprites must hold one flag per supported language (7), holds 6"},
    // Values of the wrong kind and missing required fields.
    {"PriceNotANumber", [](Json& j) { Worm(j, 2)["price"] = "cheap"; }, "allWorms[2].price must be a whole number"},
    {"PriceOutOfRange", [](Json& j) { Worm(j, 2)["price"] = 5000000000LL; }, "allWorms[2].price is out of range"},
    {"UnknownRarity", [](Json& j) { Worm(j, 3)["rarity"] = "Mythic"; },
     "allWorms[3].rarity has an unknown value \"Mythic\""},
    {"RarityNumberOutOfRange", [](Json& j) { Worm(j, 3)["rarity"] = 9; }, "allWorms[3].rarity has an unknown value 9"},
    {"ColourNotAColour", [](Json& j) { j["gainColor"] = "green"; }, "gainColor must be a colour"},
    {"PaletteColourBroken", [](Json& j) { Worm(j, 1)["bodySprite"]["palette"][1] = "#12345"; },
     "allWorms[1].bodySprite.palette[1] must be a colour"},
    {"WormWithoutID", [](Json& j) { Worm(j, 6).erase("pseudoID"); }, "allWorms[6].pseudoID is missing"},
    {"WheelMissing", [](Json& j) { j.erase("wheelRewards"); }, "wheelRewards is missing"},
    {"WormsNotAList", [](Json& j) { j["allWorms"] = Json::object(); }, "allWorms must be a list"},
    {"WormNotAnObject", [](Json& j) { Worm(j, 0) = 7; }, "allWorms[0] must be an object"},
    {"PoolNamesUndefinedMission",
     [](Json& j) {
         EraseAt(j["allDailyMissions"], 6);  // SurviveTime, still listed by the Gameplay pool
     },
     "dailyMissions[0].missions[2] names SurviveTime, which allDailyMissions does not define"},
    // Arena.
    {"ArenaInsideOut", [](Json& j) { j["maximumFieldX"] = -100.0; }, "maximumFieldX must be above minimumFieldX"},
    // Numbers beyond what a match can play or the wallet can hold.
    {"FoodSpawnWithoutEnd", [](Json& j) { j["baseFoodSpawnAmount"] = 2000000000; },
     "baseFoodSpawnAmount must be from 0 to 20000, is 2000000000"},
    {"PlayersWithoutEnd", [](Json& j) { j["basePlayerCount"] = 2000000000; }, "basePlayerCount must be from 1 to 100"},
    {"NoPlayers", [](Json& j) { j["basePlayerCount"] = 0; }, "basePlayerCount must be from 1 to 100, is 0"},
    {"NegativeWormPrice", [](Json& j) { Worm(j, 2)["price"] = -600; }, "allWorms[2].price must be from 0 to 100000000, is -600"},
    {"NegativeBoosterPrice", [](Json& j) { j["boosterPrices"][3] = -10; }, "boosterPrices[3] must be from 0"},
    {"NegativeCoinPack", [](Json& j) { j["coinPacks"][2]["amount"] = -1; }, "coinPacks[2].amount must be from 0"},
    {"HugeLoginReward", [](Json& j) { j["dailyRewards"][4]["amount"] = 2147483647; }, "dailyRewards[4].amount must be from 0"},
    {"NegativeKeyPrice", [](Json& j) { j["keyPrice"] = -15; }, "keyPrice must be from 0"},
    {"MatchWithoutEnd", [](Json& j) { j["quickModeTime"] = 1e9; }, "quickModeTime must be from 1 to 3600"},
    {"FieldBeyondReach", [](Json& j) { j["maximumFieldY"] = 1e30; }, "maximumFieldY must be from -10000 to 10000"},
    {"FirstRewardRangeEmpty", [](Json& j) { j["coinsMax"] = 200; }, "coinsMax must be above coinsMin"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BrokenCatalogue, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Defaults and value forms ------------------------------------------------------------------

TEST(CatalogueLoaderDefaults, FieldsLeftOutKeepTheGameDefaults) {
    Json json = ShippedJson();
    for (const char* key : {"adsToRandomWorm", "keyPrice", "coinsMin", "coinsMax", "gemsMin", "gemsMax", "quickModeTime",
                            "baseBodyParts", "basePlayerCount", "baseFoodSpawnAmount", "maximalWormSize",
                            "maximalWormScoreScale", "normalFoodScore", "ghostFoodScore", "minimumFieldX",
                            "minimumFieldY", "maximumFieldX", "maximumFieldY", "normalFoodMoveSpeed", "normalFoodRadius",
                            "ghostFoodMoveSpeed", "ghostFoodRadius", "boosterRepositionCooldown", "eliminationExp",
                            "matchExpCap", "supportedLanguages", "foodTemplate"})
        json.erase(key);
    Json& food = json["allFoods"][3];
    for (const char* key : {"displayName", "normalSize", "bigSize", "minRandomSize", "maxRandomSize", "price",
                            "previewSprite", "multiColor"})
        food.erase(key);
    Json& worm = json["allWorms"][2];
    for (const char* key : {"currency", "rarity", "price", "discountAvailable"}) worm.erase(key);
    json["allDailyMissions"][0]["parameters"][0].erase("title");
    json["allBackgrounds"][1].erase("previewSprite");

    const auto result = CatalogueLoader::LoadText(json.dump());
    ASSERT_TRUE(result) << result.error;
    const GameConfig& c = *result.config;
    EXPECT_EQ(c.adsToRandomWorm, 5);
    EXPECT_EQ(c.keyPrice, 0);
    EXPECT_EQ(std::tie(c.coinsMin, c.coinsMax, c.gemsMin, c.gemsMax), std::make_tuple(200, 300, 15, 20));
    EXPECT_FLOAT_EQ(c.quickModeTime, 120.0f);
    EXPECT_EQ(std::tie(c.baseBodyParts, c.basePlayerCount, c.baseFoodSpawnAmount), std::make_tuple(5, 20, 600));
    EXPECT_EQ(std::tie(c.maximalWormSize, c.maximalWormScoreScale), std::make_tuple(220, 320));
    EXPECT_EQ(std::tie(c.normalFoodScore, c.ghostFoodScore), std::make_tuple(1, 1));
    EXPECT_EQ(std::tie(c.minimumFieldX, c.minimumFieldY, c.maximumFieldX, c.maximumFieldY),
              std::make_tuple(-90.0f, -90.0f, 90.0f, 90.0f));
    EXPECT_EQ(std::tie(c.normalFoodMoveSpeed, c.normalFoodRadius, c.ghostFoodMoveSpeed, c.ghostFoodRadius),
              std::make_tuple(2.5f, 1.5f, 3.5f, 1.25f));
    EXPECT_FLOAT_EQ(c.boosterRepositionCooldown, 5.0f);
    EXPECT_EQ(std::tie(c.eliminationExp, c.matchExpCap), std::make_tuple(50, 300));
    EXPECT_EQ(c.supportedLanguages,
              (std::vector<std::string>{"English", "Deutsch", "Italiano", "Português", "Slovenčina", "Español"}));
    EXPECT_EQ(c.foodTemplate, "FoodItem");

    const FoodConfig& f = c.allFoods[3];
    EXPECT_EQ(f.displayName, "");
    EXPECT_EQ(std::tie(f.normalSize, f.bigSize, f.minRandomSize, f.maxRandomSize),
              std::make_tuple(1.0f, 3.0f, 0.3f, 0.8f));
    EXPECT_EQ(f.price, 0);
    EXPECT_FALSE(f.multiColor);
    ASSERT_FALSE(f.foodSprites.empty());
    EXPECT_EQ(f.previewSprite.shape, f.foodSprites[0].shape);  // the preview falls back to the first picture

    const WormConfig& w = c.allWorms[2];
    EXPECT_EQ(w.currency, CurrencyType::ADS);
    EXPECT_EQ(w.rarity, RarityEnum::Normal);
    EXPECT_EQ(w.specialUnlockType, SpecialUnlockType::None);
    EXPECT_EQ(w.price, 0);
    EXPECT_EQ(w.discountAvailable, 0);

    EXPECT_EQ(c.allDailyMissions[0].parameters[0].title, "Mission Settings");
    // Pools hold copies of the definitions, so they see the same variants.
    EXPECT_EQ(c.dailyMissions[1].missions[0].parameters[0].title, "Mission Settings");
    EXPECT_EQ(c.allBackgrounds[1].previewSprite.pattern, c.allBackgrounds[1].backgroundTexture.pattern);
    EXPECT_EQ(c.allBackgrounds[1].previewSprite.baseColor, c.allBackgrounds[1].backgroundTexture.baseColor);
}

TEST(CatalogueLoaderValues, AcceptEveryWrittenForm) {
    Json json = ShippedJson();
    json["gainColor"] = "#FF000080";        // with alpha
    json["loseColor"] = {0.0, 0.5, 1.0};    // channels, opaque
    json["alphaColor"] = {1, 1, 1, 0.25};   // channels with alpha
    json["allWorms"][12]["rarity"] = 3;     // the stored number of Epic
    json["allWorms"][12]["futureField"] = "skipped";
    json["somethingNew"] = {1, 2, 3};      // unknown keys are skipped

    const auto result = CatalogueLoader::LoadText(json.dump());
    ASSERT_TRUE(result) << result.error;
    const GameConfig& c = *result.config;
    EXPECT_EQ(c.gainColor.ToBytes().r, 255);
    EXPECT_EQ(c.gainColor.ToBytes().a, 128);
    EXPECT_EQ(c.loseColor, Engine::Color(0.0f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(c.alphaColor, Engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
    EXPECT_EQ(c.allWorms[12].rarity, RarityEnum::Epic);
}

}  // namespace
}  // namespace Zelmora::Game
