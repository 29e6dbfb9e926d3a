// Where the windows get their texts: the "UserInterface" string table through the localisation
// manager, in the player's language, with "{0}" filled in where a window shows a number.
#pragma once

#include <string>
#include <string_view>

namespace Zelmora::Game {

class ModalTexts {
public:
    static std::string Get(std::string_view key);
    // The text of key with every "{0}" replaced by value.
    static std::string Format(std::string_view key, int value);
    static std::string FormatText(std::string_view text, std::string_view value);
};

}  // namespace Zelmora::Game
