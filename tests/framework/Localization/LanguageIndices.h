// Where the localisation tests' languages stand in the game's language list, shared by every file
// of the program.
#pragma once

namespace Zelmora::Game::LocalizationTesting {

inline constexpr int kItalian = 2;
inline constexpr int kSlovak = 4;

}  // namespace Zelmora::Game::LocalizationTesting
