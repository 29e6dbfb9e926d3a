// The shipped string tables, read straight from data/localization: every language has every text
// the code asks for, translated, with the same placeholders and markup as English.
#include "engine/core/Paths.h"
#include "framework/Scripts/LocalizationManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"
#include "game/Scripts/Configs/SpecialUnlockType.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

using Json = nlohmann::ordered_json;

// Parsing runs with exceptions turned off, so a missing or malformed file comes back as a
// discarded value. That value is not an object, which is why callers test is_object() before they
// index the result.
Json ReadTables(const std::string& name) {
    std::ifstream in(Engine::Paths::Data(std::string("localization/") + name + ".json"));
    return Json::parse(in, nullptr, false);
}

// Every match of the pattern, sorted, so two texts compare by what they contain, not where.
std::vector<std::string> Tokens(const std::string& text, const std::regex& pattern) {
    // Duplicates are kept on purpose: a text that uses {0} twice needs a translation that uses it
    // twice, which a set would not notice.
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}
// The whole numbers of a text, read through digit grouping: "10,000", "10.000" and "10 000"
// (with a plain or a no-break space) are all 10000.
std::set<int> NumbersIn(const std::string& text) {
    // The bounds check lets callers probe one or two places past the current byte. The cast
    // matters because bytes of accented UTF-8 letters may be negative as plain char, which isdigit
    // does not accept.
    auto digit = [&](size_t i) { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); };
    std::string flat;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool afterDigit = i > 0 && digit(i - 1);
        // A separator is dropped only between two digits, so "10,000" becomes "10000" while the
        // comma in "Collect 5, then rest" stays. A decimal such as "3.5" would be read as 35.
        if (afterDigit && std::string_view(",. ").find(text[i]) != std::string_view::npos && digit(i + 1)) continue;
        // In UTF-8 the no-break space takes two bytes, so the next digit is looked for at i + 2
        // and the extra increment skips the second byte.
        if (afterDigit && text.compare(i, 2, "\xC2\xA0") == 0 && digit(i + 2)) {
            ++i;
            continue;
        }
        flat += text[i];
    }
    std::set<int> numbers;
    // The search runs over the flattened copy, so a grouped number is one match. stoi throws for a
    // number that does not fit in an int.
    const std::regex number(R"(\d+)");
    for (auto it = std::sregex_iterator(flat.begin(), flat.end(), number); it != std::sregex_iterator(); ++it)
        numbers.insert(std::stoi(it->str()));
    return numbers;
}

// Matches from brace to brace, covering both positional placeholders such as {0} and named ones
// such as {PLACEHOLDER}.
const std::regex kPlaceholder(R"(\{[^{}]*\})");
// The whole tag is the token, attributes included, so a translation that changes a value inside a
// tag differs from the English text.
const std::regex kMarkup(R"(<[^<>]*>)");

// Names of the same thing in every language: a loanword or the mode's own name.
const std::set<std::string> kSameInEveryLanguage = {"BattleRoyale", "Shop",  "Skins", "MagnetBooster",
                                                    "ZoomBooster",  "RadarBooster", "Level", "JoystickMode"};

// Loads the locale list and the fallback language's tables anew for each test. The assertions in
// SetUp keep a test body from running on files that could not be read.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        const Json list = ReadTables("locales");
        ASSERT_TRUE(list.is_object()) << "locales.json is not readable";
        for (const auto& code : list["locales"]) locales.push_back(code.get<std::string>());
        fallback = list.value("fallback", "");
        english = ReadTables(fallback);
        ASSERT_TRUE(english.is_object()) << fallback << ".json is not readable";
    }

    bool HasUIText(const std::string& key) const { return english[LocalizationManager::kUserInterfaceTable].contains(key); }

    std::vector<std::string> locales;
    std::string fallback;
    Json english;
};

// The locale list holds codes and the catalogue holds language names, so just their counts and
// first entries can be compared. Adding a language means extending both; a different order after
// the first entry is not noticed here.
TEST_F(ShippedTables, ListOneLocalePerCatalogueLanguageWithEnglishFirst) {
    const auto catalogue = CatalogueLoader::Load();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(locales.size(), catalogue.config->supportedLanguages.size());
    ASSERT_FALSE(locales.empty());
    EXPECT_EQ(locales.front(), "en");
    EXPECT_EQ(fallback, "en");
    EXPECT_EQ(catalogue.config->supportedLanguages.front(), "English");
}

// Compares each language with the fallback in both directions. Absent files, tables or keys stop
// the test, because the lines after them index what should be there; differences in the text are
// collected and the loop goes on.
TEST_F(ShippedTables, EveryLanguageTranslatesEveryKeyKeepingPlaceholdersAndMarkup) {
    for (const char* tableName : {LocalizationManager::kUserInterfaceTable, LocalizationManager::kAchievementsTable}) {
        ASSERT_TRUE(english.contains(tableName)) << tableName;
        const Json& base = english[tableName];
        for (const auto& code : locales) {
            if (code == fallback) continue;
            const Json tables = ReadTables(code);
            ASSERT_TRUE(tables.is_object()) << code << ".json is not readable";
            ASSERT_TRUE(tables.contains(tableName)) << code << " lacks " << tableName;
            const Json& table = tables[tableName];
            for (const auto& [key, text] : base.items()) {
                SCOPED_TRACE(code + " " + tableName + "/" + key);
                ASSERT_TRUE(table.contains(key)) << "missing";
                const std::string translated = table[key].get<std::string>();
                const std::string original = text.get<std::string>();
                EXPECT_FALSE(translated.empty());
                EXPECT_EQ(Tokens(translated, kPlaceholder), Tokens(original, kPlaceholder));
                EXPECT_EQ(Tokens(translated, kMarkup), Tokens(original, kMarkup));
                // Text equal to the English counts as untranslated unless its key is in the exempt
                // set. A new loanword has to be added there.
                if (!kSameInEveryLanguage.contains(key)) {
                    EXPECT_NE(translated, original) << "left in English";
                }
            }
            // The reverse pass catches keys that were renamed or removed in English but remain in
            // a translation.
            for (const auto& [key, text] : table.items())
                EXPECT_TRUE(base.contains(key)) << code << " " << tableName << "/" << key << " is not an English key";
        }
    }
}

// GetUIText fills "{" + the parameter's name in upper case + "}"; a placeholder written in any
// other case could never be filled.
TEST_F(ShippedTables, NamedPlaceholdersAreUpperCase) {
    // The first character may not be a digit, which leaves out positional placeholders such as
    // {0}. Group 1 is the name without its braces. Checking the fallback is enough, because the
    // test above demands the same placeholders from the other languages.
    const std::regex named(R"(\{([^{}0-9][^{}]*)\})");
    for (const auto& [key, text] : english[LocalizationManager::kUserInterfaceTable].items()) {
        const std::string value = text.get<std::string>();
        for (auto it = std::sregex_iterator(value.begin(), value.end(), named); it != std::sregex_iterator(); ++it) {
            std::string name = (*it)[1];
            std::string upper = name;
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
            EXPECT_EQ(name, upper) << key;
        }
    }
}

TEST_F(ShippedTables, HoldEveryKeyTheCodeAsksFor) {
    std::vector<std::string> keys = {"Owned",    "Selected",       "Select",         "Completed",
                                     "Free",     "Best",           "ResetsIn",       "RefreshIn",
                                     "Restart",  "RestartKey",     "ReviveDescQuick", "ReviveDescEndless",
                                     "CoinPurchase", "FoodPurchase", "BackgroundPurchase", "NotEnoughCoins",
                                     "NotEnoughGems", "Language",    "Save"};
    // These keys are built from enum names, so renaming an enumerator also means renaming its key
    // in the tables.
    for (auto type : {SpecialUnlockType::DailyLogin, SpecialUnlockType::Achievements})
        keys.emplace_back(ToString(type));
    for (auto type : {SystemNotificationType::Inactivity24, SystemNotificationType::Inactivity72}) {
        // A notification needs two texts, its enum name followed by "Title" and by "Desc".
        keys.push_back(std::string(ToString(type)) + "Title");
        keys.push_back(std::string(ToString(type)) + "Desc");
    }
    for (const auto& key : keys) EXPECT_TRUE(HasUIText(key)) << key;

    // Mission titles show their target through {PLACEHOLDER}.
    for (int m = 0; m <= static_cast<int>(MissionType::SurviveTime); ++m) {
        // The loop counts from 0 up to SurviveTime, so it relies on consecutive values with
        // SurviveTime last. A mission type added after it needs the bound moved.
        const std::string key(ToString(static_cast<MissionType>(m)));
        // Must stop the test when the key is absent, since the next check indexes a const table,
        // where a missing key cannot be added.
        ASSERT_TRUE(HasUIText(key)) << key;
        EXPECT_NE(english[LocalizationManager::kUserInterfaceTable][key].get<std::string>().find("{PLACEHOLDER}"),
                  std::string::npos)
            << key;
    }
    // The coin confirmation is formatted with the amount.
    EXPECT_NE(english[LocalizationManager::kUserInterfaceTable]["CoinPurchase"].get<std::string>().find("{0}"),
              std::string::npos);
}

// The descriptions spell out the goal, so they must follow the catalogue's goal amounts.
TEST_F(ShippedTables, AchievementDescriptionsStateTheCatalogueGoal) {
    const auto catalogue = CatalogueLoader::Load();
    ASSERT_TRUE(catalogue);
    for (const auto& code : locales) {
        const Json tables = ReadTables(code);
        // The fallback language is checked here too, so changing a goal in the catalogue means
        // editing the description in all the listed languages.
        for (const auto& achievement : catalogue.config->allAchievements) {
            const std::string key(ToString(achievement.id));
            SCOPED_TRACE(code + " " + key);
            ASSERT_TRUE(tables[LocalizationManager::kAchievementsTable].contains(key));
            const std::string text = tables[LocalizationManager::kAchievementsTable][key].get<std::string>();
            // Whole numbers are compared, not substrings: a goal of 100 is not met by a text
            // saying 1,000, while a goal of 10000 is met by "10.000" as well as "10,000".
            EXPECT_TRUE(NumbersIn(text).contains(achievement.goalAmount)) << text;
        }
    }
}

}  // namespace
}  // namespace Zelmora::Game
