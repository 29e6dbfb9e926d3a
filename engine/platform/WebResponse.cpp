/*
 * Finds a header by walking the list in order, so "date" finds "Date".
 */
#include "engine/platform/WebResponse.h"

#include <algorithm>
#include <cctype>

namespace Zelmora::Engine {

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    const auto same = [](std::string_view a, std::string_view b) {
        // Names of different length never match. The characters are unsigned because tolower is
        // undefined for most negative values.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
            return std::tolower(x) == std::tolower(y);
        });
    };
    for (const auto& [key, value] : headers)
        if (same(key, name)) return value;
    return std::nullopt;
}

}  // namespace Zelmora::Engine
