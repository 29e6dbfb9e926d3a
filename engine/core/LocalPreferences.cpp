#include "engine/core/LocalPreferences.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <sqlite3.h>

#include <string>
#include <unordered_map>

#include <unistd.h>

namespace Zelmora::Engine {

namespace {
sqlite3* db = nullptr;
bool openFailed = false;

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* d, const char* sql) { sqlite3_prepare_v2(d, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    void Bind(int i, std::string_view text) { sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT); }
};

// What the store holds for each key read or written since it was opened. Settings are read far
// more often than written (every sound asks whether sounds are on), and only this class writes
// the store while the game runs, so a read answers from here after its first trip to the file.
// A write that fails forgets its key, so the next read asks the file again.
struct Row {
    bool present = false;
    bool isText = false;
    int64_t number = 0;
    std::string text;
};
std::unordered_map<std::string, Row> rows;

// The key's row in the store d, present or not, remembered after the first read; null without a store.
const Row* Read(sqlite3* d, std::string_view key) {
    if (!d) return nullptr;
    std::string name(key);
    if (const auto found = rows.find(name); found != rows.end()) return &found->second;
    Statement s(d, "SELECT text, number, is_text FROM prefs WHERE key = ?1");
    s.Bind(1, key);
    Row row;
    if (sqlite3_step(s.stmt) == SQLITE_ROW) {
        row.present = true;
        row.isText = sqlite3_column_int(s.stmt, 2) != 0;
        row.number = sqlite3_column_int64(s.stmt, 1);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        if (text) row.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
    }
    return &(rows[std::move(name)] = std::move(row));
}
}  // namespace

bool LocalPreferences::Open(const std::filesystem::path& file) {
    Close();
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        Log::Error("Cannot open preferences {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        db = nullptr;
        openFailed = true;
        return false;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, text TEXT, number INTEGER, is_text INTEGER NOT NULL);",
                 nullptr, nullptr, nullptr);
    openFailed = false;
    return true;
}

void LocalPreferences::Close() {
    rows.clear();
    if (db) sqlite3_close(db);
    db = nullptr;
    openFailed = false;
}

std::filesystem::path LocalPreferences::DefaultFile() { return Paths::PlayerDir() / "preferences.db"; }

sqlite3* LocalPreferences::Db() {
    if (!db && !openFailed) Open(DefaultFile());
    return db;
}

std::optional<int> LocalPreferences::PeekInt(std::string_view key) {
    namespace fs = std::filesystem;
    const fs::path file = DefaultFile();
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    // Opened in place, even read-only, the store would take its locks and shared-memory file
    // beside the running game's; a copy read elsewhere leaves them alone. The journal comes
    // along, since the running game's recent settings are still there.
    const fs::path copy = fs::temp_directory_path(ec) / ("squirmix-preferences-" + std::to_string(::getpid()));
    fs::remove_all(copy, ec);
    std::optional<int> value;
    fs::path journal = file;
    journal += "-wal";
    std::error_code probe;
    const bool copied = fs::create_directories(copy, ec) && fs::copy_file(file, copy / "preferences.db", ec) &&
                        (!fs::exists(journal, probe) || fs::copy_file(journal, copy / "preferences.db-wal", ec));
    if (copied) {
        sqlite3* peek = nullptr;
        if (sqlite3_open((copy / "preferences.db").string().c_str(), &peek) == SQLITE_OK) {
            Statement s(peek, "SELECT number FROM prefs WHERE key = ?1 AND is_text = 0");
            s.Bind(1, key);
            if (s.stmt && sqlite3_step(s.stmt) == SQLITE_ROW) value = sqlite3_column_int(s.stmt, 0);
        }
        sqlite3_close(peek);
    } else {
        Log::Warning("The preferences {} could not be read: {}", file.string(), ec.message());
    }
    fs::remove_all(copy, ec);
    return value;
}

bool LocalPreferences::Write(std::string_view key, std::string_view text, int64_t number, bool isText) {
    sqlite3* d = Db();
    if (!d) return false;
    Statement s(d, "INSERT INTO prefs (key, text, number, is_text) VALUES (?1, ?2, ?3, ?4) "
                   "ON CONFLICT(key) DO UPDATE SET text = ?2, number = ?3, is_text = ?4");
    s.Bind(1, key);
    if (isText) s.Bind(2, text);
    else sqlite3_bind_null(s.stmt, 2);
    sqlite3_bind_int64(s.stmt, 3, number);
    sqlite3_bind_int(s.stmt, 4, isText ? 1 : 0);
    if (sqlite3_step(s.stmt) != SQLITE_DONE) {
        Log::Error("Cannot save preference {}: {}", key, sqlite3_errmsg(d));
        rows.erase(std::string(key));
        return false;
    }
    rows[std::string(key)] = {true, isText, number, isText ? std::string(text) : std::string()};
    return true;
}

int LocalPreferences::GetInt(std::string_view key, int defaultValue) {
    const Row* row = Read(Db(), key);
    return row && row->present && !row->isText ? static_cast<int>(row->number) : defaultValue;
}

void LocalPreferences::SetInt(std::string_view key, int value) { Write(key, {}, value, false); }

std::string LocalPreferences::GetString(std::string_view key, std::string_view defaultValue) {
    const Row* row = Read(Db(), key);
    return row && row->present && row->isText ? row->text : std::string(defaultValue);
}

void LocalPreferences::SetString(std::string_view key, std::string_view value) { Write(key, value, 0, true); }

bool LocalPreferences::HasKey(std::string_view key) {
    const Row* row = Read(Db(), key);
    return row && row->present;
}

void LocalPreferences::DeleteKey(std::string_view key) {
    sqlite3* d = Db();
    if (!d) return;
    rows.erase(std::string(key));
    Statement s(d, "DELETE FROM prefs WHERE key = ?1");
    s.Bind(1, key);
    sqlite3_step(s.stmt);
}

void LocalPreferences::DeleteAll() {
    rows.clear();
    if (sqlite3* d = Db()) sqlite3_exec(d, "DELETE FROM prefs", nullptr, nullptr, nullptr);
}

}  // namespace Zelmora::Engine
