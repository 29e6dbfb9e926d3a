#include "framework/Scripts/LocalizationManager.h"

#include "engine/app/Device.h"
#include "engine/core/Handle.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/UIText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace Zelmora::Game {

namespace {

using Json = nlohmann::json;

// English is what the game is written in: it backs every other language and stands alone when
// the locale list cannot be read.
constexpr const char* kDefaultFallback = "en";

using Table = std::unordered_map<std::string, std::string>;

struct Locale {
    std::string code;
    std::map<std::string, Table, std::less<>> tables;
};

struct Binding {
    Engine::Handle<Engine::UIText> label;
    std::function<std::string()> compose;
};

struct Tables {
    bool loaded = false;
    std::vector<Locale> locales;
    std::vector<std::string> codes;
    int fallback = 0;
    int selected = 0;
    // Missing entries already logged, so a label refreshed every second logs once.
    std::set<std::string, std::less<>> reported;
    std::vector<Binding> bindings;
};

Tables& State() {
    static Tables tables;
    return tables;
}

std::filesystem::path TablesFile(std::string_view name) {
    return Engine::Paths::Data(std::string(LocalizationManager::kTablesFolder) + "/" + std::string(name) + ".json");
}

// The parsed file, or nothing after one line naming the file, the reason and what follows.
std::optional<Json> ReadJson(const std::filesystem::path& file, std::string_view consequence) {
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Error("Cannot open {}; {}", file.string(), consequence);
        return std::nullopt;
    }
    try {
        return Json::parse(in);
    } catch (const Json::exception& e) {
        Engine::Log::Error("Cannot read {} ({}); {}", file.string(), e.what(), consequence);
        return std::nullopt;
    }
}

// A code names its file in the tables folder, so it is a plain name: letters, digits, '-' and '_'
// ("en", "pt-BR"), never a path that could open a file elsewhere.
bool IsPlainCode(const std::string& code) {
    constexpr size_t kLongest = 32;
    return !code.empty() && code.size() <= kLongest && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Fills codes and the fallback's code from locales.json; English alone when it is unusable.
void ReadLocaleList(Tables& t, std::string& fallbackCode) {
    fallbackCode = kDefaultFallback;
    const auto file = TablesFile("locales");
    const auto json = ReadJson(file, "showing English only");
    if (json && json->is_object()) {
        if (auto f = json->find("fallback"); f != json->end() && f->is_string()) fallbackCode = f->get<std::string>();
        if (auto list = json->find("locales"); list != json->end() && list->is_array()) {
            for (const auto& code : *list) {
                if (code.is_string() && IsPlainCode(code.get<std::string>())) t.codes.push_back(code.get<std::string>());
                else Engine::Log::Warning("{}: skipped a locale that is not a code: {}", file.string(), code.dump());
            }
        }
    }
    if (json && t.codes.empty()) Engine::Log::Error("{} lists no locales; showing English only", file.string());
    if (t.codes.empty()) t.codes.push_back(kDefaultFallback);
}

// A locale's tables from <code>.json: every object member of the root is a table of texts.
Locale ReadLocale(const std::string& code, bool isFallback) {
    Locale locale{code, {}};
    const auto file = TablesFile(code);
    const std::string consequence = isFallback ? "texts it lacks show their keys" : "its texts fall back to English";
    const auto json = ReadJson(file, consequence);
    if (!json) return locale;
    if (!json->is_object()) {
        Engine::Log::Error("{} is not an object of tables; {}", file.string(), consequence);
        return locale;
    }
    for (const auto& [tableName, entries] : json->items()) {
        if (!entries.is_object()) {
            Engine::Log::Warning("{}: \"{}\" is not a table of texts; skipped", file.string(), tableName);
            continue;
        }
        Table& table = locale.tables[tableName];
        for (const auto& [key, text] : entries.items()) {
            if (text.is_string()) table.emplace(key, text.get<std::string>());
            else Engine::Log::Warning("{}: {}/{} is not a text; skipped", file.string(), tableName, key);
        }
    }
    for (const char* expected : {LocalizationManager::kUserInterfaceTable, LocalizationManager::kAchievementsTable})
        if (!locale.tables.contains(expected))
            Engine::Log::Warning("{} has no table \"{}\"; {}", file.string(), expected, consequence);
    return locale;
}

Tables& Loaded() {
    Tables& t = State();
    if (t.loaded) return t;
    t.loaded = true;
    std::string fallbackCode;
    ReadLocaleList(t, fallbackCode);
    for (const auto& code : t.codes) t.locales.push_back(ReadLocale(code, code == fallbackCode));
    const auto found = std::find(t.codes.begin(), t.codes.end(), fallbackCode);
    if (found == t.codes.end())
        Engine::Log::Warning("The fallback locale \"{}\" is not among the locales; using \"{}\"", fallbackCode,
                             t.codes.front());
    t.fallback = found == t.codes.end() ? 0 : static_cast<int>(found - t.codes.begin());
    if (t.selected >= static_cast<int>(t.codes.size())) t.selected = t.fallback;
    return t;
}

const std::string* Find(const Locale& locale, std::string_view table, std::string_view key) {
    const auto tableIt = locale.tables.find(table);
    if (tableIt == locale.tables.end()) return nullptr;
    const auto entry = tableIt->second.find(std::string(key));
    return entry == tableIt->second.end() ? nullptr : &entry->second;
}

// True the first time this text is reported.
bool FirstReport(Tables& t, std::string report) { return t.reported.insert(std::move(report)).second; }

void RefreshBindings(Tables& t) {
    std::erase_if(t.bindings, [](const Binding& b) { return !b.label; });
    // A refresh may create or destroy labels through their owners; work on a copy.
    const auto bindings = t.bindings;
    for (const auto& b : bindings)
        if (auto* label = b.label.Get()) label->SetText(b.compose());
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    if (token.empty()) return;
    // Continue after the inserted value, so a value that contains the token cannot loop.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

}  // namespace

void LocalizationManager::Start() { InitLanguage().Forget(); }

Engine::Task<> LocalizationManager::InitLanguage() {
    selectedLanguage = Engine::LocalPreferences::GetInt(kLanguagePreference, 0);
    co_await InitializeTables();
    // The stored index comes from the picker, whose entries match the locales; a list that
    // shrank since (or a hand-edited preference) must not leave the game without texts.
    if (selectedLanguage < 0 || selectedLanguage >= static_cast<int>(AvailableLocales().size())) {
        Engine::Log::Warning("The stored language {} is not available; showing language 0", selectedLanguage);
        selectedLanguage = 0;
    }
    SelectLocale(selectedLanguage);
}

void LocalizationManager::SetLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(AvailableLocales().size())) {
        Engine::Log::Warning("Language {} is not available; the language stays {}", index, selectedLanguage);
        return;
    }
    selectedLanguage = index;
    Engine::LocalPreferences::SetInt(kLanguagePreference, index);
    SelectLocale(index);
    // Countdown labels read the cached caption every second; a stale one would keep the old
    // language on every reset label until the next start. (Before the start-up has cached it
    // there is nothing to refresh.)
    if (!resetCached.empty()) UpdateCachedTexts();
    LanguageChanged.Invoke();
}

void LocalizationManager::UpdateCachedTexts() { resetCached = GetUIText("ResetsIn"); }

std::string LocalizationManager::GetUIText(std::string_view key) { return GetTableEntry(kUserInterfaceTable, key); }

std::string LocalizationManager::GetUIText(std::string_view key, const Parameters& parameters) {
    std::string text = GetUIText(key);
    for (const auto& [name, value] : parameters) ReplaceAll(text, "{" + Upper(name) + "}", value);
    return text;
}

std::string LocalizationManager::GetText(std::string_view key) const { return GetUIText(key); }

std::string LocalizationManager::GetAchievementDescription(std::string_view key) {
    return GetTableEntry(kAchievementsTable, key);
}

void LocalizationManager::BindUIText(Engine::UIText& label, std::string key) {
    BindText(label, [key = std::move(key)] { return GetUIText(key); });
}

void LocalizationManager::BindBoldUIText(Engine::UIText& label, std::string key) {
    BindText(label, [key = std::move(key)] { return "<b>" + GetUIText(key) + "</b>"; });
}

void LocalizationManager::BindText(Engine::UIText& label, std::function<std::string()> compose) {
    Tables& t = State();
    label.SetText(compose());
    for (auto& b : t.bindings) {
        if (b.label == &label) {
            b.compose = std::move(compose);
            return;
        }
    }
    t.bindings.push_back({Engine::HandleOf(&label), std::move(compose)});
}

void LocalizationManager::UnbindUIText(Engine::UIText& label) {
    std::erase_if(State().bindings, [&](const Binding& b) { return !b.label || b.label == &label; });
}

Engine::Task<bool> LocalizationManager::InitializeTables() {
    // Six small files: read at once on the main thread, the callers still await it as the
    // initialisation it stands for.
    co_return !Loaded().locales.empty();
}

bool LocalizationManager::TablesLoaded() { return State().loaded; }

const std::vector<std::string>& LocalizationManager::AvailableLocales() { return Loaded().codes; }

int LocalizationManager::SelectedLocale() { return Loaded().selected; }

int LocalizationManager::PeekLanguage() {
    const Tables& t = Loaded();
    const int count = static_cast<int>(t.codes.size());
    if (const auto chosen = Engine::LocalPreferences::PeekInt(kLanguagePreference); chosen && *chosen >= 0 && *chosen < count)
        return *chosen;
    for (const auto& language : Engine::Device::PreferredLanguages()) {
        const auto found = std::find(t.codes.begin(), t.codes.end(), language);
        if (found != t.codes.end()) return static_cast<int>(found - t.codes.begin());
    }
    return t.fallback;
}

const std::string& LocalizationManager::SelectedLocaleCode() {
    Tables& t = Loaded();
    return t.codes[static_cast<size_t>(t.selected)];
}

bool LocalizationManager::SelectLocale(int index) {
    Tables& t = Loaded();
    if (index < 0 || index >= static_cast<int>(t.codes.size())) {
        Engine::Log::Warning("There is no locale {}; {} stays selected", index, t.codes[static_cast<size_t>(t.selected)]);
        return false;
    }
    t.selected = index;
    RefreshBindings(t);
    return true;
}

std::string LocalizationManager::GetTableEntry(std::string_view table, std::string_view key) {
    Tables& t = Loaded();
    const Locale& selected = t.locales[static_cast<size_t>(t.selected)];
    if (const std::string* text = Find(selected, table, key)) return *text;
    if (t.selected != t.fallback) {
        const Locale& fallback = t.locales[static_cast<size_t>(t.fallback)];
        if (const std::string* text = Find(fallback, table, key)) {
            if (FirstReport(t, fmt::format("{}/{}/{}", selected.code, table, key)))
                Engine::Log::Warning("No {} text for \"{}\" in table {}; showing {}", selected.code, key, table,
                                     fallback.code);
            return *text;
        }
    }
    if (FirstReport(t, fmt::format("*/{}/{}", table, key)))
        Engine::Log::Warning("No text for \"{}\" in table {}; showing the key", key, table);
    return std::string(key);
}

void LocalizationManager::ResetTables() { State() = Tables{}; }

}  // namespace Zelmora::Game
