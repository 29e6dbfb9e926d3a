#include "engine/platform/DesktopCloudKeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>

namespace Zelmora::Engine {

namespace fs = std::filesystem;

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Text(int i, std::string_view text) {
        sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int i, int64_t value) {
        sqlite3_bind_int64(stmt, i, value);
        return *this;
    }
    Statement& Null(int i) {
        sqlite3_bind_null(stmt, i);
        return *this;
    }
    bool Row() { return stmt && sqlite3_step(stmt) == SQLITE_ROW; }
    bool Done() { return stmt && sqlite3_step(stmt) == SQLITE_DONE; }
    std::string ColumnText(int i) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, i))) : std::string();
    }
    int64_t ColumnInt(int i) const { return sqlite3_column_int64(stmt, i); }

private:
    sqlite3_stmt* stmt = nullptr;
};

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, text TEXT, number INTEGER, is_text INTEGER NOT NULL,"
    " stamp INTEGER NOT NULL, dirty INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value TEXT NOT NULL);";

CloudValue ValueOfRow(const Statement& s, int textColumn) {
    if (s.ColumnInt(textColumn + 2) != 0) return s.ColumnText(textColumn);
    return s.ColumnInt(textColumn + 1);
}

// SQLite's own verdict that the file is damaged, as against a disk or a folder that refuses.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file as an SQLite address with its options: the characters an address gives a meaning to
// are written out, so any folder name works.
std::string AddressOf(const fs::path& file, const char* options) {
    std::string address = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') address += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        else address += c;
    }
    return address + "?" + options;
}

bool PassesQuickCheck(sqlite3* connection) {
    Statement check(connection, "PRAGMA quick_check");
    return check.Row() && check.ColumnText(0) == "ok";
}

const char* Describe(StoreWriteProblem problem) {
    switch (problem) {
        case StoreWriteProblem::DiskFull: return "the disk is full";
        case StoreWriteProblem::ReadOnly: return "the folder may not be written to";
        case StoreWriteProblem::Unavailable: return "it cannot be opened";
        case StoreWriteProblem::None: break;
    }
    return "no problem";
}

// Moves a damaged device copy out of the way, with its journal files, so a fresh one can start
// and a person can still look at the old. False when it stays where it is.
bool SetAside(const fs::path& file) {
    const std::initializer_list<const char*> kWithJournals = {"", "-wal", "-shm"};
    const fs::path aside = CloudAccountFolder::FreeAsideName(file, kWithJournals);
    bool moved = true;
    for (const char* suffix : kWithJournals) {
        fs::path from = file;
        from += suffix;
        fs::path to = aside;
        to += suffix;
        std::error_code ec;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
        if (ec) moved = false;
    }
    return moved;
}

constexpr const char* kAsideMark = ".damaged-";
constexpr const char* kTakenBackMark = ".restored-";

}  // namespace

DesktopCloudKeyValueStore::DesktopCloudKeyValueStore(const fs::path& deviceFolder, fs::path cloudFolder, size_t quotaBytes)
    : cloudFolder(std::move(cloudFolder)), quotaBytes(quotaBytes) {
    std::error_code ec;
    fs::create_directories(deviceFolder, ec);
    const fs::path file = deviceFolder / kDeviceFile;
    Opening opening = OpenDevice(file);
    if (opening == Opening::Damaged) {
        if (SetAside(file)) {
            Log::Error("Device store {} is damaged; it is kept aside and a new one started", file.string());
            opening = OpenDevice(file);
        } else {
            Log::Error("Device store {} is damaged and cannot be moved aside", file.string());
            problem = StoreWriteProblem::Unavailable;
        }
    }
    if (opening == Opening::Open) {
        TakeBackSetAside(file);
        return;
    }
    // A full disk or a folder without rights: the copy itself is sound, so it stays as it is and
    // is read without writing; the player keeps the profile and nothing is saved this run.
    const bool readable = OpenForReading(file);
    Log::Error("Device store {} cannot be written ({}); {}", file.string(), Describe(problem),
               readable ? "its values are read and nothing is saved this run" : "nothing is read or saved this run");
}

DesktopCloudKeyValueStore::~DesktopCloudKeyValueStore() {
    if (db) sqlite3_close(db);
}

DesktopCloudKeyValueStore::Opening DesktopCloudKeyValueStore::OpenDevice(const fs::path& file) {
    bool damaged = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        bool answered = false;
        bool healthy = false;
        {
            Statement check(db, "PRAGMA quick_check");
            answered = check.Row();
            healthy = answered && check.ColumnText(0) == "ok";
        }
        if (healthy && Exec(kSchema)) {
            Statement last(db, "SELECT MAX(stamp) FROM kv");
            if (last.Row()) lastStamp = last.ColumnInt(0);
            problem = StoreWriteProblem::None;
            return Opening::Open;
        }
        // A check that answers with findings has read the file and found it damaged.
        damaged = (answered && !healthy) || IsDamage(sqlite3_extended_errcode(db));
        if (!damaged) problem = ProblemOfLastError();
    } else {
        damaged = db && IsDamage(sqlite3_extended_errcode(db));
        if (!damaged) problem = db ? ProblemOfLastError() : StoreWriteProblem::Unavailable;
    }
    sqlite3_close(db);
    db = nullptr;
    return damaged ? Opening::Damaged : Opening::NotWritable;
}

bool DesktopCloudKeyValueStore::OpenForReading(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    // Read-only still needs the journal's shared-memory file; where even that cannot be made,
    // the file alone is read as it stands (a journal's unmerged writes wait for the next start).
    for (const char* options : {"mode=ro", "immutable=1"}) {
        if (sqlite3_open_v2(AddressOf(file, options).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            PassesQuickCheck(db)) {
            Statement last(db, "SELECT MAX(stamp) FROM kv");
            if (last.Row()) lastStamp = last.ColumnInt(0);
            return true;
        }
        sqlite3_close(db);
        db = nullptr;
    }
    return false;
}

StoreWriteProblem DesktopCloudKeyValueStore::ProblemOfLastError() const {
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    const int error = sqlite3_system_errno(db);
    if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) return StoreWriteProblem::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || error == EROFS ||
        error == EACCES || error == EPERM)
        return StoreWriteProblem::ReadOnly;
    return StoreWriteProblem::Unavailable;
}

void DesktopCloudKeyValueStore::TakeBackSetAside(const fs::path& file) {
    {
        Statement any(db, "SELECT 1 FROM kv LIMIT 1");
        if (any.Row()) return;
    }
    struct Copy {
        fs::path file;
        std::map<std::string, Row> rows;
        std::vector<std::pair<std::string, std::string>> meta;
        int64_t newest = 0;
    };
    std::optional<Copy> best;
    const std::string asideName = file.filename().string() + kAsideMark;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(asideName) || name.ends_with("-wal") || name.ends_with("-shm")) continue;
        sqlite3* aside = nullptr;
        if (sqlite3_open_v2(AddressOf(it->path(), "mode=ro").c_str(), &aside, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                SQLITE_OK &&
            PassesQuickCheck(aside)) {
            Copy copy{it->path(), ReadAll(aside), {}, 0};
            Statement meta(aside, "SELECT name, value FROM meta");
            while (meta.Row()) copy.meta.emplace_back(meta.ColumnText(0), meta.ColumnText(1));
            for (const auto& [key, row] : copy.rows) copy.newest = std::max(copy.newest, row.stamp);
            if (!copy.rows.empty() && (!best || copy.newest > best->newest)) best = std::move(copy);
        }
        sqlite3_close(aside);
    }
    if (!best || !Exec("BEGIN IMMEDIATE")) return;
    bool failed = false;
    // Marked for sending: an account that lost them gets them back, and one that holds later
    // writes keeps those (the later stamp wins).
    for (auto [key, row] : best->rows) failed = failed || !Put(key, Row{std::move(row.value), row.stamp, true});
    for (const auto& [name, value] : best->meta) failed = failed || !SetMeta(name.c_str(), value);
    if (failed || !Exec("COMMIT")) {
        Exec("ROLLBACK");
        return;
    }
    lastStamp = std::max(lastStamp, best->newest);
    // Renamed, so it is taken back once; the file stays for a person to look at.
    const std::string taken = best->file.filename().string().replace(file.filename().string().size(), std::string(kAsideMark).size(),
                                                                      kTakenBackMark);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = best->file;
        from += suffix;
        fs::path to = best->file.parent_path() / taken;
        to += suffix;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
    }
    Log::Warning("Device store {} was empty; the {} values kept aside in {} are taken back", file.string(), best->rows.size(),
                 best->file.filename().string());
}

bool DesktopCloudKeyValueStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
    Log::Error("Device store: {}", error ? error : "unknown error");
    sqlite3_free(error);
    return false;
}

int64_t DesktopCloudKeyValueStore::NextStamp() {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Later writes on this device always carry later stamps, even if the clock is set back.
    lastStamp = std::max(now, lastStamp + 1);
    return lastStamp;
}

std::optional<CloudValue> DesktopCloudKeyValueStore::Read(std::string_view key) {
    if (!db) return std::nullopt;
    Statement s(db, "SELECT text, number, is_text FROM kv WHERE key = ?1");
    s.Text(1, key);
    if (!s.Row()) return std::nullopt;
    return ValueOfRow(s, 0);
}

std::optional<std::string> DesktopCloudKeyValueStore::GetString(std::string_view key) {
    auto value = Read(key);
    if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(std::move(*value));
}

std::optional<int64_t> DesktopCloudKeyValueStore::GetLong(std::string_view key) {
    const auto value = Read(key);
    if (!value || !std::holds_alternative<int64_t>(*value)) return std::nullopt;
    return std::get<int64_t>(*value);
}

bool DesktopCloudKeyValueStore::Put(const std::string& key, const Row& row) {
    Statement s(db, "INSERT INTO kv (key, text, number, is_text, stamp, dirty) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                    " ON CONFLICT(key) DO UPDATE SET text = ?2, number = ?3, is_text = ?4, stamp = ?5, dirty = ?6");
    s.Text(1, key).Int(5, row.stamp).Int(6, row.dirty ? 1 : 0);
    if (const auto* text = std::get_if<std::string>(&row.value)) s.Text(2, *text).Null(3).Int(4, 1);
    else s.Null(2).Int(3, std::get<int64_t>(row.value)).Int(4, 0);
    return s.Done();
}

bool DesktopCloudKeyValueStore::Write(std::string_view key, const CloudValue& value) {
    if (!db || sqlite3_db_readonly(db, "main") == 1) {
        Log::Error("Cannot write {}: the device store cannot be written this run ({})", key, Describe(problem));
        return false;
    }
    // One statement is one transaction: once it answers, the value is on the disk.
    if (Put(std::string(key), Row{value, NextStamp(), true})) {
        problem = StoreWriteProblem::None;
        return true;
    }
    problem = ProblemOfLastError();
    Log::Error("Cannot write {}: {} ({})", key, sqlite3_errmsg(db), Describe(problem));
    return false;
}

bool DesktopCloudKeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, CloudValue(std::string(value)));
}

bool DesktopCloudKeyValueStore::SetLong(std::string_view key, int64_t value) { return Write(key, CloudValue(value)); }

std::map<std::string, DesktopCloudKeyValueStore::Row> DesktopCloudKeyValueStore::ReadAll(sqlite3* connection) {
    std::map<std::string, Row> rows;
    Statement s(connection, "SELECT key, text, number, is_text, stamp, dirty FROM kv");
    while (s.Row()) rows.emplace(s.ColumnText(0), Row{ValueOfRow(s, 1), s.ColumnInt(4), s.ColumnInt(5) != 0});
    return rows;
}

std::string DesktopCloudKeyValueStore::Meta(const char* name) {
    Statement s(db, "SELECT value FROM meta WHERE name = ?1");
    s.Text(1, name);
    return s.Row() ? s.ColumnText(0) : std::string();
}

bool DesktopCloudKeyValueStore::SetMeta(const char* name, const std::string& value) {
    Statement s(db, "INSERT INTO meta (name, value) VALUES (?1, ?2) ON CONFLICT(name) DO UPDATE SET value = ?2");
    s.Text(1, name).Text(2, value);
    return s.Done();
}

void DesktopCloudKeyValueStore::Synchronize() { syncRequested = true; }

void DesktopCloudKeyValueStore::Poll() {
    if (!syncRequested) return;
    syncRequested = false;
    const Outcome outcome = RunSynchronization();
    for (const CloudChangeReason reason : outcome.changes) SavedDataChanged.Invoke(reason);
    SynchronizeCompleted.Invoke(outcome.reachedCloud);
}

DesktopCloudKeyValueStore::Outcome DesktopCloudKeyValueStore::RunSynchronization() {
    if (!db) return {};
    if (sqlite3_db_readonly(db, "main") == 1) {
        // Taking in the cloud's values needs the device copy written; until then, as offline.
        Log::Warning("Cloud synchronisation skipped: the device store cannot be written this run");
        return {};
    }
    if (cloudFolder.empty()) {
        Log::Warning("Cloud synchronisation skipped: no cloud folder is set");
        return {};
    }
    CloudAccountFolder folder(cloudFolder);
    if (!folder.Open()) return {};
    auto cloud = folder.Read();
    if (!cloud) return {};
    if (!Exec("BEGIN IMMEDIATE")) return {};
    Outcome outcome = Merge(folder, std::move(*cloud));
    if (outcome.reachedCloud && Exec("COMMIT")) return outcome;
    Exec("ROLLBACK");
    return {};
}

// Runs inside the caller's transaction; answers reachedCloud false to have it rolled back.
DesktopCloudKeyValueStore::Outcome DesktopCloudKeyValueStore::Merge(CloudAccountFolder& folder, CloudAccountFolder::Snapshot cloud) {
    const std::string knownAccount = Meta("account");
    const bool initial = knownAccount.empty();
    const bool otherAccount = !initial && knownAccount != folder.AccountId();
    // The account's revision when this device last saw it. The account holding an earlier one
    // lost values (its file was damaged and set aside, or removed), and this device sends back
    // every value the account no longer has, not only its unsent writes.
    int64_t seenRevision = 0;
    if (const std::string seen = Meta("revision"); !initial && !otherAccount)
        std::from_chars(seen.data(), seen.data() + seen.size(), seenRevision);
    const bool refill = cloud.revision < seenRevision;
    auto device = ReadAll(db);
    bool took = false;
    bool failed = false;

    if (otherAccount) {
        // The device copy belongs to the account we left: the new account's values replace it
        // whole, and its own unsent writes stay with it.
        failed = !Exec("DELETE FROM kv");
        device.clear();
    }
    for (const auto& [key, entry] : cloud.values) {
        const auto it = device.find(key);
        // Same value: nothing to take; a write of ours is still sent, which costs nothing.
        if (it != device.end() && it->second.value == entry.value) continue;
        // A write of ours that is later than the cloud's stays and is sent below.
        if (it != device.end() && it->second.dirty && it->second.stamp > entry.stamp) continue;
        const Row row{entry.value, entry.stamp, false};
        failed = failed || !Put(key, row);
        device.insert_or_assign(key, row);
        took = true;
    }

    bool overQuota = false;
    std::vector<std::string> sent;
    CloudAccountFolder::Snapshot next = cloud;
    for (const auto& [key, row] : device) {
        if (!row.dirty && !(refill && !cloud.values.contains(key))) continue;
        next.values.insert_or_assign(key, CloudAccountFolder::Entry{row.value, row.stamp});
        sent.push_back(key);
    }
    // Until a refill is written the device keeps the revision it saw, so the next
    // synchronisation tries again.
    int64_t nowSeen = refill ? seenRevision : cloud.revision;
    if (!sent.empty()) {
        overQuota = CloudAccountFolder::QuotaSize(next) > quotaBytes || next.values.size() > kMaxKeys;
        if (overQuota) {
            Log::Warning("Cloud quota exceeded: {} keys wait on the device", sent.size());
        } else {
            // Past what any device saw, so none of them takes the refilled account for a lossy one.
            next.revision = std::max(next.revision, seenRevision) + 1;
            nowSeen = next.revision;
            failed = failed || !folder.Write(next);
            for (const auto& key : sent) {
                Statement s(db, "UPDATE kv SET dirty = 0 WHERE key = ?1");
                failed = failed || !s.Text(1, key).Done();
            }
        }
    }
    failed = failed || !SetMeta("account", folder.AccountId()) || !SetMeta("revision", std::to_string(nowSeen));
    if (failed) return {};

    Outcome outcome{true, {}};
    if (otherAccount) outcome.changes.push_back(CloudChangeReason::AccountChange);
    else if (took) outcome.changes.push_back(initial ? CloudChangeReason::InitialSyncChange : CloudChangeReason::ServerChange);
    if (overQuota) outcome.changes.push_back(CloudChangeReason::QuotaViolationChange);
    return outcome;
}

}  // namespace Zelmora::Engine
