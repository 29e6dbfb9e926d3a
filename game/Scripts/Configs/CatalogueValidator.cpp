/*
 * Checks a filled GameConfig against the shape the game relies on and reports the first broken
 * rule as text naming the field, or nothing when every rule holds. One collector of faults passes
 * by reference through a fixed chain of checks, from the lists of worms, foods and missions to the
 * shop, the arena and plain number ranges. Each check runs even after an earlier one has found a
 * fault, so each tests a list's length itself before reading by index. The order of the checks
 * decides which fault is reported when there are several.
 */
#include "game/Scripts/Configs/CatalogueValidator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace Zelmora::Game {

namespace {

// Collects the first fault; later checks see it and stop adding.
class Faults {
public:
    // Empty as long as every rule has held; once set it is not overwritten, so the text stays that
    // of the earliest broken rule.
    std::optional<std::string> first;

    // Records `what` under `field` when `holds` is false; answers `holds`.
    bool Expect(bool holds, const std::string& field, std::string_view what) {
        // The field and the rule join into one sentence, such as "allWorms[14].rarity must be
        // Special". The answer is `holds` itself, not whether a fault was recorded, so a caller
        // may use it as a guard before indexing even when an earlier fault is already stored.
        // Arguments are built before the call, so a message must be formattable when the rule
        // holds too.
        if (!holds && !first) first = fmt::format("{} {}", field, what);
        return holds;
    }
    // Whole-number bounds: a value beyond them would make a match spawn without end, or pay or
    // charge the player a negative amount.
    bool ExpectWithin(int value, int lo, int hi, const std::string& field) {
        return Expect(value >= lo && value <= hi, field, fmt::format("must be from {} to {}, is {}", lo, hi, value));
    }
    // Both ends are allowed, as in the whole-number form. A NaN fails both comparisons and is
    // therefore refused.
    bool ExpectWithin(float value, float lo, float hi, const std::string& field) {
        return Expect(value >= lo && value <= hi, field, fmt::format("must be from {} to {}, is {}", lo, hi, value));
    }
    // For lists whose length must match exactly, often because the position in the list carries
    // meaning. With two entries in top3Icons the text reads "top3Icons must hold 3 icons, holds
    // 2".
    bool ExpectSize(size_t size, size_t wanted, const char* field, std::string_view entries) {
        return Expect(size == wanted, field, fmt::format("must hold {} {}, holds {}", wanted, entries, size));
    }
    // For lists that may grow: a longer one passes, and callers use the answer to know that the
    // first `wanted` entries can be read.
    bool ExpectAtLeast(size_t size, size_t wanted, const char* field, std::string_view entries) {
        return Expect(size >= wanted, field, fmt::format("must hold at least {} {}, holds {}", wanted, entries, size));
    }
};

// Builds the path shown to whoever edits the data: "allWorms[14]" for an entry, and with the
// overload below "allWorms[14].rarity" for a member of it. Indices count from 0, as in the code.
std::string At(const char* field, size_t index) { return fmt::format("{}[{}]", field, index); }
std::string At(const char* field, size_t index, const char* member) {
    return fmt::format("{}[{}].{}", field, index, member);
}

// The profile's unlocked lists hold pseudoIDs, so each must name exactly one entry.
template <typename Item>
void CheckIdentifiers(Faults& f, const std::vector<Item>& items, const char* field) {
    // Maps each pseudoID to the index where it first appeared. The map lives for one call, so a
    // food and a background may share an ID, while two foods may not.
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& id = items[i].pseudoID;
        f.Expect(!id.empty(), At(field, i, "pseudoID"), "must not be empty");
        // `emplace` leaves an existing entry alone and returns it, so `where` is valid in both
        // cases and points to the first user. For IDs "a", "b", "a" the third insert fails with
        // where->second at 0, and entry 2 is reported as already used by entry 0.
        const auto [where, fresh] = seen.emplace(id, i);
        f.Expect(fresh, At(field, i, "pseudoID"),
                 fmt::format("\"{}\" is already used by {}", id, At(field, where->second)));
    }
}

// The early return protects the subtraction and the fixed index below: kMinimumWorms has to stay
// at 2 or more, and above kAchievementsWormIndex, for both to be in range.
void CheckWorms(Faults& f, const GameConfig& c) {
    const auto& worms = c.allWorms;
    if (!f.ExpectAtLeast(worms.size(), CatalogueValidator::kMinimumWorms, "allWorms", "worms")) return;
    CheckIdentifiers(f, worms, "allWorms");

    // Computer worms wear indices 0 to length - 3, so the worms nobody can buy live in the last
    // two entries and nowhere else.
    const size_t firstSpecial = worms.size() - 2;
    // Counted from the rarities found rather than assumed to be 2, for the comparison with
    // specialWorms below.
    size_t specialCount = 0;
    for (size_t i = 0; i < worms.size(); ++i) {
        const WormConfig& w = worms[i];
        const bool special = w.rarity == RarityEnum::Special;
        specialCount += special ? 1 : 0;
        // With 12 worms firstSpecial is 10, so entries 10 and 11 must be Special and entries 0 to
        // 9 must not. A new worm for sale therefore goes before the last two, not at the end of
        // the list.
        if (i >= firstSpecial)
            f.Expect(special, At("allWorms", i, "rarity"), "must be Special: computer worms never wear the last two");
        else
            f.Expect(!special, At("allWorms", i, "rarity"), "must not be Special: computer worms wear this skin");
        // Rarity and unlock type must agree both ways: a Special worm without an unlock type could
        // not be obtained, and a sold worm must not carry one.
        if (special)
            f.Expect(w.specialUnlockType != SpecialUnlockType::None, At("allWorms", i, "specialUnlockType"),
                     "must say how a Special worm is obtained");
        else
            f.Expect(w.specialUnlockType == SpecialUnlockType::None, At("allWorms", i, "specialUnlockType"),
                     "must be None for a worm that is sold");
        f.Expect(w.discountAvailable >= 0 && w.discountAvailable <= 100, At("allWorms", i, "discountAvailable"),
                 "must be a percentage from 0 to 100");
        f.Expect(!w.bodySprite.palette.empty(), At("allWorms", i, "bodySprite.palette"), "must not be empty");
    }

    // The prize worm is found by a fixed index, yet Special worms are confined to the last two
    // entries. Together these rules tie the list's length to the constant: were the index 14, the
    // list could hold 15 or 16 worms. Adding worms for sale can thus mean changing the constant as
    // well.
    const size_t prize = GameConfig::kAchievementsWormIndex;
    f.Expect(worms[prize].rarity == RarityEnum::Special, At("allWorms", prize, "rarity"), "must be Special");
    f.Expect(worms[prize].specialUnlockType == SpecialUnlockType::Achievements,
             At("allWorms", prize, "specialUnlockType"), "must be Achievements");

    // Looked up by pseudoID, so this worm may be either of the last two. Its unlock type differs
    // from the prize worm's, so one entry cannot serve as both.
    const auto login = std::find_if(worms.begin(), worms.end(),
                                    [](const WormConfig& w) { return w.pseudoID == GameConfig::kLoginWormID; });
    // The answer guards the use of `login`: when no worm has the ID it is the end iterator and
    // must not be read.
    if (f.Expect(login != worms.end(), "allWorms", fmt::format("must hold the login worm \"{}\"", GameConfig::kLoginWormID))) {
        const size_t i = static_cast<size_t>(login - worms.begin());
        f.Expect(login->rarity == RarityEnum::Special, At("allWorms", i, "rarity"), "must be Special");
        f.Expect(login->specialUnlockType == SpecialUnlockType::DailyLogin, At("allWorms", i, "specialUnlockType"),
                 "must be DailyLogin");
    }

    // specialWorms holds copies of allWorms entries, so the two can disagree. The length is
    // compared with the count taken above, then each copy's rarity is tested.
    f.Expect(c.specialWorms.size() == specialCount, "specialWorms",
             fmt::format("must list the {} Special worms, lists {}", specialCount, c.specialWorms.size()));
    for (size_t i = 0; i < c.specialWorms.size(); ++i)
        f.Expect(c.specialWorms[i].rarity == RarityEnum::Special, At("specialWorms", i), "must name a Special worm");
}

// An empty food list ends the check here, so backgrounds are then not looked at; a fault is
// already recorded by that point.
void CheckFoodsAndBackgrounds(Faults& f, const GameConfig& c) {
    if (!f.ExpectAtLeast(c.allFoods.size(), 1, "allFoods", "food")) return;
    // Equal lengths pass: 6 foods need 6 backgrounds or more, and 5 are refused.
    f.Expect(c.allBackgrounds.size() >= c.allFoods.size(), "allBackgrounds",
             fmt::format("must hold at least as many entries as allFoods ({}), holds {}", c.allFoods.size(),
                         c.allBackgrounds.size()));
    CheckIdentifiers(f, c.allFoods, "allFoods");
    CheckIdentifiers(f, c.allBackgrounds, "allBackgrounds");
    for (size_t i = 0; i < c.allFoods.size(); ++i) {
        const FoodConfig& food = c.allFoods[i];
        f.Expect(food.currency == CurrencyType::COINS, At("allFoods", i, "currency"), "must be COINS");
        // Every food object picks a picture, and a tint when multi-coloured, at random.
        f.Expect(!food.foodSprites.empty(), At("allFoods", i, "foodSprites"), "must not be empty");
        // The list of tints matters when multiColor is set; a food of a single colour may leave it
        // empty.
        f.Expect(!food.multiColor || !food.availableColors.empty(), At("allFoods", i, "availableColors"),
                 "must not be empty when multiColor is set");
        // Equal bounds are allowed and give a food of one fixed size.
        f.Expect(food.minRandomSize <= food.maxRandomSize, At("allFoods", i, "minRandomSize"),
                 "must not be above maxRandomSize");
    }
    for (size_t i = 0; i < c.allBackgrounds.size(); ++i)
        f.Expect(c.allBackgrounds[i].currency == CurrencyType::COINS, At("allBackgrounds", i, "currency"),
                 "must be COINS");
}

// The list is indexed by the numeric value of AchievementType, so both its length and its order
// are fixed. The exact length test comes first because the lookups at the end read entries by
// type.
void CheckAchievements(Faults& f, const GameConfig& c) {
    if (!f.ExpectSize(c.allAchievements.size(), CatalogueValidator::kAchievementCount, "allAchievements",
                      "achievements"))
        return;
    for (size_t i = 0; i < c.allAchievements.size(); ++i) {
        const AchievementConfig& a = c.allAchievements[i];
        // Position i must hold the achievement whose enumerator has the value i. If entries 0 and
        // 1 were swapped, entry 0 would be reported. Inserting an enumerator in the middle means
        // moving the data entries to match.
        const auto type = static_cast<AchievementType>(i);
        f.Expect(a.id == type, At("allAchievements", i, "id"), fmt::format("must be {}", ToString(type)));
        f.Expect(a.goalAmount >= 1, At("allAchievements", i, "goalAmount"), "must be at least 1");
    }
    // A collection goal above what can be owned would lock the final worm prize for ever.
    const auto reachable = [&](AchievementType type, size_t owned, const char* what) {
        // `owned` is the length of the whole list, so for worms it includes the Special ones. With
        // 20 entries a goal of 20 passes and 21 is refused.
        const auto i = static_cast<size_t>(type);
        // The cast would turn a negative goal into a huge number, but the loop above has already
        // recorded such a goal as below 1.
        f.Expect(static_cast<size_t>(c.allAchievements[i].goalAmount) <= owned, At("allAchievements", i, "goalAmount"),
                 fmt::format("must not be above the number of {} ({})", what, owned));
    };
    reachable(AchievementType::Food_Stylist, c.allFoods.size(), "foods");
    reachable(AchievementType::Map_Skinner, c.allBackgrounds.size(), "backgrounds");
    reachable(AchievementType::Collector, c.allWorms.size(), "worms");
}

// Covers the full list of mission types, then the pools drawn from it. A wrong length in the first
// list skips that list's entries but still lets the pools be checked, since they hold their own
// copies.
void CheckMissions(Faults& f, const GameConfig& c) {
    if (f.ExpectSize(c.allDailyMissions.size(), CatalogueValidator::kMissionTypeCount, "allDailyMissions",
                     "missions")) {
        for (size_t i = 0; i < c.allDailyMissions.size(); ++i) {
            const DailyMissionConfig& m = c.allDailyMissions[i];
            // As with achievements, the position is the enumerator's value, so the exact length
            // and the match at each index together rule out missing and repeated types.
            const auto type = static_cast<MissionType>(i);
            f.Expect(m.missionID == type, At("allDailyMissions", i, "missionID"), fmt::format("must be {}", ToString(type)));
            f.Expect(!m.parameters.empty(), At("allDailyMissions", i, "parameters"), "must hold at least one variant");
            for (size_t v = 0; v < m.parameters.size(); ++v)
                f.Expect(m.parameters[v].target >= 1, fmt::format("allDailyMissions[{}].parameters[{}].target", i, v),
                         "must be at least 1");
        }
    }
    if (!f.ExpectSize(c.dailyMissions.size(), CatalogueValidator::kMissionCategoryCount, "dailyMissions", "pools"))
        return;
    for (size_t p = 0; p < c.dailyMissions.size(); ++p) {
        const MissionCategories& pool = c.dailyMissions[p];
        // Pool p must be the one for category value p, which leaves one pool for each category and
        // no repeats.
        const auto category = static_cast<MissionCategoryType>(p);
        f.Expect(pool.categoryType == category, At("dailyMissions", p, "categoryType"),
                 fmt::format("must be {}", ToString(category)));
        f.Expect(!pool.missions.empty(), At("dailyMissions", p, "missions"), "must not be empty");
        // Progress finds a mission's slot by its category, so a pool holds only its own category.
        for (size_t m = 0; m < pool.missions.size(); ++m)
            f.Expect(pool.missions[m].category == category, fmt::format("dailyMissions[{}].missions[{}]", p, m),
                     fmt::format("must be a {} mission, {} is {}", ToString(category),
                                 ToString(pool.missions[m].missionID), ToString(pool.missions[m].category)));
    }
}

// No entry is read by index here, so no test needs to guard another and the answers are ignored.
void CheckIconsAndLanguages(Faults& f, const GameConfig& c) {
    f.ExpectSize(c.rarityColors.size(), CatalogueValidator::kRarityCount, "rarityColors", "schemes");
    f.ExpectSize(c.boosterIcons.size(), CatalogueValidator::kBoosterCount, "boosterIcons", "icons");
    f.ExpectSize(c.top3Icons.size(), 3, "top3Icons", "icons");
    f.ExpectSize(c.leaderboardIcons.size(), CatalogueValidator::kLeaderboardCount, "leaderboardIcons", "icons");
    f.ExpectAtLeast(c.supportedLanguages.size(), 1, "supportedLanguages", "language");
    // Compares lengths, not contents: adding a language means adding its flag in the same change.
    f.Expect(c.flagsSprites.size() == c.supportedLanguages.size(), "flagsSprites",
             fmt::format("must hold one flag per supported language ({}), holds {}", c.supportedLanguages.size(),
                         c.flagsSprites.size()));
}

void CheckShop(Faults& f, const GameConfig& c) {
    // Slot 0 of each pack list is the day's free claim by video and the only one: a later pack
    // marked free would hand out its coins or gems for nothing, again and again.
    if (f.ExpectAtLeast(c.coinPacks.size(), GameConfig::kShopCoinSlots, "coinPacks", "packs")) {
        // Entry 0 can be read because the length test passed, which relies on kShopCoinSlots being
        // at least 1. Lists longer than the shop's slots are accepted, and the loop covers the
        // extra packs too.
        f.Expect(c.coinPacks[0].isFree, At("coinPacks", 0, "isFree"), "must be true: slot 0 is the free pack");
        for (size_t i = 1; i < c.coinPacks.size(); ++i)
            f.Expect(!c.coinPacks[i].isFree, At("coinPacks", i, "isFree"), "must be false: only slot 0 is free");
    }
    if (f.ExpectAtLeast(c.gemPacks.size(), GameConfig::kShopGemSlots, "gemPacks", "packs")) {
        f.Expect(c.gemPacks[0].productType == ProductType::Free, At("gemPacks", 0, "productType"),
                 "must be Free: slot 0 is the free pack");
        // The others are sold by the store, and only as gems: the remove-ads product is its own offer.
        for (size_t i = 1; i < c.gemPacks.size(); ++i) {
            // Free and Remove_Ads are tested separately so that each gets its own reason in the
            // error line.
            const ProductType product = c.gemPacks[i].productType;
            f.Expect(product != ProductType::Free, At("gemPacks", i, "productType"), "must be a store product: only slot 0 is free");
            f.Expect(product != ProductType::Remove_Ads, At("gemPacks", i, "productType"),
                     "must be a gem pack, not Remove_Ads");
        }
    }
    f.ExpectAtLeast(c.boosterPrices.size(), GameConfig::kShopBoosterSlots, "boosterPrices", "prices");
}

void CheckCalendarAndWheel(Faults& f, const GameConfig& c) {
    // Random is refused just for days whose reward is a booster; on other days the field is not
    // looked at.
    if (f.ExpectSize(c.dailyRewards.size(), GameConfig::kLoginDays, "dailyRewards", "days"))
        for (size_t d = 0; d < c.dailyRewards.size(); ++d)
            if (c.dailyRewards[d].type == RewardType::Booster)
                f.Expect(c.dailyRewards[d].boosterType != BoosterType::Random, At("dailyRewards", d, "boosterType"),
                         "must be one of the five boosters");
    // The loop starts at 1 because each segment is compared with the one before it. Thresholds 10,
    // 25, 25 fail at entry 2: a draw of 25 or less has already been taken by entry 1 or an earlier
    // one.
    if (!f.ExpectSize(c.wheelRewards.size(), GameConfig::kWheelSegments, "wheelRewards", "segments")) return;
    // Thresholds: a spin takes the first segment at or above its draw, so an equal or lower
    // threshold after a higher one could never be won.
    for (size_t i = 1; i < c.wheelRewards.size(); ++i)
        f.Expect(c.wheelRewards[i].rewardChance > c.wheelRewards[i - 1].rewardChance, At("wheelRewards", i, "rewardChance"),
                 fmt::format("must be above wheelRewards[{}].rewardChance ({})", i - 1, c.wheelRewards[i - 1].rewardChance));
}

// Strict comparison gives the field a width and height above zero. Equal limits are refused, while
// negative ones are fine as long as the order holds.
void CheckArena(Faults& f, const GameConfig& c) {
    f.Expect(c.maximumFieldX > c.minimumFieldX, "maximumFieldX", "must be above minimumFieldX");
    f.Expect(c.maximumFieldY > c.minimumFieldY, "maximumFieldY", "must be above minimumFieldY");
}

// Prices, amounts and goals: none below 0, none near the int range where a sum would overflow.
template <typename Item, typename Member>
void CheckAmounts(Faults& f, const std::vector<Item>& items, const char* field, const char* member, Member Item::*value) {
    // The member pointer selects which number of the record to test, and `member` is its name for
    // the message; the two are passed separately and must be kept in step. Zero is allowed, so a
    // free item passes.
    for (size_t i = 0; i < items.size(); ++i) f.ExpectWithin(items[i].*value, 0, CatalogueValidator::kMaximumAmount, At(field, i, member));
}

// Runs last, so a broken shape is reported before a number out of range. Counts that must exist
// start at 1, while amounts and speeds may be 0.
void CheckNumbers(Faults& f, const GameConfig& c) {
    using V = CatalogueValidator;
    f.ExpectWithin(c.basePlayerCount, 1, V::kMaximumPlayers, "basePlayerCount");
    f.ExpectWithin(c.baseFoodSpawnAmount, 0, V::kMaximumFoodSpawn, "baseFoodSpawnAmount");
    f.ExpectWithin(c.baseBodyParts, 1, V::kMaximumBodyParts, "baseBodyParts");
    f.ExpectWithin(c.maximalWormSize, 1, V::kMaximumBodyParts, "maximalWormSize");
    f.ExpectWithin(c.maximalWormScoreScale, 1, V::kMaximumAmount, "maximalWormScoreScale");
    f.ExpectWithin(c.quickModeTime, 1.0f, V::kMaximumMatchSeconds, "quickModeTime");
    // Limits may lie on either side of zero, hence the symmetric range. The braced list needs
    // pairs of one type, so a whole-number setting cannot join these float ones and belongs in the
    // list further down.
    for (const auto& [value, name] : {std::pair{c.minimumFieldX, "minimumFieldX"}, std::pair{c.minimumFieldY, "minimumFieldY"},
                                      std::pair{c.maximumFieldX, "maximumFieldX"}, std::pair{c.maximumFieldY, "maximumFieldY"}})
        f.ExpectWithin(value, -V::kMaximumFieldExtent, V::kMaximumFieldExtent, name);
    for (const auto& [value, name] : {std::pair{c.normalFoodMoveSpeed, "normalFoodMoveSpeed"}, std::pair{c.normalFoodRadius, "normalFoodRadius"},
                                      std::pair{c.ghostFoodMoveSpeed, "ghostFoodMoveSpeed"}, std::pair{c.ghostFoodRadius, "ghostFoodRadius"},
                                      std::pair{c.boosterRepositionCooldown, "boosterRepositionCooldown"}})
        f.ExpectWithin(value, 0.0f, V::kMaximumFieldExtent, name);
    for (const auto& [value, name] : {std::pair{c.adsToRandomWorm, "adsToRandomWorm"}, std::pair{c.keyPrice, "keyPrice"},
                                      std::pair{c.coinsMin, "coinsMin"}, std::pair{c.coinsMax, "coinsMax"}, std::pair{c.gemsMin, "gemsMin"},
                                      std::pair{c.gemsMax, "gemsMax"}, std::pair{c.normalFoodScore, "normalFoodScore"},
                                      std::pair{c.ghostFoodScore, "ghostFoodScore"}, std::pair{c.eliminationExp, "eliminationExp"},
                                      std::pair{c.matchExpCap, "matchExpCap"}})
        f.ExpectWithin(value, 0, V::kMaximumAmount, name);
    // The minimum must be strictly lower: 5 and 5 are refused, 5 and 6 pass.
    f.Expect(c.coinsMin < c.coinsMax, "coinsMax", "must be above coinsMin");
    f.Expect(c.gemsMin < c.gemsMax, "gemsMax", "must be above gemsMin");
    CheckAmounts(f, c.allWorms, "allWorms", "price", &WormConfig::price);
    CheckAmounts(f, c.allFoods, "allFoods", "price", &FoodConfig::price);
    CheckAmounts(f, c.allBackgrounds, "allBackgrounds", "price", &BackgroundConfig::price);
    // A goal of 0 would pass here but has been refused by the achievement check; what this adds is
    // the upper limit.
    CheckAmounts(f, c.allAchievements, "allAchievements", "goalAmount", &AchievementConfig::goalAmount);
    CheckAmounts(f, c.allAchievements, "allAchievements", "rewardAmount", &AchievementConfig::rewardAmount);
    CheckAmounts(f, c.coinPacks, "coinPacks", "amount", &CoinPackConfig::amount);
    CheckAmounts(f, c.coinPacks, "coinPacks", "priceValue", &CoinPackConfig::priceValue);
    CheckAmounts(f, c.gemPacks, "gemPacks", "amount", &GemPackConfig::amount);
    CheckAmounts(f, c.dailyRewards, "dailyRewards", "amount", &DailyRewardConfig::amount);
    CheckAmounts(f, c.wheelRewards, "wheelRewards", "rewardAmount", &WheelRewardConfig::rewardAmount);
    // Entries are plain numbers rather than records, so there is no member to point at and the
    // path is just "boosterPrices[2]".
    for (size_t i = 0; i < c.boosterPrices.size(); ++i) f.ExpectWithin(c.boosterPrices[i], 0, V::kMaximumAmount, At("boosterPrices", i));
    // The lower limit repeats the mission check; the new part is the cap on the target.
    for (size_t i = 0; i < c.allDailyMissions.size(); ++i)
        for (size_t v = 0; v < c.allDailyMissions[i].parameters.size(); ++v)
            f.ExpectWithin(c.allDailyMissions[i].parameters[v].target, 1, V::kMaximumAmount,
                           fmt::format("allDailyMissions[{}].parameters[{}].target", i, v));
}

}  // namespace

// Answers an empty optional when the catalogue may be used. The config is read and not changed,
// and a new check belongs in this chain at the place where its fault should take precedence.
std::optional<std::string> CatalogueValidator::FindFault(const GameConfig& config) {
    Faults faults;
    CheckWorms(faults, config);
    CheckFoodsAndBackgrounds(faults, config);
    CheckAchievements(faults, config);
    CheckMissions(faults, config);
    CheckIconsAndLanguages(faults, config);
    CheckShop(faults, config);
    CheckCalendarAndWheel(faults, config);
    CheckArena(faults, config);
    CheckNumbers(faults, config);
    return faults.first;
}

}  // namespace Zelmora::Game
