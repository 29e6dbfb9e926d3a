// A store of named texts and 64-bit integers that keeps its values on the device and follows the
// player's cloud account when asked to synchronise. The game keeps its whole profile in two keys
// of it; keys and values mean nothing to the store.
//
// Reads and writes go to the device copy at once. Synchronize() only asks for a synchronisation;
// it runs, and both events are raised, inside Poll(), which the application calls on the main
// thread once per frame. So a handler never runs in the middle of a caller's own write.
#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Zelmora::Engine {

// Why the device copy changed; the values are the platform's and never change.
enum class CloudChangeReason { ServerChange = 0, InitialSyncChange = 1, QuotaViolationChange = 2, AccountChange = 3 };

using CloudValue = std::variant<std::string, int64_t>;

// Why writes cannot reach the device copy: the disk is full, the folder may not be written to
// (read-only, no rights), or the copy could not be opened at all. The store then serves what it
// could read and refuses writes.
enum class StoreWriteProblem { None, DiskFull, ReadOnly, Unavailable };

class CloudKeyValueStore {
public:
    virtual ~CloudKeyValueStore() = default;

    // Nothing when the key is missing or holds the other kind of value.
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    virtual std::optional<int64_t> GetLong(std::string_view key) = 0;
    // Written to the device copy before answering; false (and one logged line) when it could not be.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool SetLong(std::string_view key, int64_t value) = 0;
    // What keeps writes from reaching the device copy, found at opening or by the last failed
    // write; None while they can.
    virtual StoreWriteProblem WriteProblem() const { return StoreWriteProblem::None; }

    // Asks for a synchronisation with the cloud account; several requests before the next Poll
    // are one synchronisation.
    virtual void Synchronize() = 0;
    // Runs a requested synchronisation and raises its events.
    virtual void Poll() = 0;

    // The device copy took values from the cloud (or, for a quota violation, could not send its
    // own); the handler reads the keys it cares about again.
    Event<CloudChangeReason> SavedDataChanged;
    // A synchronisation ended; true when it reached the cloud account.
    Event<bool> SynchronizeCompleted;
};

}  // namespace Zelmora::Engine
