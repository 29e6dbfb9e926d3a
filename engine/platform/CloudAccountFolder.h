// The player's cloud account as the desktop sees it: a folder of its own (a synced folder or a
// network share serves as a real cloud) holding the account's identity and one file with every
// key and value. The desktop cloud store opens it for the length of one synchronisation.
//
// Two devices may synchronise with the same folder at the same moment, so an open folder holds an
// exclusive lock; the values file is replaced atomically (temporary file, flush, rename), so a
// crash in the middle of a write leaves the previous file whole.
#pragma once

#include "engine/platform/CloudKeyValueStore.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace Zelmora::Engine {

class CloudAccountFolder {
public:
    struct Entry {
        CloudValue value;
        // When the value was written, in the writing device's milliseconds since 1970; the later
        // write wins when two devices changed the same key.
        int64_t stamp = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Snapshot {
        // Raised by one on every write, so a device can tell the folder changed.
        int64_t revision = 0;
        std::map<std::string, Entry> values;
    };

    explicit CloudAccountFolder(std::filesystem::path folder);
    ~CloudAccountFolder();
    CloudAccountFolder(const CloudAccountFolder&) = delete;
    CloudAccountFolder& operator=(const CloudAccountFolder&) = delete;

    // Creates the folder when missing, takes the lock, clears temporary files a killed writer left
    // and reads (or, the first time, creates) the account's identity. False, with one logged line,
    // when the folder cannot be used or its identity cannot be read: then the device is as good as
    // offline.
    bool Open();
    const std::string& AccountId() const { return accountId; }

    // The folder's values. A damaged values file is set aside (kept beside it for a person to look
    // at) and reads as an empty account; nothing when the file cannot be read at all or a damaged
    // one cannot be moved aside.
    std::optional<Snapshot> Read();
    bool Write(const Snapshot& snapshot);

    // The size the account would count against its quota: key and text bytes, 8 per integer.
    static size_t QuotaSize(const Snapshot& snapshot);

    // Where a damaged `file` is kept: beside it, named after it, ".damaged-" and the seconds since
    // 1970, with "-2", "-3"... when that second already kept one, so no earlier copy is ever
    // overwritten. The name is free with each of `companions` appended too, for a file set aside
    // together with its journals.
    static std::filesystem::path FreeAsideName(const std::filesystem::path& file,
                                               std::initializer_list<const char*> companions = {""});

    static constexpr const char* kValuesFile = "store.json";
    static constexpr const char* kAccountFile = "account.id";

private:
    // Between a file's name and the random part of its temporary copy's name.
    static constexpr const char* kTemporaryMark = ".tmp-";

    void RemoveLeftoverTemporaries();
    bool WriteAtomically(const std::filesystem::path& file, const std::string& contents);

    std::filesystem::path folder;
    std::string accountId;
    int lockFd = -1;
};

}  // namespace Zelmora::Engine
