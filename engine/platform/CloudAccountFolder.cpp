#include "engine/platform/CloudAccountFolder.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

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
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("revision") || !j["revision"].is_number_integer() || !j.contains("values") ||
        !j["values"].is_object())
        return std::nullopt;
    CloudAccountFolder::Snapshot snapshot;
    snapshot.revision = j["revision"].get<int64_t>();
    for (const auto& [key, e] : j["values"].items()) {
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
    lockFd = ::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX) != 0) {
        Log::Warning("Cloud folder {} cannot be locked", folder.string());
        return false;
    }
    const fs::path accountFile = folder / kAccountFile;
    if (auto id = ReadWholeFile(accountFile); id && !id->empty()) {
        accountId = *id;
        return true;
    }
    accountId = NewAccountId();
    return WriteAtomically(accountFile, accountId);
}

std::optional<CloudAccountFolder::Snapshot> CloudAccountFolder::Read() {
    const fs::path file = folder / kValuesFile;
    std::error_code ec;
    if (!fs::exists(file, ec)) return ec ? std::nullopt : std::optional<Snapshot>(Snapshot{});
    const auto text = ReadWholeFile(file);
    if (!text) {
        Log::Warning("Cloud values {} cannot be read", file.string());
        return std::nullopt;
    }
    if (auto snapshot = ParseSnapshot(*text)) return snapshot;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = file;
    aside += fmt::format(".damaged-{}", seconds);
    fs::rename(file, aside, ec);
    Log::Error("Cloud values {} are damaged; kept as {} and the account starts empty", file.string(), aside.string());
    return Snapshot{};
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

size_t CloudAccountFolder::QuotaSize(const Snapshot& snapshot) {
    size_t size = 0;
    for (const auto& [key, entry] : snapshot.values) {
        const auto* text = std::get_if<std::string>(&entry.value);
        size += key.size() + (text ? text->size() : sizeof(int64_t));
    }
    return size;
}

bool CloudAccountFolder::WriteAtomically(const fs::path& file, const std::string& contents) {
    fs::path temp = file;
    temp += fmt::format(".tmp-{}", ::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < contents.size();) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    if (fd >= 0) ok = FlushAndClose(fd) && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        Log::Error("Cannot write {}: {}", file.string(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder's entry list, which needs its own flush.
    if (const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) FlushAndClose(dirFd);
    return true;
}

}  // namespace Zelmora::Engine
