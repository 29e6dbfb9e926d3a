// The catalogue: everything the game offers (worm skins, foods, backgrounds, packs, wheel, login
// calendar, missions, achievements), the colours and icons many screens share, and the arena's
// tuning numbers. The hub loads it once at start-up with CatalogueLoader and every Part reads it
// through the hub; nothing writes to it afterwards, and its arrays keep their lengths for the run.
// A freshly constructed record carries the game's defaults with empty arrays.
//
// Readers index the arrays directly: by skin index (`allWorms[selectedWorm]`), by enumeration
// value (`allAchievements`, `allDailyMissions`, `dailyMissions`, `rarityColors`, `boosterIcons`,
// `leaderboardIcons`), by shop slot (`coinPacks`, `gemPacks`, `boosterPrices`) and by calendar day
// (`dailyRewards`). Pictures are art descriptions our painter draws; templates are the names under
// which the match registers its object builders.
#pragma once

#include "engine/render/Color.h"
#include "game/Scripts/Configs/AchievementConfig.h"
#include "game/Scripts/Configs/BackgroundConfig.h"
#include "game/Scripts/Configs/CoinPackConfig.h"
#include "game/Scripts/Configs/DailyMissionConfig.h"
#include "game/Scripts/Configs/DailyRewardConfig.h"
#include "game/Scripts/Configs/FoodConfig.h"
#include "game/Scripts/Configs/GemPackConfig.h"
#include "game/Scripts/Configs/IconArt.h"
#include "game/Scripts/Configs/MissionCategories.h"
#include "game/Scripts/Configs/RarityScheme.h"
#include "game/Scripts/Configs/WheelRewardConfig.h"
#include "game/Scripts/Configs/WormConfig.h"

#include <string>
#include <vector>

namespace Zelmora::Game {

struct GameConfig {
    // Skin index of the worm paid out for claiming every achievement.
    static constexpr int kAchievementsWormIndex = 14;
    // Identifier of the worm the login calendar pays out.
    static constexpr const char* kLoginWormID = "L0M";
    // Slots the shop builds in each section; the catalogue holds at least this many entries.
    // Booster slot 0 is the free random booster, slots 1 to 5 the five boosters in their order.
    static constexpr int kShopBoosterSlots = 6;
    static constexpr int kShopCoinSlots = 5;
    static constexpr int kShopGemSlots = 5;
    static constexpr int kLoginDays = 7;
    static constexpr int kWheelSegments = 8;

    // Item arrays.
    // Display order; index 0 is every new profile's worm. Computer worms never wear the last two.
    std::vector<WormConfig> allWorms;
    // The worms not for sale (copies of their `allWorms` entries); only its length is used.
    std::vector<WormConfig> specialWorms;
    std::vector<FoodConfig> allFoods;
    // At least as long as `allFoods`: the customise screen lists `allFoods` length of both.
    std::vector<BackgroundConfig> allBackgrounds;
    std::vector<AchievementConfig> allAchievements;
    std::vector<WheelRewardConfig> wheelRewards;
    std::vector<CoinPackConfig> coinPacks;  // entry 0 is the free pack
    std::vector<GemPackConfig> gemPacks;    // entry 0 has productType Free
    std::vector<DailyRewardConfig> dailyRewards;
    std::vector<MissionCategories> dailyMissions;
    std::vector<DailyMissionConfig> allDailyMissions;
    std::vector<RarityScheme> rarityColors;
    std::vector<int> boosterPrices;  // gems; slot 0, the free slot, is not shown

    // Icons, templates and colours.
    IconArt coinsIcon;
    IconArt keyIcon;
    IconArt gemsIcon;
    std::vector<IconArt> boosterIcons;  // one per concrete booster type
    IconArt coinCurrencyIcon;           // coins lying in the arena and their minimap marker
    IconArt gemCurrencyIcon;            // gems lying in the arena and their minimap marker
    std::vector<IconArt> leaderboardIcons;
    std::vector<IconArt> top3Icons;    // medal of rank r at r - 1
    std::vector<IconArt> flagsSprites;  // parallel to `supportedLanguages`
    // Each language by its own name, as a speaker looks for it in the list.
    std::vector<std::string> supportedLanguages = {"English", "Deutsch", "Italiano", "Português", "Slovenčina", "Español"};
    std::string worldCurrency = "WorldCurrency";
    std::string worldNumberIndicator = "WorldNumberIndicator";
    std::string worldEliminationIndicator = "WorldEliminationIndicator";
    std::string foodTemplate = "FoodItem";
    Engine::Color gainColor = Engine::Color::White();
    Engine::Color loseColor = Engine::Color::White();
    Engine::Color activeColor = Engine::Color::White();
    Engine::Color disabledColor = Engine::Color::White();
    Engine::Color navigationHighlight = Engine::Color::White();
    Engine::Color selectedSkinHighlight = Engine::Color::White();
    Engine::Color insufficientFundsColor = Engine::Color::White();
    Engine::Color languageDefaultColor = Engine::Color::White();
    Engine::Color languageSelectedColor = Engine::Color::White();
    Engine::Color claimableColor = Engine::Color::White();
    Engine::Color bluePanelColor = Engine::Color::White();
    Engine::Color alphaColor = Engine::Color::White();

    // Economy and arena numbers.
    int adsToRandomWorm = 5;  // shown only; the free worm comes with the fifth ad whatever it says
    int keyPrice = 0;         // gems
    int coinsMin = 200;       // a new profile's first main reward, max exclusive
    int coinsMax = 300;
    int gemsMin = 15;
    int gemsMax = 20;
    float quickModeTime = 120.0f;
    int baseBodyParts = 5;
    int basePlayerCount = 20;
    int baseFoodSpawnAmount = 600;
    int maximalWormSize = 220;
    int maximalWormScoreScale = 320;
    int normalFoodScore = 1;
    int ghostFoodScore = 1;
    float minimumFieldX = -90.0f;
    float minimumFieldY = -90.0f;
    float maximumFieldX = 90.0f;
    float maximumFieldY = 90.0f;
    float normalFoodMoveSpeed = 2.5f;
    float normalFoodRadius = 1.5f;
    float ghostFoodMoveSpeed = 3.5f;
    float ghostFoodRadius = 1.25f;
    float boosterRepositionCooldown = 5.0f;
    int eliminationExp = 50;
    int matchExpCap = 300;
};

}  // namespace Zelmora::Game
