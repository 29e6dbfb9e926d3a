#include "framework/Scripts/Modals/ModalTexts.h"

#include "framework/Scripts/LocalizationManager.h"

#include <array>
#include <string>
#include <utility>

namespace Zelmora::Game {

namespace {
// Texts of the windows that the string tables do not hold yet, in English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNotInTables{{
    {"NetworkErrorTitle", "No connection"},
    {"Reconnect", "Reconnect"},
    {"Quit", "Quit"},
    {"RoyalWormTitle", "Royal worm"},
    {"RoyalWormDesc", "Complete every achievement to crown this worm as yours!"},
    {"NoScoreTitle", "No score yet"},
    {"NoScoreDesc", "Play a match to put your name on the leaderboard!"},
}};
}  // namespace

std::string ModalTexts::Get(std::string_view key) {
    std::string text = LocalizationManager::GetUIText(key);
    if (text != key) return text;
    for (const auto& [k, english] : kNotInTables)
        if (k == key) return std::string(english);
    return text;
}

std::string ModalTexts::Format(std::string_view key, int value) {
    return FormatText(Get(key), std::to_string(value));
}

std::string ModalTexts::FormatText(std::string_view text, std::string_view value) {
    std::string out(text);
    constexpr std::string_view kSlot = "{0}";
    for (size_t at = out.find(kSlot); at != std::string::npos; at = out.find(kSlot, at + value.size()))
        out.replace(at, kSlot.size(), value);
    return out;
}

}  // namespace Zelmora::Game
