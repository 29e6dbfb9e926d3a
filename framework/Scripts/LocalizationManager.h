// The game's texts and its display language. The hub owns one manager (its Localization
// service); everything else looks texts up through the class-wide GetUIText and
// GetAchievementDescription, or binds a label to a key with BindUIText so it follows the language
// by itself. The language is an index into the available locales, which are in the same order
// as the catalogue's supportedLanguages and flagsSprites; it is stored in the "LanguageSelected"
// preference and restored at every start by InitLanguage.
//
// The string tables live in data/localization/: locales.json lists the locale codes in language
// order and names the fallback locale; <code>.json holds one object per table ("UserInterface",
// "Achievements") mapping keys to texts. Texts keep their markup ("<sprite=1>", "<br>") and their
// placeholders ("{0}" for callers that format, "{NAME}" for GetUIText's parameters). A text
// missing in the selected language shows the fallback's; a key missing everywhere shows the key
// itself. Either is logged once per key, and a missing or broken file is logged once, naming it,
// and the game carries on in the fallback language.
#pragma once

#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelmora::Engine {
class UIText;
}

namespace Zelmora::Game {

class LocalizationManager {
public:
    static constexpr const char* kUserInterfaceTable = "UserInterface";
    static constexpr const char* kAchievementsTable = "Achievements";
    static constexpr const char* kLanguagePreference = "LanguageSelected";
    // Folder under the data folder holding locales.json and the tables.
    static constexpr const char* kTablesFolder = "localization";

    // Named parameters of GetUIText, applied in this order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Raised after SetLanguage switched the language (not by InitLanguage).
    static inline Engine::Event<> LanguageChanged;

    int selectedLanguage = 0;
    // The "ResetsIn" caption, ready for countdown labels that refresh every second.
    std::string resetCached;

    // Starts InitLanguage without waiting: the manager's first frame.
    void Start();
    // Restores the stored language once the tables are ready.
    Engine::Task<> InitLanguage();
    // Selects, stores and announces a language. An index outside the available locales is
    // logged and changes nothing.
    void SetLanguage(int index);
    // Start-up step: reads resetCached.
    void UpdateCachedTexts();

    static std::string GetUIText(std::string_view key);
    // The text with every "{NAME}" replaced, NAME being a parameter's name in upper case, so
    // {"placeholder", "3"} and {"PlaceHolder", "3"} both fill "{PLACEHOLDER}".
    static std::string GetUIText(std::string_view key, const Parameters& parameters);
    // The instance form of GetUIText(key), for callers that hold the hub's service.
    std::string GetText(std::string_view key) const;
    static std::string GetAchievementDescription(std::string_view key);

    // Shows the UI text of key on the label now and again whenever the language changes, for as
    // long as the label lives; binding a label again replaces its key.
    static void BindUIText(Engine::UIText& label, std::string key);
    // The same for a composed text (a key with markup around it, or with parameters): compose
    // runs now and again at every language change.
    static void BindText(Engine::UIText& label, std::function<std::string()> compose);
    // BindUIText in bold, as window titles, row names and button captions show their key.
    static void BindBoldUIText(Engine::UIText& label, std::string key);
    static void UnbindUIText(Engine::UIText& label);

    // The localisation tables underneath. They load on first use or through InitializeTables.
    static Engine::Task<bool> InitializeTables();
    static bool TablesLoaded();
    // Locale codes in language order ("en", "de", ...).
    static const std::vector<std::string>& AvailableLocales();
    static int SelectedLocale();
    // The language for a start that must leave the player's folder alone (a second game on it):
    // the one the player chose, read without opening the preferences, else the first of the
    // system's languages that the game has, else the fallback.
    static int PeekLanguage();
    static const std::string& SelectedLocaleCode();
    // Makes the locale at index the selected one and refreshes the bound labels.
    static bool SelectLocale(int index);
    // An entry of a table in the selected locale, with the fallbacks described above.
    static std::string GetTableEntry(std::string_view table, std::string_view key);

    // Forgets the loaded tables, the selected locale and every binding; the next use reloads
    // from the data folder. For tests and tools that switch data folders.
    static void ResetTables();
};

}  // namespace Zelmora::Game
