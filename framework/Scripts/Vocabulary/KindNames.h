// A table of enumeration value names in value order: the one way every enumeration of the game
// (the shared ones in Enums.cpp, the catalogue's special unlock routes and art kinds) turns its
// values into the names the catalogue, the save record and the platform use, and back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Zelmora::Game {

template <typename E, std::size_t N>
struct KindNames {
    std::array<std::string_view, N> names;

    // "" for a value outside the enumeration.
    constexpr std::string_view Name(E v) const {
        const auto at = static_cast<std::size_t>(v);
        return at < N ? names[at] : std::string_view{};
    }
    constexpr std::optional<E> Find(std::string_view name) const {
        for (std::size_t at = 0; at < N; ++at)
            if (names[at] == name) return static_cast<E>(at);
        return std::nullopt;
    }
};

}  // namespace Zelmora::Game
