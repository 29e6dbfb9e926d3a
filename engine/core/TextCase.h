// Upper case for the UTF-8 texts of any of the game's languages: ASCII, the Latin-1 letters
// (à to þ, ÿ) and Latin Extended-A (č, ď, ľ, ň, š, ť, ž and the rest), with ß kept as it is. Rich
// text markup between "<" and ">" is left alone, so "<sprite=0>" still names its icon. Bytes that
// are not valid UTF-8 are copied unchanged.
#pragma once

#include <string>
#include <string_view>

namespace Zelmora::Engine {

class TextCase {
public:
    static std::string ToUpper(std::string_view utf8);
    // The upper-case letter of one code point (itself when it has none we know of).
    static char32_t UpperOf(char32_t codePoint);
};

}  // namespace Zelmora::Engine
