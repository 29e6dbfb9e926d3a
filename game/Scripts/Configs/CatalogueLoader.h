// Reads the catalogue from its data file (`data/catalogue.json`) into a GameConfig. Fields the file
// leaves out keep the record defaults; unknown keys are skipped. A file that is missing, is not
// JSON, has a value of the wrong kind or breaks a shape the game relies on (CatalogueValidator) is
// refused: the loader logs one error line naming the file and the field, such as
// "catalogue.json: allWorms[14].rarity must be Special", and answers that line with no catalogue.
// Called once by the hub at start-up and by tools and tests; the game does not start a match
// without a catalogue.
//
// Enumerations are written by their value names ("COINS", "Legendary"), or by their numbers;
// colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0 to 1. `specialWorms` lists pseudoIDs of
// `allWorms` entries, and each `dailyMissions` pool lists the mission types it draws from; both
// are resolved into copies of the entries they name.
#pragma once

#include "game/Scripts/Configs/GameConfig.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zelmora::Game {

class CatalogueLoader {
public:
    static constexpr std::string_view kFileName = "catalogue.json";

    struct Result {
        std::optional<GameConfig> config;
        std::string error;  // the logged line when `config` is empty

        explicit operator bool() const { return config.has_value(); }
    };

    // The shipped catalogue in the data folder.
    static Result Load();
    static Result LoadFile(const std::filesystem::path& path);
    // `sourceName` names the text in the error line.
    static Result LoadText(std::string_view text, std::string_view sourceName = kFileName);
};

}  // namespace Zelmora::Game
