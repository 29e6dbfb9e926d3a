#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <system_error>

namespace Zelmora::Engine {

namespace {
std::filesystem::path dataDir;
std::filesystem::path playerDir;
}  // namespace

std::filesystem::path Paths::DataDir() {
    if (!dataDir.empty()) return dataDir;
    // An installed game keeps data beside the executable; a build tree uses the sources.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "data";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::exists(beside / "catalogue.json", ec)) return dataDir = beside;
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

void Paths::SetPlayerDir(const std::filesystem::path& dir) { playerDir = dir; }

bool Paths::HasPlayerDir() { return !playerDir.empty(); }

}  // namespace Zelmora::Engine
