/*
 * Checks how the localisation manager picks a language, looks texts up and announces changes,
 * first with the shipped tables and then with small ones written to a temporary data folder.
 * Restore brings back the stored choice without an announcement, while SetLanguage validates the
 * index, stores it, rewrites bound labels and cached captions, and then raises LanguageChanged.
 * Lookups are static and fall back in steps: the selected language, then English, then the key
 * itself. Log captures are opened just before the step under test, so the counts cover that step
 * and what follows it.
 */
#include "LocalizationWorld.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIText.h"
#include "tests/framework/Localization/LanguageIndices.h"

#include <string>
#include <vector>

namespace Zelmora::Game {
namespace {

using Engine::LocalPreferences;
using Engine::LogCapture;
using Engine::LogLevel;

using namespace LocalizationTesting;

// Runs on the shipped tables and counts announcements from SetUp on. A test that changes the
// language as preparation has to set the counter back to zero itself.
class Localization : public ::testing::Test, public LocalizationWorld {
protected:
    void SetUp() override {
        StartWorld();
        listening = LocalizationManager::LanguageChanged.Subscribe([this] { ++changes; });
    }
    void TearDown() override {
        listening.Cancel();
        StopWorld();
    }

    // How often LanguageChanged was raised.
    int changes = 0;
    Engine::Subscription listening;
};

// Two languages written by the test, English and Slovak; Slovak lacks "Chain".
class SmallTables : public Localization {
protected:
    // Position in the two-entry list below; the shipped list has Slovak at kSlovak instead, so the
    // two constants must not be mixed.
    static constexpr int kSmallSlovak = 1;
    void SetUp() override {
        // The base set-up comes first because it starts the world whose data folder receives these
        // tables.
        Localization::SetUp();
        UseTables({{"locales.json", R"json({"fallback": "en", "locales": ["en", "sk"]})json"},
                   {"en.json", kEnglish},
                   {"sk.json", R"json({"UserInterface": {"Mission": "Odohraj zápasy: {PLACEHOLDER} ({PLACEHOLDER})",
                                                     "Plain": "Vlastníš", "Greeting": "Ahoj"},
                                   "Achievements": {"Keymaster": "Vyhraj 10 kľúčov."}})json"}});
    }
    // "Mission" holds its placeholder twice, to show that each occurrence is filled. "Chain" is
    // nothing but a placeholder, so that one parameter's value can bring in the next one's name.
    static constexpr const char* kEnglish = R"json({
        "UserInterface": {"Mission": "Play {PLACEHOLDER} matches, {PLACEHOLDER} to go", "Plain": "Owned",
                          "Greeting": "Hello", "Chain": "{FIRST}"},
        "Achievements": {"Keymaster": "Win 10 keys."}})json";
};

TEST_F(Localization, AFirstStartShowsEnglish) {
    LocalizationManager manager;
    Restore(manager);
    EXPECT_EQ(manager.selectedLanguage, 0);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "en");
    EXPECT_EQ(LocalizationManager::GetUIText("Owned"), "Owned");
    EXPECT_EQ(LocalizationManager::GetAchievementDescription("Keymaster"), "Win or buy 10 keys.");
    // The caption is filled by this call; the lookups above do not depend on it.
    manager.UpdateCachedTexts();
    EXPECT_EQ(manager.resetCached, "Resets in");
}

TEST_F(Localization, AChosenLanguageIsStoredAnnouncedOnceAndRestoredNextRun) {
    LocalizationManager manager;
    Restore(manager);
    manager.UpdateCachedTexts();
    manager.SetLanguage(kSlovak);
    EXPECT_EQ(changes, 1);
    // The default of -1 tells a missing preference apart from a stored index.
    EXPECT_EQ(LocalPreferences::GetInt(LocalizationManager::kLanguagePreference, -1), kSlovak);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "sk");
    EXPECT_EQ(manager.GetText("Owned"), "Vlastníš");
    EXPECT_EQ(LocalizationManager::GetAchievementDescription("Keymaster"), "Vyhraj alebo kúp 10 kľúčov.");
    // The cached caption of the countdown labels follows the language at once.
    EXPECT_EQ(manager.resetCached, "Obnoví sa o");

    // Stands for the next run of the game: a new manager has to find the language in the stored
    // preference alone.
    Relaunch();
    LocalizationManager next;
    Restore(next);
    EXPECT_EQ(changes, 1) << "restoring the language is not a change";
    EXPECT_EQ(next.selectedLanguage, kSlovak);
    EXPECT_EQ(LocalizationManager::GetUIText("Owned"), "Vlastníš");
    next.UpdateCachedTexts();
    EXPECT_EQ(next.resetCached, "Obnoví sa o");
}

TEST_F(Localization, ALanguageOutsideTheListChangesNothing) {
    LocalizationManager manager;
    Restore(manager);
    manager.SetLanguage(kSlovak);
    changes = 0;
    LogCapture log;
    // One index below the range and one beyond it; each is refused with its own warning.
    for (int index : {-1, 6}) manager.SetLanguage(index);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(manager.selectedLanguage, kSlovak);
    EXPECT_EQ(LocalPreferences::GetInt(LocalizationManager::kLanguagePreference), kSlovak);
    EXPECT_EQ(LocalizationManager::GetUIText("Owned"), "Vlastníš");
}

TEST_F(Localization, AStoredLanguageBeyondTheListFallsBackToTheFirst) {
    // Written straight to the preferences, past the check in SetLanguage, as a list that has since
    // become shorter would leave it.
    LocalPreferences::SetInt(LocalizationManager::kLanguagePreference, 9);
    LogCapture log;
    LocalizationManager manager;
    Restore(manager);
    EXPECT_EQ(manager.selectedLanguage, 0);
    EXPECT_EQ(LocalizationManager::GetUIText("Owned"), "Owned");
    EXPECT_TRUE(log.Contains("9", LogLevel::Warning));
}

TEST_F(Localization, AMissingKeyShowsTheKeyAndIsLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(LocalizationManager::GetUIText("NoSuchText"), "NoSuchText");
    EXPECT_EQ(LocalizationManager::GetUIText("NoSuchText"), "NoSuchText");
    EXPECT_EQ(LocalizationManager::GetAchievementDescription("No_Such_Goal"), "No_Such_Goal");
    // Three lookups but two distinct keys, so the repeated one adds no second warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("NoSuchText", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("No_Such_Goal", LogLevel::Warning));
}

// The name becomes the suffix of the generated test, so it must be unique and made of letters,
// digits or underscores.
struct ParameterCase {
    const char* name;
    const char* key;
    LocalizationManager::Parameters parameters;
    const char* expected;
};

class Parameters : public SmallTables, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(Parameters, FillNamedPlaceholders) {
    const auto& c = GetParam();
    EXPECT_EQ(LocalizationManager::GetUIText(c.key, c.parameters), c.expected);
}

// Names match whatever their case, and parameters are applied one after another to the result so
// far. In "AppliedInOrder", "{FIRST}" becomes "{SECOND}" and then "2"; in reverse order, "second"
// finds nothing in "{FIRST}", and the "{SECOND}" put in afterwards stays. A value is not searched
// again for its own name, or one that holds its own placeholder would be replaced without end.
INSTANTIATE_TEST_SUITE_P(
    GetUIText, Parameters,
    ::testing::Values(
        ParameterCase{"UpperCaseName", "Mission", {{"PLACEHOLDER", "3"}}, "Play 3 matches, 3 to go"},
        ParameterCase{"LowerCaseName", "Mission", {{"placeholder", "3"}}, "Play 3 matches, 3 to go"},
        ParameterCase{"MixedCaseName", "Mission", {{"PlaceHolder", "3"}}, "Play 3 matches, 3 to go"},
        ParameterCase{"TextWithoutThePlaceholder", "Plain", {{"placeholder", "3"}}, "Owned"},
        ParameterCase{"AnotherName", "Mission", {{"target", "3"}}, "Play {PLACEHOLDER} matches, {PLACEHOLDER} to go"},
        ParameterCase{"NoParameters", "Mission", {}, "Play {PLACEHOLDER} matches, {PLACEHOLDER} to go"},
        ParameterCase{"AValueHoldingItsOwnPlaceholder", "Mission", {{"placeholder", "{PLACEHOLDER}"}},
                      "Play {PLACEHOLDER} matches, {PLACEHOLDER} to go"},
        ParameterCase{"AppliedInOrder", "Chain", {{"first", "{SECOND}"}, {"second", "2"}}, "2"},
        ParameterCase{"LaterNamesDoNotReachBack", "Chain", {{"second", "2"}, {"first", "{SECOND}"}}, "{SECOND}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallTables, ParametersFillTheSelectedLanguage) {
    // Selects the locale without a manager, so the check rests on the static lookup alone.
    ASSERT_TRUE(LocalizationManager::SelectLocale(kSmallSlovak));
    EXPECT_EQ(LocalizationManager::GetUIText("Mission", {{"placeholder", "3"}}), "Odohraj zápasy: 3 (3)");
}

TEST_F(SmallTables, ATextMissingInALanguageShowsEnglishAndIsLoggedOnce) {
    LocalizationManager manager;
    Restore(manager);
    manager.SetLanguage(kSmallSlovak);
    // Opened after the switch, so the one warning expected comes from the lookups of "Chain".
    LogCapture log;
    EXPECT_EQ(LocalizationManager::GetUIText("Chain"), "{FIRST}");
    EXPECT_EQ(LocalizationManager::GetUIText("Chain"), "{FIRST}");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Chain", LogLevel::Warning));
    // The fallback works key by key: a text that Slovak does have still comes from Slovak.
    EXPECT_EQ(LocalizationManager::GetUIText("Greeting"), "Ahoj");
}

TEST_F(SmallTables, BoundLabelsFollowTheLanguageBeforeListenersHearOfIt) {
    Engine::SceneManager::Reset();
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::UIText>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::UIText>();
    // Binding fills the label at once, before a manager exists.
    LocalizationManager::BindUIText(*label, "Greeting");
    LocalizationManager::BindUIText(*other, "Plain");
    EXPECT_EQ(label->text(), "Hello");

    LocalizationManager manager;
    Restore(manager);
    std::vector<std::string> seen;
    // Records the label's text at the moment of the announcement. "Ahoj" proves the label had
    // already been rewritten; "Hello" would mean listeners were told too early.
    auto watching = LocalizationManager::LanguageChanged.Subscribe([&] { seen.push_back(label->text()); });
    manager.SetLanguage(kSmallSlovak);
    EXPECT_EQ(seen, std::vector<std::string>{"Ahoj"});
    EXPECT_EQ(other->text(), "Vlastníš");
    // The handler reads the label, which is destroyed further down, so it must be gone before the
    // language changes after that.
    watching.Cancel();

    // Binding again replaces the key; an unbound label keeps what it shows.
    LocalizationManager::BindUIText(*label, "Plain");
    LocalizationManager::UnbindUIText(*other);
    // Back to English: the rebound label shows "Owned" and not "Hello", while the unbound one
    // keeps its Slovak text.
    manager.SetLanguage(0);
    EXPECT_EQ(label->text(), "Owned");
    EXPECT_EQ(other->text(), "Vlastníš");

    // A label that is gone is simply skipped.
    Engine::GameObject::DestroyImmediate(&label->gameObject());
    manager.SetLanguage(kSmallSlovak);
    Engine::SceneManager::Reset();
}

struct BrokenFileCase {
    const char* name;
    const char* slovak;  // null: no file at all
};

class BrokenTables : public SmallTables, public ::testing::WithParamInterface<BrokenFileCase> {};

// A broken table does not make its language unselectable, since the locale list still names it:
// the index is accepted and the texts come from English. One error covers both restoring and
// switching.
TEST_P(BrokenTables, FallBackToEnglishNamingTheFileOnce) {
    // Removed in each case, so "Missing" really has no file and the others start from their own
    // text.
    std::filesystem::remove(folder / "data" / LocalizationManager::kTablesFolder / "sk.json");
    if (GetParam().slovak) UseTables({{"sk.json", GetParam().slovak}});

    LogCapture log;
    LocalizationManager manager;
    Restore(manager);
    manager.SetLanguage(kSmallSlovak);
    EXPECT_EQ(manager.selectedLanguage, kSmallSlovak);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("sk.json", LogLevel::Error));
    EXPECT_EQ(LocalizationManager::GetUIText("Greeting"), "Hello");
    EXPECT_EQ(LocalizationManager::GetAchievementDescription("Keymaster"), "Win 10 keys.");
}

// Three ways to fail: no file, JSON cut off in the middle, and valid JSON of the wrong shape.
INSTANTIATE_TEST_SUITE_P(StringTables, BrokenTables,
                         ::testing::Values(BrokenFileCase{"Missing", nullptr},
                                           BrokenFileCase{"Malformed", R"json({"UserInterface": {"Greeting": )json"},
                                           BrokenFileCase{"NotAnObjectOfTables", R"json(["Ahoj"])json"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmallTables, AMissingLocaleListLeavesEnglishAlone) {
    std::filesystem::remove(folder / "data" / LocalizationManager::kTablesFolder / "locales.json");
    LogCapture log;
    LocalizationManager manager;
    Restore(manager);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("locales.json", LogLevel::Error));
    EXPECT_EQ(LocalizationManager::AvailableLocales(), std::vector<std::string>{"en"});
    EXPECT_EQ(LocalizationManager::GetUIText("Greeting"), "Hello");

    // With English as the only locale, index 1 is outside the list, so it is refused and not
    // stored.
    manager.SetLanguage(kSmallSlovak);
    EXPECT_EQ(manager.selectedLanguage, 0);
    EXPECT_FALSE(LocalPreferences::HasKey(LocalizationManager::kLanguagePreference));
}

TEST_F(SmallTables, ALocaleCodeIsAPlainNameNeverAPath) {
    // A table planted beside the data folder, and codes that would reach it or beyond.
    std::ofstream(folder / "evil.json") << R"json({"UserInterface": {"Greeting": "Gotcha"}})json";
    // Replaces the list from SetUp. The stream is a temporary that closes at the end of the
    // statement, so the file is complete before Restore.
    std::ofstream(folder / "data" / LocalizationManager::kTablesFolder / "locales.json")
        << R"json({"fallback": "en", "locales": ["en", "../../evil", "/etc/passwd", "sk/../en", "pt-BR", "sk"]})json";
    LogCapture log;
    LocalizationManager manager;
    Restore(manager);
    // Refused codes are dropped and the rest keep their order, so indices count the filtered list:
    // "sk" is 2 here. "sk/../en" is refused for its form, although it would lead back to the
    // English table.
    EXPECT_EQ(LocalizationManager::AvailableLocales(), (std::vector<std::string>{"en", "pt-BR", "sk"}));
    for (const char* refused : {"../../evil", "/etc/passwd", "sk/../en"})
        EXPECT_TRUE(log.Contains(fmt::format("skipped a locale that is not a code: \"{}\"", refused), LogLevel::Warning)) << refused;
    for (int i = 0; i < 3; ++i) {
        manager.SetLanguage(i);
        // Tests for the planted text and not for an exact greeting, because "pt-BR" is accepted as
        // a code but gets no table of its own here.
        EXPECT_NE(LocalizationManager::GetUIText("Greeting"), "Gotcha");
    }
}

}  // namespace
}  // namespace Zelmora::Game
