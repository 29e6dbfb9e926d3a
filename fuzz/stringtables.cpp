// A language's string table as the localisation manager reads it: any text loads (a table that
// is unusable shows keys or English) and every lookup answers, with or without parameters.
#include "fuzz/FuzzTarget.h"

#include "engine/core/Paths.h"
#include "framework/Scripts/LocalizationManager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Zelmora;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    // The initialiser runs once per process, on the first input, so both directories are set
    // before any table is read. The process id in the name keeps fuzzers running side by side out
    // of each other's files.
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("squirmix-fuzz-tables-" + std::to_string(::getpid()));
        fs::create_directories(f / Game::LocalizationManager::kTablesFolder);
        fs::create_directories(f / "player");
        // Listing "xx" second puts the fuzzed table at position 1, counted from zero, the one
        // selected below.
        std::ofstream(f / Game::LocalizationManager::kTablesFolder / "locales.json") << R"({"locales": ["en", "xx"], "fallback": "en"})";
        std::ofstream(f / Game::LocalizationManager::kTablesFolder / "en.json")
            << R"({"UserInterface": {"Play": "Play", "PlayGames": "Play {PLACEHOLDER} matches"}, "Achievements": {}})";
        Engine::Paths::SetDataDir(f);
        Engine::Paths::SetPlayerDir(f / "player");
        return f;
    }();
    // The temporary stream closes at the end of this statement, so the whole input is on disk
    // before the reset and the lookups.
    std::ofstream(folder / Game::LocalizationManager::kTablesFolder / "xx.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Game::LocalizationManager::ResetTables();
    Game::LocalizationManager::SelectLocale(1);
    // English holds the first two keys but not "Missing", and its achievements are empty.
    for (const char* key : {"Play", "PlayGames", "Missing"}) {
        Game::LocalizationManager::GetUIText(key);
        Game::LocalizationManager::GetUIText(key, {{"PLACEHOLDER", "3"}});
        Game::LocalizationManager::GetAchievementDescription(key);
    }
    return 0;
}
