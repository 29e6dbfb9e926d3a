/*
 * Keeps an account as two files in a folder: an id, and a JSON document of stamped values. Open
 * comes first: it waits for an exclusive lock that the destructor releases, clears stale
 * temporaries, and loads or creates the id. Read and Write then exchange whole snapshots. Both
 * files are replaced through WriteAtomically, so a reader finds either the old contents or the new
 * ones.
 */
#include "engine/platform/CloudAccountFolder.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace Zelmora::Engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// An empty file yields an empty string, not nullopt: copying zero characters marks the output
// stream as failed, and only the input stream is tested.
std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

std::string NewAccountId() {
    std::random_device device;
    std::mt19937_64 random((uint64_t{device()} << 32) ^ device());
    return fmt::format("{:016x}{:016x}", random(), random());
}

bool FlushAndClose(int fd) {
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

std::optional<CloudAccountFolder::Snapshot> ParseSnapshot(const std::string& text) {
    // With exceptions off, broken text parses to a discarded value, which fails is_object. Each
    // contains must come before its [], because looking up an absent key in a const object is
    // undefined.
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("revision") || !j["revision"].is_number_integer() || !j.contains("values") ||
        !j["values"].is_object())
        return std::nullopt;
    CloudAccountFolder::Snapshot snapshot;
    snapshot.revision = j["revision"].get<int64_t>();
    for (const auto& [key, e] : j["values"].items()) {
        // One malformed entry rejects the whole document, so Read sets the file aside rather than
        // dropping a single value silently. A stamp of 5.0 counts as malformed, since it is not an
        // integer.
        if (!e.is_object() || !e.contains("stamp") || !e["stamp"].is_number_integer()) return std::nullopt;
        CloudAccountFolder::Entry entry;
        entry.stamp = e["stamp"].get<int64_t>();
        if (e.contains("text") && e["text"].is_string()) entry.value = e["text"].get<std::string>();
        else if (e.contains("number") && e["number"].is_number_integer()) entry.value = e["number"].get<int64_t>();
        else return std::nullopt;
        snapshot.values.emplace(key, std::move(entry));
    }
    return snapshot;
}

}  // namespace

CloudAccountFolder::CloudAccountFolder(fs::path folder) : folder(std::move(folder)) {}

CloudAccountFolder::~CloudAccountFolder() {
    if (lockFd >= 0) ::close(lockFd);  // closing releases the lock
}

bool CloudAccountFolder::Open() {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        Log::Warning("Cloud folder {} cannot be used: {}", folder.string(), ec ? ec.message() : "not a folder");
        return false;
    }
    // The lock has its own file because a rename replaces a data file, and a flock would stay with
    // the replaced one. O_CLOEXEC keeps a launched program from inheriting the descriptor and
    // holding the lock after this object is gone.
    lockFd = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX) != 0) {
        Log::Warning("Cloud folder {} cannot be locked", folder.string());
        return false;
    }
    RemoveLeftoverTemporaries();
    const fs::path accountFile = folder / kAccountFile;
    if (fs::exists(accountFile, ec)) {
        const auto id = ReadWholeFile(accountFile);
        if (!id) {
            // A fresh identity here would make every device take this for another account and
            // drop its unsent writes; better to be offline until the file reads again.
            Log::Warning("Cloud account {} cannot be read", accountFile.string());
            return false;
        }
        if (!id->empty()) {
            accountId = *id;
            return true;
        }
    } else if (ec) {
        Log::Warning("Cloud account {} cannot be read: {}", accountFile.string(), ec.message());
        return false;
    }
    accountId = NewAccountId();
    // Open succeeds only once the new id is on disk; otherwise the next start would make a
    // different one.
    return WriteAtomically(accountFile, accountId);
}

void CloudAccountFolder::RemoveLeftoverTemporaries() {
    // Every write happens under the lock we now hold, so a temporary file still here belongs to a
    // writer that died before its rename; nothing will ever finish it.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const char* file : {kValuesFile, kAccountFile}) {
            // mkostemp replaces the six X's with unpredictable characters, so only the part before
            // them can be matched. This prefix must stay in step with the name built in
            // WriteAtomically.
            if (name.starts_with(fmt::format("{}{}", file, kTemporaryMark))) {
                std::error_code removeError;
                fs::remove(it->path(), removeError);
            }
        }
    }
}

std::optional<CloudAccountFolder::Snapshot> CloudAccountFolder::Read() {
    const fs::path file = folder / kValuesFile;
    std::error_code ec;
    // A missing file is an account without values yet and gives an empty snapshot. nullopt is kept
    // for failure, so the caller can tell the two apart.
    if (!fs::exists(file, ec)) return ec ? std::nullopt : std::optional<Snapshot>(Snapshot{});
    const auto text = ReadWholeFile(file);
    if (!text) {
        Log::Warning("Cloud values {} cannot be read", file.string());
        return std::nullopt;
    }
    if (auto snapshot = ParseSnapshot(*text)) return snapshot;
    const fs::path aside = FreeAsideName(file);
    fs::rename(file, aside, ec);
    if (ec) {
        // Writing over it would lose the only copy; stay offline until it can be moved.
        Log::Error("Cloud values {} are damaged and cannot be set aside: {}", file.string(), ec.message());
        return std::nullopt;
    }
    Log::Error("Cloud values {} are damaged; kept as {} and the account starts empty", file.string(), aside.string());
    return Snapshot{};
}

// With the clock at 1000 seconds it tries .damaged-1000, then .damaged-1000-2, then
// .damaged-1000-3, until the name is free with every companion suffix added. symlink_status does
// not follow links, so a dangling link also counts as taken.
fs::path CloudAccountFolder::FreeAsideName(const fs::path& file, std::initializer_list<const char*> companions) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (int copy = 1;; ++copy) {
        fs::path aside = file;
        aside += copy == 1 ? fmt::format(".damaged-{}", seconds) : fmt::format(".damaged-{}-{}", seconds, copy);
        const bool taken = std::any_of(companions.begin(), companions.end(), [&](const char* suffix) {
            fs::path name = aside;
            name += suffix;
            std::error_code ec;
            // A name we cannot even check is treated as taken.
            return fs::symlink_status(name, ec).type() != fs::file_type::not_found;
        });
        if (!taken) return aside;
    }
}

bool CloudAccountFolder::Write(const Snapshot& snapshot) {
    Json values = Json::object();
    for (const auto& [key, entry] : snapshot.values) {
        Json e = {{"stamp", entry.stamp}};
        if (const auto* text = std::get_if<std::string>(&entry.value)) e["text"] = *text;
        else e["number"] = std::get<int64_t>(entry.value);
        values[key] = std::move(e);
    }
    std::string text;
    try {
        text = Json{{"revision", snapshot.revision}, {"values", std::move(values)}}.dump();
    } catch (const Json::exception& e) {
        // Only a text that is not UTF-8 gets here; sending it altered would change the value.
        Log::Error("Cloud values cannot be written: {}", e.what());
        return false;
    }
    return WriteAtomically(folder / kValuesFile, text);
}

// Counts key bytes plus text bytes, or 8 for a number; stamps, the revision and JSON syntax are
// left out. A key "coins" holding a number is 5 + 8 = 13, "name" holding "Ana" is 4 + 3 = 7,
// together 20.
size_t CloudAccountFolder::QuotaSize(const Snapshot& snapshot) {
    size_t size = 0;
    for (const auto& [key, entry] : snapshot.values) {
        const auto* text = std::get_if<std::string>(&entry.value);
        size += key.size() + (text ? text->size() : sizeof(int64_t));
    }
    return size;
}

bool CloudAccountFolder::WriteAtomically(const fs::path& file, const std::string& contents) {
    // A name no other writer can share, created afresh: a pid alone repeats across the devices
    // that meet in one shared folder.
    std::string temp = fmt::format("{}{}XXXXXX", file.string(), kTemporaryMark);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < contents.size();) {
        // A write may take only part of the data: if 6 of 10 bytes are accepted, done becomes 6
        // and the next pass offers the last 4. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    // FlushAndClose stands left of && so the descriptor is closed after a failed write too. The
    // flush must precede the rename, or a crash could leave the final name on incomplete contents.
    if (fd >= 0) ok = FlushAndClose(fd) && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
        if (fd >= 0) ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder's entry list, which needs its own flush.
    if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) FlushAndClose(dirFd);
    return true;
}

}  // namespace Zelmora::Engine
