/*
 * Keeps the notification schedule twice: in an SQLite table that survives restarts and in the map
 * `pending`, which answers questions and is searched for due entries. The constructor fills the
 * map from the table; Schedule and Remove change the table first and the map only when that
 * worked. Schedule refuses unless the status is Authorized, which RequestAuthorization sets from
 * the options. Nothing fires by itself: Poll has to be called regularly to deliver what is due.
 */
#include "engine/platform/LocalNotificationsDesktop.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

#include <sqlite3.h>

#include <cmath>
#include <memory>

namespace Zelmora::Engine {

namespace {

using Clock = std::chrono::system_clock;
using StatementPtr = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Answers an empty pointer when the SQL cannot be prepared, which callers must test before
// binding; the deleter is not called for null.
StatementPtr Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) raw = nullptr;
    return StatementPtr(raw, sqlite3_finalize);
}

void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Result columns count from 0, whereas the parameters in BindText count from 1.
std::string Column(sqlite3_stmt* s, int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// Cuts off fractions of a millisecond, so a fire time read back after a restart can be slightly
// earlier than the one held in memory before.
int64_t ToMilliseconds(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

LocalNotificationsDesktop::LocalNotificationsDesktop(const std::filesystem::path& folder)
    : LocalNotificationsDesktop(folder, Options{}) {}

LocalNotificationsDesktop::LocalNotificationsDesktop(const std::filesystem::path& folder, Options options)
    : settings(std::move(options)) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kDatabaseFile;
    const char* schema =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS notification_schedule (id TEXT PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL,"
        " large_icon TEXT NOT NULL, interval_seconds REAL NOT NULL, fire_ms INTEGER NOT NULL);";
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("Notifications cannot open {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        // The object stays usable without a database: nothing is pending, and Schedule answers
        // with an error.
        db = nullptr;
        return;
    }
    sqlite3_busy_timeout(db, 2000);
    Load();
}

LocalNotificationsDesktop::~LocalNotificationsDesktop() {
    if (db) sqlite3_close(db);
}

// Fire times are set and compared through this one clock, so a replacement in the options governs
// both.
Clock::time_point LocalNotificationsDesktop::Now() const { return settings.now ? settings.now() : Clock::now(); }

// Entries whose time passed while the game was not running are loaded too, and the first Poll
// delivers them.
void LocalNotificationsDesktop::Load() {
    const StatementPtr s = Prepare(db, "SELECT id, title, body, large_icon, interval_seconds, fire_ms FROM notification_schedule");
    if (!s) return;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        PendingNotification p{{Column(s.get(), 0), Column(s.get(), 1), Column(s.get(), 2), Column(s.get(), 3), sqlite3_column_double(s.get(), 4)},
                              Clock::time_point(std::chrono::milliseconds(sqlite3_column_int64(s.get(), 5)))};
        // The key is copied before the value is moved, because a pair builds its first member
        // first.
        pending.emplace(p.notification.id, std::move(p));
    }
}

Task<NotificationAuthorizationStatus> LocalNotificationsDesktop::RequestAuthorization(int options, bool explainFirst) {
    // The decision is a setting on a desktop; it still answers a frame later, as a system does.
    const NotificationAuthorizationStatus answer =
        settings.grantPermission ? NotificationAuthorizationStatus::Authorized : NotificationAuthorizationStatus::Denied;
    // Set ahead of the wait, so AuthorizationStatus already gives the decision during the frame
    // the answer takes.
    status = answer;
    co_await NextFrame();
    co_return answer;
}

Task<NotificationRequestResult> LocalNotificationsDesktop::Schedule(LocalNotification notification) {
    if (status != NotificationAuthorizationStatus::Authorized) co_return NotificationRequestResult{"Notifications are not authorised"};
    if (notification.id.empty()) co_return NotificationRequestResult{"A notification needs an id"};
    // NaN needs the separate test, since comparing it with zero is false either way, and neither
    // it nor infinity can be converted to a clock duration.
    if (!std::isfinite(notification.intervalSeconds) || notification.intervalSeconds <= 0.0)
        co_return NotificationRequestResult{"A notification needs a time interval above zero"};
    if (!db) co_return NotificationRequestResult{"The notification schedule is not open"};
    const auto fire = Now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(notification.intervalSeconds));
    const StatementPtr s = Prepare(db,
                                   "INSERT INTO notification_schedule (id, title, body, large_icon, interval_seconds, fire_ms)"
                                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(id) DO UPDATE SET title = ?2, body = ?3,"
                                   " large_icon = ?4, interval_seconds = ?5, fire_ms = ?6");
    if (!s) co_return NotificationRequestResult{sqlite3_errmsg(db)};
    BindText(s.get(), 1, notification.id);
    BindText(s.get(), 2, notification.title);
    BindText(s.get(), 3, notification.body);
    BindText(s.get(), 4, notification.largeIcon);
    sqlite3_bind_double(s.get(), 5, notification.intervalSeconds);
    sqlite3_bind_int64(s.get(), 6, ToMilliseconds(fire));
    // A failed write leaves the map alone, so an older notification with this id stays pending in
    // both places.
    if (sqlite3_step(s.get()) != SQLITE_DONE) co_return NotificationRequestResult{sqlite3_errmsg(db)};
    // The id is copied first because the notification is moved into the new entry before
    // insert_or_assign runs, which would leave its own id unusable as the key.
    const std::string id = notification.id;
    pending.insert_or_assign(id, PendingNotification{std::move(notification), fire});
    co_return NotificationRequestResult{};
}

// Takes the row out, then the map entry; if the delete fails the entry stays, so both still agree.
// An id without a row counts as removed.
bool LocalNotificationsDesktop::Remove(const std::string& id) {
    if (!db) return false;
    const StatementPtr s = Prepare(db, "DELETE FROM notification_schedule WHERE id = ?1");
    if (!s) return false;
    BindText(s.get(), 1, id);
    if (sqlite3_step(s.get()) != SQLITE_DONE) {
        Log::Error("Cannot remove notification {} from the schedule: {}", id, sqlite3_errmsg(db));
        return false;
    }
    pending.erase(id);
    return true;
}

void LocalNotificationsDesktop::Cancel(std::string_view id) {
    if (pending.contains(id)) Remove(std::string(id));
}

std::vector<PendingNotification> LocalNotificationsDesktop::Pending() const {
    std::vector<PendingNotification> list;
    for (const auto& [id, p] : pending) list.push_back(p);
    return list;
}

void LocalNotificationsDesktop::Poll() {
    if (pending.empty()) return;
    const auto now = Now();
    // Due entries are copied out first: erasing while walking the map would invalidate the
    // iterator, and a handler of Delivered may itself schedule or cancel.
    std::vector<LocalNotification> due;
    for (const auto& [id, p] : pending)
        if (p.fireTime <= now) due.push_back(p.notification);
    for (const LocalNotification& n : due) {
        // Delivered once: it leaves the schedule first, so a failed removal cannot repeat it
        // every frame.
        pending.erase(n.id);
        // Here for the table row; the map entry is already gone and erasing it again does nothing.
        // Both are cleared before the event, so a handler can schedule the same id anew without
        // losing it.
        Remove(n.id);
        Log::Info("Notification {}: {} - {}", n.id, n.title, n.body);
        Delivered.Invoke(n);
    }
}

}  // namespace Zelmora::Engine
