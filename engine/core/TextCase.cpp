#include "engine/core/TextCase.h"

namespace Zelmora::Engine {

char32_t TextCase::UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1: à..þ map 0x20 down, except the division sign; ß has no single capital here.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs capital then small, except the runs Ĺ..ň and Ź..ž which start with
    // a capital on an odd code point; ı and ſ have their own capitals.
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149) return (c % 2 == 1) ? c - 1 : c;
    return c;
}

namespace {
// Decodes the code point starting at text[i]; answers its length, 0 for a byte that starts none.
size_t Decode(std::string_view text, size_t i, char32_t& out) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = b(i);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    out = c;
    return length;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::string TextCase::ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool inTag = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const size_t length = Decode(utf8, i, c);
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        if (c == U'<') inTag = true;
        if (inTag) out.append(utf8.substr(i, length));
        else Encode(UpperOf(c), out);
        if (c == U'>') inTag = false;
        i += length;
    }
    return out;
}

}  // namespace Zelmora::Engine
