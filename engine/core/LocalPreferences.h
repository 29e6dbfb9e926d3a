// The player's settings: integers and texts by key, kept in an SQLite file in the player's folder
// so a crash never loses or corrupts them. Every Set is written through in one transaction; a
// read of a missing key answers the given default. Settings are few and rarely written, so
// write-through is cheap and nothing has to remember to save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Zelmora::Engine {

class LocalPreferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // A number from the player's preferences while another game holds them: a private copy of
    // the store (with its journal) is read, so nothing in the player's folder is opened, locked
    // or changed. Nothing when there is no store or no such number.
    static std::optional<int> PeekInt(std::string_view key);

    // Opens the store at this file (the default is "preferences.db" in the player's folder).
    // Closing lets a test or tool reopen after changing the player's folder.
    static bool Open(const std::filesystem::path& file);
    static void Close();

private:
    static std::filesystem::path DefaultFile();
    static sqlite3* Db();
    static bool Write(std::string_view key, std::string_view text, int64_t number, bool isText);
};

}  // namespace Zelmora::Engine
