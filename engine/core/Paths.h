// Where the game finds its read-only data and keeps the player's files. The player's folder is
// SDL's per-user preference path unless a tool or test points it elsewhere (a fresh folder per
// run keeps tests apart from a real profile).
#pragma once

#include <filesystem>
#include <string>

namespace Zelmora::Engine {

class Paths {
public:
    // The folder with catalogue, string tables, art and sound definitions.
    static std::filesystem::path DataDir();
    static std::filesystem::path Data(const std::string& relative) { return DataDir() / relative; }
    static void SetDataDir(const std::filesystem::path& dir);

    // The player's own folder, created when missing.
    static std::filesystem::path PlayerDir();
    static void SetPlayerDir(const std::filesystem::path& dir);
    // Whether a tool or test chose the player's folder (rather than the system's default).
    static bool HasPlayerDir();

    // The player's cache folder, for what the game can make again (rendered sounds): the
    // system's per-user cache folder for the game. Empty, so nothing is cached on disk, when a
    // tool or test chose the player's folder and no cache folder: such runs leave nothing
    // behind beyond the folder they were given.
    static std::filesystem::path CacheDir();
    static void SetCacheDir(const std::filesystem::path& dir);
};

}  // namespace Zelmora::Engine
