// Where the windows get their texts: the "UserInterface" string table through the localisation
// manager. A few texts of the windows are not in the tables yet; until they are, their English
// wording here answers (the tables win as soon as they hold the key), so a window never shows a
// bare key where a sentence belongs.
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
