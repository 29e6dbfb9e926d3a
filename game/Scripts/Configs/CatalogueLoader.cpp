/*
 * Turns the JSON catalogue into a GameConfig, or into an error that names the faulty entry.
 * LoadFile reads the bytes and LoadText does the rest in a fixed order: parse, walk the root with
 * a Reader, resolve the lists that refer to other entries, then run the validator. The Reader
 * carries the first fault as shared state, and every later read checks it and does nothing, so the
 * code needs no exceptions or early returns between fields. The config is a local that is handed
 * out only after all steps have passed.
 */
#include "game/Scripts/Configs/CatalogueLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/Scripts/Configs/CatalogueValidator.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>
#include <type_traits>

namespace Zelmora::Game {

namespace {

using Json = nlohmann::json;
using Engine::Color;

// A `dailyMissions` pool as written in the file: mission types, resolved afterwards.
struct PoolEntry {
    std::string categoryTitle;
    MissionCategoryType categoryType = MissionCategoryType::Gameplay;
    std::vector<MissionType> missions;
};

// Art may be left out: the entry is then painted as the placeholder, with one warning naming it,
// so a picture missing from the catalogue never keeps the game from starting.
enum class Need { Optional, Required, Art };

// These overloads do two jobs: they fill in the placeholder, and their existence tells
// Reader::Field which types can have one. A new kind of picture read with Need::Art needs an
// overload here, ahead of the Reader.
void MarkMissing(WormHeadArt& art) { art.missing = true; }
void MarkMissing(WormBodyArt& art) {
    art.missing = true;
    // One grey entry, so that the palette is not left empty.
    art.palette = {Color::Hex(0x9E9E9E)};
}
void MarkMissing(BackgroundArt& art) { art.missing = true; }
void MarkMissing(std::vector<FoodSpriteArt>& pictures) {
    FoodSpriteArt placeholder;
    placeholder.missing = true;
    // Exactly one picture, so a food without art still has a first picture to copy as its preview.
    pictures = {placeholder};
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text) {
    // Seven characters are the # and six digits, nine are the # and eight; no short forms are
    // taken.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, bits, 16);
    // from_chars stops at the first character that is not a hex digit, so the end must be checked
    // too: "#12G456" would otherwise pass as 0x12.
    if (ec != std::errc{} || end != last) return std::nullopt;
    if (text.size() == 7) return Color::Hex(bits);
    // The casts keep the lowest byte of each shifted value: "#11223380" gives 0x11, 0x22, 0x33 and
    // 0x80 in that order.
    return Color::Bytes(static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                        static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits));
}

// Walks the file and fills the records. Every value knows its path ("allWorms[3].price") so that
// a fault names where it is; the first fault wins and the rest of the walk does nothing.
class Reader {
public:
    // Empty means no fault so far, so this text is both the message and the stop flag.
    std::string fault;

    bool Ok() const { return fault.empty(); }
    void Fail(const std::string& path, std::string_view what) {
        if (fault.empty()) fault = fmt::format("{} {}", path, what);
    }

    // Reads one key of an object into out. An absent optional key leaves out untouched, so the
    // defaults in the record's struct are the defaults of the file format. A key that is present
    // but null is not absent: it goes to Value and is refused there for its type. Keys that nobody
    // asks for are ignored.
    template <typename T>
    void Field(const Json& object, const std::string& path, const char* key, T& out, Need need = Need::Optional) {
        if (!Ok()) return;
        // At the root the path is empty and the key stands alone; deeper down "allWorms[3]" and
        // "price" become "allWorms[3].price".
        const std::string at = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
        const auto found = object.find(key);
        if (found == object.end()) {
            if (need == Need::Required) Fail(at, "is missing");
            // The test is made at compile time because MarkMissing has no overload for numbers,
            // texts and the like, and a plain if would not compile for them. Missing art is a
            // warning and not a fault, so the walk goes on.
            if constexpr (requires { MarkMissing(out); })
                if (need == Need::Art) {
                    Engine::Log::Warning("catalogue.json: {} is missing; it is drawn as a placeholder", at);
                    MarkMissing(out);
                }
            return;
        }
        Value(*found, at, out);
    }

    // Accepts only numbers written as integers, so 3.0 is refused. The value is checked in 64 bits
    // before it is narrowed: 3000000000 is above the int limit of 2147483647 and is reported, not
    // wrapped.
    void Value(const Json& v, const std::string& path, int& out) {
        if (!v.is_number_integer()) return Fail(path, "must be a whole number");
        constexpr int64_t kLow = std::numeric_limits<int>::min();
        constexpr int64_t kHigh = std::numeric_limits<int>::max();
        // The parser keeps non-negative integers as unsigned. They are compared as such, because
        // the largest ones turn negative when read as int64_t: 18446744073709551615 would become
        // -1 and pass.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(kHigh)
                                                 : v.get<int64_t>() >= kLow && v.get<int64_t>() <= kHigh;
        if (!fits) return Fail(path, "is out of range");
        out = static_cast<int>(v.get<int64_t>());
    }
    // Whole numbers are fine here, so a size may be written as 4 or 4.0.
    void Value(const Json& v, const std::string& path, float& out) {
        if (!v.is_number()) return Fail(path, "must be a number");
        out = v.get<float>();
    }
    void Value(const Json& v, const std::string& path, bool& out) {
        if (!v.is_boolean()) return Fail(path, "must be true or false");
        out = v.get<bool>();
    }
    void Value(const Json& v, const std::string& path, std::string& out) {
        if (!v.is_string()) return Fail(path, "must be a text");
        out = v.get<std::string>();
    }
    // Takes a hex text or a list of three or four numbers. The alpha starts at 1, so [0.5, 1, 0]
    // gives {0.5, 1, 0, 1}. The channels of a list are not limited to a range. Every form that
    // does not fit falls through to the one fault at the end.
    void Value(const Json& v, const std::string& path, Color& out) {
        if (v.is_string()) {
            if (const auto c = ParseHexColor(v.get<std::string>())) {
                out = *c;
                return;
            }
        } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            float channels[4] = {1, 1, 1, 1};
            bool numbers = true;
            for (size_t i = 0; i < v.size(); ++i) {
                numbers = numbers && v[i].is_number();
                // Once an entry is not a number, get is no longer called, as it would throw on the
                // wrong type.
                if (numbers) channels[i] = v[i].get<float>();
            }
            if (numbers) {
                out = {channels[0], channels[1], channels[2], channels[3]};
                return;
            }
        }
        Fail(path, "must be a colour such as \"#RRGGBB\"");
    }
    template <typename E>
        requires std::is_enum_v<E>
    void Value(const Json& v, const std::string& path, E& out) {
        if (v.is_string()) {
            const auto name = v.get<std::string>();
            if (const auto e = ParseEnum<E>(name)) {
                out = *e;
                return;
            }
            return Fail(path, fmt::format("has an unknown value \"{}\"", name));
        }
        if (v.is_number_integer()) {
            const auto e = static_cast<E>(v.get<int64_t>());
            if (!ToString(e).empty()) {
                out = e;
                return;
            }
            return Fail(path, fmt::format("has an unknown value {}", v.get<int64_t>()));
        }
        Fail(path, "must be a value name");
    }
    template <typename T>
    void Value(const Json& v, const std::string& path, std::vector<T>& out) {
        if (!v.is_array()) return Fail(path, "must be a list");
        // The list from the file replaces the default one as a whole and is never merged with it.
        // Each element starts as a fresh T, so keys left out of one entry get the struct's
        // defaults and not values from its neighbour. An empty list passes at this stage.
        out.assign(v.size(), T{});
        // The element's own Value overload is chosen by its type, which is how lists of records,
        // enums and colours all share this loop. The index in the path counts from 0.
        for (size_t i = 0; i < v.size() && Ok(); ++i) Value(v[i], fmt::format("{}[{}]", path, i), out[i]);
    }

    // Records: each checks it was given an object, then reads its fields.
    bool IsObject(const Json& v, const std::string& path) {
        // Returns Ok and not just the result of the type test, so a record is also skipped when a
        // fault came earlier.
        if (!v.is_object()) Fail(path, "must be an object");
        return Ok();
    }
    void Value(const Json& v, const std::string& path, WormHeadArt& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "color", out.color);
        Field(v, path, "outlineColor", out.outlineColor);
        Field(v, path, "eyeStyle", out.eyeStyle);
        Field(v, path, "eyeColor", out.eyeColor);
        Field(v, path, "accessory", out.accessory);
        Field(v, path, "accessoryColor", out.accessoryColor);
    }
    void Value(const Json& v, const std::string& path, WormBodyArt& out) {
        if (!IsObject(v, path)) return;
        // Required counts only once the body object itself is there. A worm with no bodySprite at
        // all gets the placeholder instead.
        Field(v, path, "palette", out.palette, Need::Required);
        Field(v, path, "pattern", out.pattern);
        Field(v, path, "patternColor", out.patternColor);
        Field(v, path, "outlineColor", out.outlineColor);
    }
    void Value(const Json& v, const std::string& path, FoodSpriteArt& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "shape", out.shape);
        Field(v, path, "color", out.color);
        Field(v, path, "shineColor", out.shineColor);
    }
    void Value(const Json& v, const std::string& path, BackgroundArt& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "baseColor", out.baseColor);
        Field(v, path, "patternColor", out.patternColor);
        Field(v, path, "pattern", out.pattern);
        Field(v, path, "tileSize", out.tileSize);
    }
    void Value(const Json& v, const std::string& path, IconArt& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "kind", out.kind, Need::Required);
        Field(v, path, "colors", out.colors);
        Field(v, path, "label", out.label);
    }
    void Value(const Json& v, const std::string& path, WormConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "wormName", out.wormName, Need::Required);
        Field(v, path, "pseudoID", out.pseudoID, Need::Required);
        // Head and body are marked separately, so a worm may have a real head on a placeholder
        // body.
        Field(v, path, "headSprite", out.headSprite, Need::Art);
        Field(v, path, "bodySprite", out.bodySprite, Need::Art);
        Field(v, path, "currency", out.currency);
        Field(v, path, "rarity", out.rarity);
        Field(v, path, "specialUnlockType", out.specialUnlockType);
        Field(v, path, "price", out.price);
        Field(v, path, "discountAvailable", out.discountAvailable);
    }
    void Value(const Json& v, const std::string& path, FoodConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "displayName", out.displayName);
        Field(v, path, "normalSize", out.normalSize);
        Field(v, path, "bigSize", out.bigSize);
        Field(v, path, "minRandomSize", out.minRandomSize);
        Field(v, path, "maxRandomSize", out.maxRandomSize);
        Field(v, path, "currency", out.currency);
        Field(v, path, "price", out.price);
        Field(v, path, "foodSprites", out.foodSprites, Need::Art);
        // The first picture serves as preview unless the file gives one, so this copy must stand
        // between the two reads. A previewSprite that gives only some keys keeps the rest from the
        // copy: with just a colour, it keeps the first picture's shape. The check is needed
        // because front on an empty list is undefined.
        if (!out.foodSprites.empty()) out.previewSprite = out.foodSprites.front();
        Field(v, path, "previewSprite", out.previewSprite);
        Field(v, path, "multiColor", out.multiColor);
        Field(v, path, "pseudoID", out.pseudoID, Need::Required);
        Field(v, path, "availableColors", out.availableColors);
    }
    void Value(const Json& v, const std::string& path, BackgroundConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "backgroundTexture", out.backgroundTexture, Need::Art);
        // Same order as for foods: copy the floor first, then let previewSprite override the keys
        // it names.
        out.previewSprite = out.backgroundTexture;
        Field(v, path, "previewSprite", out.previewSprite);
        Field(v, path, "pseudoID", out.pseudoID, Need::Required);
        Field(v, path, "price", out.price);
        Field(v, path, "currency", out.currency);
    }
    void Value(const Json& v, const std::string& path, CoinPackConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "amount", out.amount, Need::Required);
        Field(v, path, "isFree", out.isFree);
        Field(v, path, "priceValue", out.priceValue);
    }
    void Value(const Json& v, const std::string& path, GemPackConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "amount", out.amount, Need::Required);
        Field(v, path, "productType", out.productType);
    }
    void Value(const Json& v, const std::string& path, WheelRewardConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "rewardType", out.rewardType, Need::Required);
        Field(v, path, "backgroundColor", out.backgroundColor);
        // Icon and chance must be written out for each wheel entry, while colour and amount fall
        // back to the struct's defaults.
        Field(v, path, "rewardIcon", out.rewardIcon, Need::Required);
        Field(v, path, "rewardAmount", out.rewardAmount);
        Field(v, path, "rewardChance", out.rewardChance, Need::Required);
    }
    void Value(const Json& v, const std::string& path, DailyRewardConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "type", out.type, Need::Required);
        Field(v, path, "amount", out.amount);
        Field(v, path, "boosterType", out.boosterType);
    }
    void Value(const Json& v, const std::string& path, MissionRewardData& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "title", out.title);
        Field(v, path, "reward", out.reward);
        Field(v, path, "target", out.target);
    }
    void Value(const Json& v, const std::string& path, DailyMissionConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "missionID", out.missionID, Need::Required);
        Field(v, path, "category", out.category, Need::Required);
        // The parameters object must be there, but its own keys are optional.
        Field(v, path, "parameters", out.parameters, Need::Required);
    }
    void Value(const Json& v, const std::string& path, PoolEntry& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "categoryTitle", out.categoryTitle);
        Field(v, path, "categoryType", out.categoryType, Need::Required);
        // Read as a list of mission types, so an unknown name is already refused here; whether the
        // type has a definition is checked later by ResolveMissionPools.
        Field(v, path, "missions", out.missions, Need::Required);
    }
    void Value(const Json& v, const std::string& path, AchievementConfig& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "id", out.id, Need::Required);
        Field(v, path, "title", out.title, Need::Required);
        Field(v, path, "goalAmount", out.goalAmount, Need::Required);
        Field(v, path, "rewardAmount", out.rewardAmount);
    }
    void Value(const Json& v, const std::string& path, RarityScheme& out) {
        if (!IsObject(v, path)) return;
        Field(v, path, "glowColor", out.glowColor);
        Field(v, path, "gradientColor", out.gradientColor);
        Field(v, path, "rateBackground", out.rateBackground);
    }
};

// The file names special worms by pseudoID; the catalogue keeps copies of those entries.
void ResolveSpecialWorms(Reader& reader, const std::vector<std::string>& ids, GameConfig& config) {
    // Needs allWorms to be filled already. The entries are copies, so a later change to a worm in
    // allWorms does not reach its special twin. The order of the ids is kept, and the first worm
    // with a matching pseudoID is taken.
    config.specialWorms.clear();
    for (size_t i = 0; i < ids.size() && reader.Ok(); ++i) {
        const auto worm = std::find_if(config.allWorms.begin(), config.allWorms.end(),
                                       [&](const WormConfig& w) { return w.pseudoID == ids[i]; });
        // The fault gives the place in the file's list as well as the id, since the id alone may
        // be misspelled or empty.
        if (worm == config.allWorms.end())
            reader.Fail(fmt::format("specialWorms[{}]", i), fmt::format("names no worm of allWorms (\"{}\")", ids[i]));
        else
            config.specialWorms.push_back(*worm);
    }
}

// Each pool names its mission types; the catalogue keeps copies of their definitions.
void ResolveMissionPools(Reader& reader, const std::vector<PoolEntry>& pools, GameConfig& config) {
    // Needs allDailyMissions to be filled already. Pools and the missions inside them keep the
    // order of the file, and one mission may stand in several pools, each with its own copy.
    config.dailyMissions.clear();
    for (size_t p = 0; p < pools.size() && reader.Ok(); ++p) {
        MissionCategories pool{pools[p].categoryTitle, pools[p].categoryType, {}};
        for (size_t m = 0; m < pools[p].missions.size() && reader.Ok(); ++m) {
            const MissionType type = pools[p].missions[m];
            const auto mission = std::find_if(config.allDailyMissions.begin(), config.allDailyMissions.end(),
                                              [&](const DailyMissionConfig& d) { return d.missionID == type; });
            if (mission == config.allDailyMissions.end())
                reader.Fail(fmt::format("dailyMissions[{}].missions[{}]", p, m),
                            fmt::format("names {}, which allDailyMissions does not define", ToString(type)));
            else
                pool.missions.push_back(*mission);
        }
        // A pool cut short by a fault is still added here, but LoadText drops the whole config in
        // that case.
        config.dailyMissions.push_back(std::move(pool));
    }
}

// Reads the root keys straight into the config, except for specialWorms and dailyMissions, which
// refer to other entries and wait in local lists. The order of the calls decides which fault is
// reported when a file has several. A new setting needs a member in GameConfig and a line here.
void ReadRoot(Reader& r, const Json& root, GameConfig& c) {
    const std::string top;
    std::vector<std::string> specialIds;
    std::vector<PoolEntry> pools;
    r.Field(root, top, "allWorms", c.allWorms, Need::Required);
    r.Field(root, top, "specialWorms", specialIds, Need::Required);
    r.Field(root, top, "allFoods", c.allFoods, Need::Required);
    r.Field(root, top, "allBackgrounds", c.allBackgrounds, Need::Required);
    r.Field(root, top, "allAchievements", c.allAchievements, Need::Required);
    r.Field(root, top, "wheelRewards", c.wheelRewards, Need::Required);
    r.Field(root, top, "coinPacks", c.coinPacks, Need::Required);
    r.Field(root, top, "gemPacks", c.gemPacks, Need::Required);
    r.Field(root, top, "dailyRewards", c.dailyRewards, Need::Required);
    r.Field(root, top, "allDailyMissions", c.allDailyMissions, Need::Required);
    r.Field(root, top, "dailyMissions", pools, Need::Required);
    r.Field(root, top, "rarityColors", c.rarityColors, Need::Required);
    r.Field(root, top, "boosterPrices", c.boosterPrices, Need::Required);

    r.Field(root, top, "coinsIcon", c.coinsIcon, Need::Required);
    r.Field(root, top, "keyIcon", c.keyIcon, Need::Required);
    r.Field(root, top, "gemsIcon", c.gemsIcon, Need::Required);
    r.Field(root, top, "boosterIcons", c.boosterIcons, Need::Required);
    r.Field(root, top, "coinCurrencyIcon", c.coinCurrencyIcon, Need::Required);
    r.Field(root, top, "gemCurrencyIcon", c.gemCurrencyIcon, Need::Required);
    r.Field(root, top, "leaderboardIcons", c.leaderboardIcons, Need::Required);
    r.Field(root, top, "top3Icons", c.top3Icons, Need::Required);
    r.Field(root, top, "flagsSprites", c.flagsSprites, Need::Required);
    // From here on the keys are optional: a file without them keeps the values GameConfig starts
    // with.
    r.Field(root, top, "supportedLanguages", c.supportedLanguages);
    r.Field(root, top, "worldCurrency", c.worldCurrency);
    r.Field(root, top, "worldNumberIndicator", c.worldNumberIndicator);
    r.Field(root, top, "worldEliminationIndicator", c.worldEliminationIndicator);
    r.Field(root, top, "foodTemplate", c.foodTemplate);
    r.Field(root, top, "gainColor", c.gainColor);
    r.Field(root, top, "loseColor", c.loseColor);
    r.Field(root, top, "activeColor", c.activeColor);
    r.Field(root, top, "disabledColor", c.disabledColor);
    r.Field(root, top, "navigationHighlight", c.navigationHighlight);
    r.Field(root, top, "selectedSkinHighlight", c.selectedSkinHighlight);
    r.Field(root, top, "insufficientFundsColor", c.insufficientFundsColor);
    r.Field(root, top, "languageDefaultColor", c.languageDefaultColor);
    r.Field(root, top, "languageSelectedColor", c.languageSelectedColor);
    r.Field(root, top, "claimableColor", c.claimableColor);
    r.Field(root, top, "bluePanelColor", c.bluePanelColor);
    r.Field(root, top, "alphaColor", c.alphaColor);

    // Balance numbers for rewards, the arena and the match. Only their type is checked at this
    // point.
    r.Field(root, top, "adsToRandomWorm", c.adsToRandomWorm);
    r.Field(root, top, "keyPrice", c.keyPrice);
    r.Field(root, top, "coinsMin", c.coinsMin);
    r.Field(root, top, "coinsMax", c.coinsMax);
    r.Field(root, top, "gemsMin", c.gemsMin);
    r.Field(root, top, "gemsMax", c.gemsMax);
    r.Field(root, top, "quickModeTime", c.quickModeTime);
    r.Field(root, top, "baseBodyParts", c.baseBodyParts);
    r.Field(root, top, "basePlayerCount", c.basePlayerCount);
    r.Field(root, top, "baseFoodSpawnAmount", c.baseFoodSpawnAmount);
    r.Field(root, top, "maximalWormSize", c.maximalWormSize);
    r.Field(root, top, "maximalWormScoreScale", c.maximalWormScoreScale);
    r.Field(root, top, "normalFoodScore", c.normalFoodScore);
    r.Field(root, top, "ghostFoodScore", c.ghostFoodScore);
    r.Field(root, top, "minimumFieldX", c.minimumFieldX);
    r.Field(root, top, "minimumFieldY", c.minimumFieldY);
    r.Field(root, top, "maximumFieldX", c.maximumFieldX);
    r.Field(root, top, "maximumFieldY", c.maximumFieldY);
    r.Field(root, top, "normalFoodMoveSpeed", c.normalFoodMoveSpeed);
    r.Field(root, top, "normalFoodRadius", c.normalFoodRadius);
    r.Field(root, top, "ghostFoodMoveSpeed", c.ghostFoodMoveSpeed);
    r.Field(root, top, "ghostFoodRadius", c.ghostFoodRadius);
    r.Field(root, top, "boosterRepositionCooldown", c.boosterRepositionCooldown);
    r.Field(root, top, "eliminationExp", c.eliminationExp);
    r.Field(root, top, "matchExpCap", c.matchExpCap);

    // Lookups come last because they search the finished lists, wherever the keys stand in the
    // file. The worms are done before the missions, and a fault in the first step skips the
    // second.
    if (r.Ok()) ResolveSpecialWorms(r, specialIds, c);
    if (r.Ok()) ResolveMissionPools(r, pools, c);
}

// The common way out for every failure: it logs the error once and returns a result in which only
// the error is filled in. Callers need not log it again.
CatalogueLoader::Result Refuse(std::string_view sourceName, std::string_view fault) {
    CatalogueLoader::Result result;
    result.error = fmt::format("{}: {}", sourceName, fault);
    Engine::Log::Error("{}", result.error);
    return result;
}

}  // namespace

CatalogueLoader::Result CatalogueLoader::Load() { return LoadFile(Engine::Paths::Data(std::string(kFileName))); }

CatalogueLoader::Result CatalogueLoader::LoadFile(const std::filesystem::path& path) {
    // Only the file name goes in front of faults; the full path is added when the file cannot be
    // opened, where it helps most.
    const std::string name = path.filename().string();
    // Binary mode hands the bytes over unchanged, with no translation of line ends on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refuse(name, fmt::format("cannot be read from {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), name);
}

// Works on text alone, so a catalogue can be loaded without a file; sourceName is used only in
// messages.
CatalogueLoader::Result CatalogueLoader::LoadText(std::string_view text, std::string_view sourceName) {
    // The last argument turns the parser's exceptions off, so bad text comes back as a discarded
    // value and is tested below.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return Refuse(sourceName, "is not valid JSON");
    // The field lookups need an object, so a file holding a list or a single value is turned away
    // first.
    if (!root.is_object()) return Refuse(sourceName, "must hold one JSON object");

    // A fresh config supplies the defaults for optional keys, and being local it never reaches the
    // caller half filled.
    GameConfig config;
    Reader reader;
    ReadRoot(reader, root, config);
    if (!reader.Ok()) return Refuse(sourceName, reader.fault);
    // The Reader checks each value by itself; the validator then looks at the finished config,
    // after the special worms and mission pools have been resolved. It must not run on a config
    // with a read fault, whose lists may be incomplete.
    if (const auto fault = CatalogueValidator::FindFault(config)) return Refuse(sourceName, *fault);

    Result result;
    result.config = std::move(config);
    return result;
}

}  // namespace Zelmora::Game
