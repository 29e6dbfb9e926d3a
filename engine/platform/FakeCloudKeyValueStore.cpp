/*
 * Reads and writes reach one in-memory map at once, while cloud changes and synchronisation
 * answers wait for Poll. Poll applies queued changes in order, each followed by its event. Only
 * then does it answer a requested synchronisation.
 */
#include "engine/platform/FakeCloudKeyValueStore.h"

#include "engine/core/Log.h"

namespace Zelmora::Engine {

std::optional<std::string> FakeCloudKeyValueStore::GetString(std::string_view key) {
    const auto it = values.find(key);
    // A key holding a number reads as absent here, just as GetLong finds nothing in a string.
    if (it == values.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

std::optional<int64_t> FakeCloudKeyValueStore::GetLong(std::string_view key) {
    const auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<int64_t>(it->second)) return std::nullopt;
    return std::get<int64_t>(it->second);
}

bool FakeCloudKeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (writesFail) {
        Log::Error("Cannot write {} to the store", key);
        return false;
    }
    ++writes;
    values.insert_or_assign(std::string(key), CloudValue(std::string(value)));
    return true;
}

bool FakeCloudKeyValueStore::SetLong(std::string_view key, int64_t value) {
    if (writesFail) {
        Log::Error("Cannot write {} to the store", key);
        return false;
    }
    ++writes;
    values.insert_or_assign(std::string(key), CloudValue(value));
    return true;
}

void FakeCloudKeyValueStore::Synchronize() {
    ++synchronizeRequests;
    syncRequested = true;
}

void FakeCloudKeyValueStore::QueueChange(CloudChangeReason reason, std::map<std::string, CloudValue> cloud) {
    changes.push_back({reason, std::move(cloud), false});
}

void FakeCloudKeyValueStore::QueueAccountChange(std::map<std::string, CloudValue> cloud) {
    changes.push_back({CloudChangeReason::AccountChange, std::move(cloud), true});
}

void FakeCloudKeyValueStore::Poll() {
    // Handlers may queue more; those wait for the next Poll.
    auto due = std::move(changes);
    // A moved-from deque has unspecified contents, so it is emptied before handlers queue into it.
    changes.clear();
    for (auto& change : due) {
        if (change.replaceAll) values.clear();
        // Stored before the event, so a handler reads the new values.
        for (auto& [key, value] : change.values) values.insert_or_assign(key, value);
        SavedDataChanged.Invoke(change.reason);
    }
    if (syncRequested) {
        // Cleared first, so a Synchronize from a handler is answered at the next Poll; three
        // requests before one Poll share one answer.
        syncRequested = false;
        SynchronizeCompleted.Invoke(!syncFails);
    }
}

}  // namespace Zelmora::Engine
