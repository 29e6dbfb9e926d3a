/*
 * Fetches window texts by key and fills in their number slots.
 */
#include "framework/Scripts/Modals/ModalTexts.h"

#include "framework/Scripts/LocalizationManager.h"

#include <string>

namespace Zelmora::Game {

std::string ModalTexts::Get(std::string_view key) { return LocalizationManager::GetUIText(key); }

std::string ModalTexts::Format(std::string_view key, int value) {
    return FormatText(Get(key), std::to_string(value));
}

std::string ModalTexts::FormatText(std::string_view text, std::string_view value) {
    std::string out(text);
    constexpr std::string_view kSlot = "{0}";
    // The search resumes behind the inserted value, so a value that itself contains the slot is
    // not expanded again: "{0}/{0}" with 5 becomes "5/5".
    for (size_t at = out.find(kSlot); at != std::string::npos; at = out.find(kSlot, at + value.size()))
        out.replace(at, kSlot.size(), value);
    return out;
}

}  // namespace Zelmora::Game
