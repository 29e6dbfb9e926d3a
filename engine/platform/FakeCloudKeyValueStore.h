// The cloud key-value store for tests of the code that uses it: an in-memory device copy and a
// script of what the cloud does at the next synchronisations. A test queues a change (new cloud
// values and the reason they came), makes a synchronisation fail, and counts the requests.
#pragma once

#include "engine/platform/CloudKeyValueStore.h"

#include <deque>
#include <map>
#include <string>

namespace Zelmora::Engine {

class FakeCloudKeyValueStore : public CloudKeyValueStore {
public:
    std::optional<std::string> GetString(std::string_view key) override;
    std::optional<int64_t> GetLong(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool SetLong(std::string_view key, int64_t value) override;
    void Synchronize() override;
    // Applies queued changes (each raises SavedDataChanged), then, when a synchronisation was
    // asked for, raises SynchronizeCompleted with its scripted outcome.
    void Poll() override;

    // The cloud's values arrive in the device copy with this reason at the next Poll, with or
    // without a synchronisation (a server change can come at any time).
    void QueueChange(CloudChangeReason reason, std::map<std::string, CloudValue> values = {});
    // An account change also forgets every value the other account left on the device.
    void QueueAccountChange(std::map<std::string, CloudValue> values);
    // The coming synchronisations fail (as without a connection) until set back.
    void SetSyncFails(bool fails) { syncFails = fails; }
    // Further writes fail, as on a full disk.
    void SetWritesFail(bool fails) { writesFail = fails; }
    StoreWriteProblem WriteProblem() const override { return writesFail ? StoreWriteProblem::DiskFull : StoreWriteProblem::None; }

    int SynchronizeRequests() const { return synchronizeRequests; }
    int Writes() const { return writes; }
    const std::map<std::string, CloudValue, std::less<>>& Values() const { return values; }

private:
    struct Change {
        CloudChangeReason reason;
        std::map<std::string, CloudValue> values;
        bool replaceAll;
    };
    std::map<std::string, CloudValue, std::less<>> values;
    std::deque<Change> changes;
    bool syncRequested = false;
    bool syncFails = false;
    bool writesFail = false;
    int synchronizeRequests = 0;
    int writes = 0;
};

}  // namespace Zelmora::Engine
