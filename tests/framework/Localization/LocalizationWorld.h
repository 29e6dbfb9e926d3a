// What the localisation tests share: a player folder of their own (so the "LanguageSelected"
// preference starts absent), tables loaded afresh, and the means to swap the shipped tables for a
// small data folder written by the test. Restores the data folder and forgets the tables after.
#pragma once

#include "engine/core/LocalPreferences.h"
#include "engine/core/Paths.h"
#include "framework/Scripts/LocalizationManager.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace Zelmora::Game {

class LocalizationWorld {
protected:
    void StartWorld() {
        shippedData = Engine::Paths::DataDir();
        Engine::Paths::SetPlayerDir(folder / "player");
        Engine::LocalPreferences::Open(PreferencesFile());
        LocalizationManager::ResetTables();
    }
    void StopWorld() {
        LocalizationManager::ResetTables();
        Engine::LocalPreferences::Close();
        Engine::Paths::SetDataDir(shippedData);
    }

    std::filesystem::path PreferencesFile() const { return folder / "preferences.db"; }

    // Points the game at a data folder holding only these files of data/localization, by name.
    void UseTables(const std::map<std::string, std::string>& files) {
        const auto dir = folder / "data" / LocalizationManager::kTablesFolder;
        std::filesystem::create_directories(dir);
        for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
        Engine::Paths::SetDataDir(folder / "data");
        LocalizationManager::ResetTables();
    }

    // A manager after its start-up restore, as the hub has it.
    static void Restore(LocalizationManager& manager) {
        auto init = manager.InitLanguage();
        ASSERT_TRUE(init.IsCompleted());
    }

    // As a new run of the game: the preferences reopened, the tables read again.
    void Relaunch() {
        Engine::LocalPreferences::Close();
        LocalizationManager::ResetTables();
        Engine::LocalPreferences::Open(PreferencesFile());
    }

    Engine::Testing::TempFolder folder;
    std::filesystem::path shippedData;
};

}  // namespace Zelmora::Game
