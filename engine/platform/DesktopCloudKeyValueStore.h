// The cloud key-value store on a desktop: the device copy is an SQLite file in the player's
// folder, the cloud account a folder named by the settings (CloudAccountFolder). The application
// creates one at start-up and polls it each frame; the data manager reads and writes through it.
//
// Every write is one SQLite transaction in write-ahead mode with full flushing, so a crash or a
// killed process never leaves a device copy that fails to open, and a write that answered true
// survives. Writes are marked for sending; a synchronisation takes in what the cloud folder holds
// (a device that never synchronised with this account gets an initial sync, another account's
// folder an account change that replaces the device copy, a key another device wrote later a
// server change), then sends the device's own writes unless they would exceed the quota. An
// account found at an earlier revision than the device last saw has lost values (a damaged file set
// aside), so the device also sends back every value the account no longer holds.
//
// Only a copy SQLite itself finds damaged is set aside (renamed beside it with ".damaged-" and
// the time) and a new one started. A copy that cannot be opened for writing for lack of space or
// rights is left as it is and read without writing, so the player keeps the profile and nothing
// is lost; WriteProblem() says why, and every write fails. A new, empty device copy takes back
// the newest copy kept aside that still reads whole, so a copy set aside by mistake (earlier
// versions did so on a full disk) comes back instead of the player starting anew.
#pragma once

#include "engine/platform/CloudAccountFolder.h"
#include "engine/platform/CloudKeyValueStore.h"

#include <filesystem>
#include <vector>

struct sqlite3;

namespace Zelmora::Engine {

class DesktopCloudKeyValueStore : public CloudKeyValueStore {
public:
    // What a cloud account holds at most: a megabyte of keys and values and 1024 keys.
    static constexpr size_t kDefaultQuotaBytes = 1024 * 1024;
    static constexpr size_t kMaxKeys = 1024;
    static constexpr const char* kDeviceFile = "cloud-store.db";

    // `deviceFolder` holds the device copy; `cloudFolder` is the account (empty: none, so every
    // synchronisation fails as without a connection).
    DesktopCloudKeyValueStore(const std::filesystem::path& deviceFolder, std::filesystem::path cloudFolder,
                              size_t quotaBytes = kDefaultQuotaBytes);
    ~DesktopCloudKeyValueStore() override;
    DesktopCloudKeyValueStore(const DesktopCloudKeyValueStore&) = delete;
    DesktopCloudKeyValueStore& operator=(const DesktopCloudKeyValueStore&) = delete;

    // False when the device copy could not be opened even afresh; every call then fails softly.
    bool IsOpen() const { return db != nullptr; }
    StoreWriteProblem WriteProblem() const override { return problem; }

    std::optional<std::string> GetString(std::string_view key) override;
    std::optional<int64_t> GetLong(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetLong(std::string_view key, int64_t value) override;
    void Synchronize() override;
    void Poll() override;

    // Signing in to another account: the next synchronisation follows the new folder.
    void SetCloudFolder(std::filesystem::path folder) { cloudFolder = std::move(folder); }

private:
    struct Row {
        CloudValue value;
        int64_t stamp = 0;
        bool dirty = false;
    };
    struct Outcome {
        bool reachedCloud = false;
        std::vector<CloudChangeReason> changes;
    };

    // How an opening went: damaged (SQLite's own verdict) is the only outcome that sets a copy aside.
    enum class Opening { Open, Damaged, NotWritable };
    Opening OpenDevice(const std::filesystem::path& file);
    // Opens the copy for reading only, as a full disk or a read-only folder still allows.
    bool OpenForReading(const std::filesystem::path& file);
    // Into a device copy that holds nothing: the newest copy kept aside that reads whole.
    void TakeBackSetAside(const std::filesystem::path& file);
    // The problem behind the connection's last error: space, rights, or anything else.
    StoreWriteProblem ProblemOfLastError() const;
    bool Write(std::string_view key, const CloudValue& value);
    std::optional<CloudValue> Read(std::string_view key);
    static std::map<std::string, Row> ReadAll(sqlite3* connection);
    bool Put(const std::string& key, const Row& row);
    std::string Meta(const char* name);
    bool SetMeta(const char* name, const std::string& value);
    bool Exec(const char* sql);
    int64_t NextStamp();
    Outcome RunSynchronization();
    Outcome Merge(CloudAccountFolder& folder, CloudAccountFolder::Snapshot cloud);

    sqlite3* db = nullptr;
    std::filesystem::path cloudFolder;
    size_t quotaBytes;
    int64_t lastStamp = 0;
    bool syncRequested = false;
    StoreWriteProblem problem = StoreWriteProblem::None;
};

}  // namespace Zelmora::Engine
