// What a second start of the game on a player's folder the first one holds tells the player,
// before it stops: a message box in a window (only the log line without one), in the language
// the player chose where that can be read without touching the folder, else the system's.
#pragma once

#include <filesystem>

namespace Zelmora::Game {

class AlreadyRunningNotice {
public:
    static void Show(const std::filesystem::path& folder);
};

}  // namespace Zelmora::Game
