/*
 * Each request of the interface is turned into a plain query or store method that runs one frame
 * later through AnswerNextFrame, so the database work happens then and not in the call itself.
 * Those methods first ask Refusal, which is empty only with the services available, a player
 * signed in and the database open; Authenticate must therefore have been answered before a load or
 * report can succeed. Their SQL goes through Run on the single connection the constructor opened.
 * Scores and progress share the stamp counter, which settles the order of equal scores.
 */
#include "engine/platform/GameServicesDesktop.h"

#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <variant>

namespace Zelmora::Engine {

namespace {

// The primary keys allow one row for each board and player, and one for each achievement and
// player; the upserts and the INSERT OR IGNORE below depend on that. The tables are created only
// where absent, so a column changed here does not reach a file that already has them.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS leaderboard_scores (board TEXT NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL,"
    " value INTEGER NOT NULL, tag TEXT NOT NULL, stamp INTEGER NOT NULL, PRIMARY KEY (board, player));"
    "CREATE TABLE IF NOT EXISTS achievement_progress (achievement TEXT NOT NULL, player TEXT NOT NULL,"
    " percent REAL NOT NULL, stamp INTEGER NOT NULL, PRIMARY KEY (achievement, player));";

// Best first; of two equal scores the one reached earlier ranks higher.
constexpr const char* kRanked =
    "SELECT player, name, value, tag, ROW_NUMBER() OVER (ORDER BY value DESC, stamp ASC, player ASC) AS rank,"
    " COUNT(*) OVER () AS total FROM leaderboard_scores WHERE board = ?1";

using Binding = std::variant<std::string_view, int64_t, double>;

// Runs one statement with its values bound in order, handing each result row to onRow. One
// statement outside an explicit transaction is one transaction, so a write that answers true is
// on the disk.
bool Run(sqlite3* db, const std::string& sql, std::initializer_list<Binding> bindings,
         const std::function<void(sqlite3_stmt*)>& onRow = {}) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return false;
    // Owns the statement from here on, so it is finalised even when onRow throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    int index = 0;
    for (const Binding& b : bindings) {
        // SQLite counts parameters from 1, so the first binding is ?1. A number used twice in the
        // SQL, such as ?4 in StoreScore, still takes one binding.
        ++index;
        if (const auto* text = std::get_if<std::string_view>(&b))
            sqlite3_bind_text(raw, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else if (const auto* number = std::get_if<int64_t>(&b)) sqlite3_bind_int64(raw, index, *number);
        else sqlite3_bind_double(raw, index, std::get<double>(b));
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        if (onRow) onRow(raw);
    // Anything but SQLITE_DONE is a failure, even after rows have been handed to onRow; a caller
    // that collects rows must be ready to drop them.
    return rc == SQLITE_DONE;
}

// A NULL column reads as an empty string. The byte count is asked for after the text, because
// sqlite3_column_text may convert the value and the count must be that of the converted form.
std::string TextAt(sqlite3_stmt* s, int column) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

// Answers a request one frame later, as a service across the network would; a request still
// waiting when the services close answers `closed`.
template <typename T>
Task<T> AnswerNextFrame(std::weak_ptr<const bool> alive, std::function<T()> answer, T closed) {
    co_await NextFrame();
    // The answers capture the services object by plain pointer, so the token has to be checked
    // after the wait and before the call; without it a request outliving the object would run on
    // freed memory.
    if (alive.expired()) co_return closed;
    co_return answer();
}

constexpr const char* kClosed = "The game services have closed";

}  // namespace

GameServicesDesktop::GameServicesDesktop(const std::filesystem::path& folder) : GameServicesDesktop(folder, Options{}) {}

GameServicesDesktop::GameServicesDesktop(const std::filesystem::path& folder, Options options) : settings(std::move(options)) {
    // With an error code the call does not throw; a folder that could not be made shows up as a
    // failed open just below.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kDatabaseFile;
    // A failed sqlite3_open usually still yields a handle, which carries the error text and has to
    // be closed. It is null only when memory ran out, and closing null does nothing.
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("Game services cannot open {}: {}", file.string(), db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        db = nullptr;
        return;
    }
    // Another process using the same file may hold its lock; a statement then waits up to two
    // seconds before it fails as busy.
    sqlite3_busy_timeout(db, 2000);
    StoreOthers();
    // Continues from the newest stored score, so stamps keep rising when the system clock has been
    // set back: with 5000 stored and a clock at 4000, the next stamp is 5001. On an empty table
    // MAX gives one NULL row, which reads as 0.
    Run(db, "SELECT MAX(stamp) FROM leaderboard_scores", {}, [this](sqlite3_stmt* s) { lastStamp = sqlite3_column_int64(s, 0); });
}

void GameServicesDesktop::StoreOthers() {
    if (settings.others.empty()) return;
    // One transaction for the lot: a few dozen rows, flushed once. Stamp 0: they were there
    // before anyone who reports here, so a tie goes to them.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const LeaderboardScore& score : settings.others) {
        if (score.leaderboardId.empty() || score.player.id.empty()) continue;
        // OR IGNORE skips a row whose board and player already exist, so if the list names the
        // same pair twice the first entry counts.
        Run(db,
            "INSERT OR IGNORE INTO leaderboard_scores (board, player, name, value, tag, stamp) VALUES (?1, ?2, ?3, ?4, ?5, 0)",
            {score.leaderboardId, score.player.id, score.player.displayName, score.value, score.tag});
    }
    // A transaction left open after a failed commit would take in the later reports, which would
    // then not be on the disk when they answer success; hence the rollback.
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning("Game services could not keep the other players' scores: {}", sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

GameServicesDesktop::~GameServicesDesktop() {
    // Run finalises its statement before it returns, so none is left that would make sqlite3_close
    // refuse.
    if (db) sqlite3_close(db);
}

std::string GameServicesDesktop::SystemUserName() {
    char login[LOGIN_NAME_MAX + 1] = {};
    // getlogin_r can fail for a process without a terminal, which is why the user id is looked up
    // next.
    if (getlogin_r(login, sizeof login) == 0 && login[0] != '\0') return login;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name && entry->pw_name[0] != '\0') return entry->pw_name;
    if (const char* user = std::getenv("USER"); user && user[0] != '\0') return user;
    return "Player";
}

// The outcome reaches the caller only through AuthenticationStatusChanged, raised a frame later,
// or not at all if the services close first. The bool is there because AnswerNextFrame needs a
// value to return; nobody reads it.
void GameServicesDesktop::Authenticate() {
    AnswerNextFrame<bool>(
        life,
        [this] {
            AuthenticationResult result;
            if (!settings.available) result.error = "The game services are not available";
            else if (!settings.signInError.empty()) result.error = settings.signInError;
            else {
                const std::string name = settings.userName.empty() ? SystemUserName() : settings.userName;
                // The name is both id and display name, so signing in under another name means
                // another player with rows of their own. The player is set before the event is
                // raised, so a handler can already use LocalPlayer.
                player = GameServicesPlayer{name, name};
                result.status = AuthenticationStatus::Authenticated;
                result.player = *player;
            }
            AuthenticationStatusChanged.Invoke(result);
            return true;
        },
        false)
        .Forget();
}

// The query and store methods dereference player and use db without further checks once this is
// empty, so a new one has to call it first.
std::string GameServicesDesktop::Refusal() const {
    if (!settings.available) return "The game services are not available";
    if (!player) return "The player is not signed in";
    if (!db) return "The game services database is not open";
    return {};
}

// Strictly rising, also within one millisecond: two calls at 1000 give 1000 and 1001, so the
// earlier of two equal scores stays ahead. The result is at least 1 and so comes after the stamp 0
// of StoreOthers.
int64_t GameServicesDesktop::NextStamp() {
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    lastStamp = std::max(now, lastStamp + 1);
    return lastStamp;
}

LeaderboardPage GameServicesDesktop::QueryPage(const Leaderboard& leaderboard, bool aroundPlayer) {
    LeaderboardPage page;
    if (page.error = Refusal(); !page.error.empty()) return page;
    const int64_t size = std::max(1, leaderboard.pageSize);
    int64_t first = 1;
    // On a board of 100 with pages of 10, rank 50 starts the page at 45, rank 3 at 1 and rank 98
    // at 91 instead of 93, which keeps the page full. On a board shorter than a page the upper
    // limit is held at 1, so the clamp range stays valid.
    if (aroundPlayer) {
        int64_t rank = 0;
        int64_t total = 0;
        // The player is filtered outside the ranked query. Inside it, the WHERE would apply before
        // the window functions, and the rank and total would both come out as 1.
        Run(db, std::string("SELECT rank, total FROM (") + kRanked + ") WHERE player = ?2", {leaderboard.id, player->id},
            [&](sqlite3_stmt* s) {
                rank = sqlite3_column_int64(s, 0);
                total = sqlite3_column_int64(s, 1);
            });
        // Ranks start at 1, so 0 means no row came back; the page is then empty, without an error.
        if (rank == 0) return page;
        // The player in the middle of the page, unless the page would run past either end.
        first = std::clamp(rank - size / 2, int64_t{1}, std::max(int64_t{1}, total - size + 1));
    }
    const bool ok = Run(db, std::string("SELECT player, name, value, tag, rank FROM (") + kRanked + ") WHERE rank BETWEEN ?2 AND ?3 ORDER BY rank",
                        {leaderboard.id, first, first + size - 1}, [&](sqlite3_stmt* s) {
                            page.scores.push_back({leaderboard.id, {TextAt(s, 0), TextAt(s, 1)}, sqlite3_column_int64(s, 2), TextAt(s, 3),
                                                   static_cast<int>(sqlite3_column_int64(s, 4))});
                        });
    // Replaces the whole page, so rows read before the failure are not passed off as a full
    // answer.
    if (!ok) page = {{}, sqlite3_errmsg(db)};
    return page;
}

GameServicesReport GameServicesDesktop::StoreScore(const std::string& leaderboardId, int64_t score, const std::string& tag) {
    if (std::string refusal = Refusal(); !refusal.empty()) return {refusal};
    if (leaderboardId.empty()) return {"A leaderboard needs an id"};
    // The row changes only for a higher score. With 500 stored, a report of 501 replaces value,
    // name, tag and stamp; 500 or 400 changes nothing yet still answers success. Leaving an equal
    // score alone keeps its earlier stamp and with it its place.
    const bool ok = Run(db,
                        "INSERT INTO leaderboard_scores (board, player, name, value, tag, stamp) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                        " ON CONFLICT(board, player) DO UPDATE SET name = ?3, value = ?4, tag = ?5, stamp = ?6 WHERE ?4 > value",
                        {leaderboardId, player->id, player->displayName, score, tag, NextStamp()});
    return ok ? GameServicesReport{} : GameServicesReport{sqlite3_errmsg(db)};
}

GameServicesReport GameServicesDesktop::StoreProgress(const std::string& achievementId, double percent) {
    if (std::string refusal = Refusal(); !refusal.empty()) return {refusal};
    if (achievementId.empty()) return {"An achievement needs an id"};
    // Must come before the clamp, which would let NaN through and turn infinity into a finished
    // 100.
    if (!std::isfinite(percent)) return {"Progress must be a number of percent"};
    // Progress never goes down: after 60, a report of 40 succeeds without effect. A report of 120
    // is kept as 100 and one of -5 as 0.
    const bool ok = Run(db,
                        "INSERT INTO achievement_progress (achievement, player, percent, stamp) VALUES (?1, ?2, ?3, ?4)"
                        " ON CONFLICT(achievement, player) DO UPDATE SET percent = ?3, stamp = ?4 WHERE ?3 > percent",
                        {achievementId, player->id, std::clamp(percent, 0.0, 100.0), NextStamp()});
    return ok ? GameServicesReport{} : GameServicesReport{sqlite3_errmsg(db)};
}

// The list has no place for an error, so a refusal looks the same as a player without progress.
std::vector<AchievementProgress> GameServicesDesktop::QueryAchievements() {
    std::vector<AchievementProgress> list;
    if (!Refusal().empty()) return list;
    Run(db, "SELECT achievement, percent FROM achievement_progress WHERE player = ?1 ORDER BY achievement", {player->id},
        [&](sqlite3_stmt* s) {
            const double percent = sqlite3_column_double(s, 1);
            // Comparing with exactly 100 works because StoreProgress clamps to that value, which a
            // REAL column holds exactly.
            list.push_back({TextAt(s, 0), percent, percent >= 100.0});
        });
    return list;
}

Task<LeaderboardPage> GameServicesDesktop::LoadTopScores(Leaderboard leaderboard) {
    // The lambda holds its own copy of the leaderboard, since it runs after this call has
    // returned.
    return AnswerNextFrame<LeaderboardPage>(life, [this, leaderboard] { return QueryPage(leaderboard, false); }, {{}, kClosed});
}

Task<LeaderboardPage> GameServicesDesktop::LoadPlayerCenteredScores(Leaderboard leaderboard) {
    return AnswerNextFrame<LeaderboardPage>(life, [this, leaderboard] { return QueryPage(leaderboard, true); }, {{}, kClosed});
}

Task<GameServicesReport> GameServicesDesktop::ReportScore(std::string leaderboardId, int64_t score, std::string tag) {
    return AnswerNextFrame<GameServicesReport>(life, [=, this] { return StoreScore(leaderboardId, score, tag); }, {kClosed});
}

Task<GameServicesReport> GameServicesDesktop::ReportProgress(std::string achievementId, double percent) {
    return AnswerNextFrame<GameServicesReport>(life, [=, this] { return StoreProgress(achievementId, percent); }, {kClosed});
}

Task<std::vector<AchievementProgress>> GameServicesDesktop::LoadAchievements() {
    return AnswerNextFrame<std::vector<AchievementProgress>>(life, [this] { return QueryAchievements(); }, {});
}

}  // namespace Zelmora::Engine
