#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace Zelmora::Engine {

namespace {
std::filesystem::path dataDir;
std::filesystem::path playerDir;
bool playerDirChosen = false;
std::filesystem::path cacheDir;
}  // namespace

std::filesystem::path Paths::DataDir() {
    if (!dataDir.empty()) return dataDir;
    // An installed game finds its data from its own folder (prefix/bin -> prefix/share/squirmix),
    // or in a data folder beside it when it was copied as one folder; only a program in its own
    // build tree reads the sources' data, so an installed copy never depends on the source tree.
    std::error_code ec;
    std::filesystem::path programDir;
    if (char* base = SDL_GetBasePath()) {
        programDir = std::filesystem::path(base);
        SDL_free(base);
        for (const auto& candidate : {programDir / SQUIRMIX_DATA_FROM_BIN, programDir / "data"})
            if (std::filesystem::exists(candidate / "catalogue.json", ec))
                return dataDir = candidate.lexically_normal();
        if (!std::filesystem::equivalent(programDir, SQUIRMIX_BUILD_BIN_DIR, ec))
            Log::Error("No game data beside {} (looked in {})", programDir.string(),
                       (programDir / SQUIRMIX_DATA_FROM_BIN).lexically_normal().string());
    }
    return dataDir = SQUIRMIX_DATA_DIR;
}

void Paths::SetDataDir(const std::filesystem::path& dir) { dataDir = dir; }

std::filesystem::path Paths::PlayerDir() {
    if (playerDir.empty()) {
        if (char* pref = SDL_GetPrefPath("Zelmora", "Squirmix")) {
            playerDir = pref;
            SDL_free(pref);
        } else {
            Log::Warning("No player folder from the system ({}); using the working folder", SDL_GetError());
            playerDir = std::filesystem::current_path() / "player-data";
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(playerDir, ec);
    if (ec) Log::Error("Cannot create the player folder {}: {}", playerDir.string(), ec.message());
    return playerDir;
}

void Paths::SetPlayerDir(const std::filesystem::path& dir) {
    playerDir = dir;
    playerDirChosen = !dir.empty();
}

bool Paths::HasPlayerDir() { return !playerDir.empty(); }

std::filesystem::path Paths::CacheDir() {
    if (!cacheDir.empty() || playerDirChosen) return cacheDir;
    // The usual per-user cache of the desktop, else a folder beside the player's files.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return cacheDir = std::filesystem::path(xdg) / "squirmix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return cacheDir = std::filesystem::path(home) / ".cache" / "squirmix";
    return cacheDir = PlayerDir() / "cache";
}

void Paths::SetCacheDir(const std::filesystem::path& dir) { cacheDir = dir; }

}  // namespace Zelmora::Engine
