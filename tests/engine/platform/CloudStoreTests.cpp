/*
 * Checks a key-value store that keeps values on a device and exchanges them through a shared cloud
 * folder, and then its scripted fake. Temporary folders take the place of the cloud account, and
 * devices pointed at the same folder act as one account's devices. A write lands in the device's
 * own store, Synchronize requests the exchange, and Poll delivers the resulting events. Tests
 * therefore write, call Device::Sync and look at the changes and completions of that round, while
 * damage and outages are made by touching the files directly.
 */
#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "engine/platform/FakeCloudKeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace Zelmora::Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;
using namespace std::chrono_literals;

// One device: its own store, and a record of the events the store raised.
struct Device {
    // Held by pointer so that a test can close the store and open the same device folder again.
    std::unique_ptr<DesktopCloudKeyValueStore> store;
    std::vector<CloudChangeReason> changes;
    std::vector<bool> completions;
    // Declared last, so a Device going away releases them before the vectors their handlers fill.
    Subscription onChange, onComplete;

    Device(const fs::path& deviceFolder, const fs::path& cloudFolder, size_t quota = DesktopCloudKeyValueStore::kDefaultQuotaBytes)
        : store(std::make_unique<DesktopCloudKeyValueStore>(deviceFolder, cloudFolder, quota)) {
        // The handlers keep this, so a Device must stay at the address where it was built.
        onChange = store->SavedDataChanged.Subscribe([this](CloudChangeReason r) { changes.push_back(r); });
        onComplete = store->SynchronizeCompleted.Subscribe([this](bool ok) { completions.push_back(ok); });
    }
    void Sync() {
        // Clearing first means the lists describe this round alone; an empty changes list after
        // Sync says that this exchange brought nothing in.
        changes.clear();
        completions.clear();
        store->Synchronize();
        store->Poll();
    }
};

class DesktopCloudStore : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder exists before the paths
    // and stores that need it, and outlives both open stores.
    TempFolder temp;
    fs::path cloud = temp / "cloud";
    Device a{temp / "a", cloud};
    Device b{temp / "b", cloud};
};

TEST_F(DesktopCloudStore, ValuesPersistOnTheDeviceByKind) {
    ASSERT_TRUE(a.store->IsOpen());
    EXPECT_TRUE(a.store->SetString("Squirmix", "{\"keys\":3}"));
    // Too large for 32 bits, so a store that narrowed the number would fail the read below.
    EXPECT_TRUE(a.store->SetLong("SQXTime", 1'700'000'000'123));
    EXPECT_TRUE(a.store->SetString("empty", ""));
    // The explicit length keeps the zero byte; built from the literal alone the string would end
    // after "a".
    EXPECT_TRUE(a.store->SetString("bytes", std::string("a\0b", 3)));
    // Closing the store first makes the reads below come from the device folder and not from
    // memory.
    a.store.reset();

    DesktopCloudKeyValueStore reopened(temp / "a", cloud);
    EXPECT_EQ(reopened.GetString("Squirmix"), "{\"keys\":3}");
    EXPECT_EQ(reopened.GetLong("SQXTime"), 1'700'000'000'123);
    EXPECT_EQ(reopened.GetString("empty"), "");
    EXPECT_EQ(reopened.GetString("bytes"), std::string("a\0b", 3));
    // A missing key gives an empty result, which differs from the stored empty string above.
    EXPECT_FALSE(reopened.GetString("missing"));
    // a key holds one kind of value
    EXPECT_FALSE(reopened.GetLong("Squirmix"));
    EXPECT_FALSE(reopened.GetString("SQXTime"));
}

TEST_F(DesktopCloudStore, EventsWaitForPoll) {
    a.store->SetString("k", "v");
    // Called directly and not through Device::Sync, which would poll at once and hide the wait.
    a.store->Synchronize();
    a.store->Synchronize();
    EXPECT_TRUE(a.completions.empty());
    a.store->Poll();
    EXPECT_EQ(a.completions, std::vector<bool>{true});
    a.store->Poll();  // two requests before a poll are one synchronisation
    EXPECT_EQ(a.completions.size(), 1u);
}

TEST_F(DesktopCloudStore, SecondDeviceSeesInitialSyncThenServerChanges) {
    a.store->SetString("Squirmix", "from a");
    a.store->SetLong("SQXTime", 100);
    a.Sync();
    EXPECT_TRUE(a.changes.empty());  // nothing came from the cloud
    EXPECT_EQ(a.completions, std::vector<bool>{true});

    // This device has never synchronised, so the values it receives are reported as an initial
    // sync and not as a server change.
    b.Sync();
    EXPECT_EQ(b.changes, std::vector<CloudChangeReason>{CloudChangeReason::InitialSyncChange});
    EXPECT_EQ(b.store->GetString("Squirmix"), "from a");
    EXPECT_EQ(b.store->GetLong("SQXTime"), 100);

    b.store->SetString("Squirmix", "from b");
    // Sending its own write raises no change event, since nothing on this device was altered by
    // the cloud.
    b.Sync();
    EXPECT_TRUE(b.changes.empty());

    a.Sync();
    EXPECT_EQ(a.changes, std::vector<CloudChangeReason>{CloudChangeReason::ServerChange});
    EXPECT_EQ(a.store->GetString("Squirmix"), "from b");
    // The other device rewrote one key only, so the value of the second key has to survive the
    // exchange.
    EXPECT_EQ(a.store->GetLong("SQXTime"), 100);

    a.Sync();  // nothing new
    EXPECT_TRUE(a.changes.empty());
    EXPECT_EQ(a.completions, std::vector<bool>{true});
}

TEST_F(DesktopCloudStore, TheLaterWriteOfTheSameKeyWinsOnBothDevices) {
    // Both devices get their first sync out of the way, so that the later event is a server
    // change.
    a.Sync();
    b.Sync();
    a.store->SetString("Squirmix", "earlier");
    std::this_thread::sleep_for(5ms);  // the stamps are milliseconds
    b.store->SetString("Squirmix", "later");
    a.Sync();
    // Here b finds the older value in the folder, keeps its own because of the later stamp and
    // sends it. Device a has already synchronised, so it needs another round to receive it.
    b.Sync();
    EXPECT_TRUE(b.changes.empty());  // its own write was later, so it stayed
    a.Sync();
    EXPECT_EQ(a.changes, std::vector<CloudChangeReason>{CloudChangeReason::ServerChange});
    EXPECT_EQ(a.store->GetString("Squirmix"), "later");
    EXPECT_EQ(b.store->GetString("Squirmix"), "later");
}

TEST_F(DesktopCloudStore, AnotherAccountReplacesTheDeviceCopy) {
    a.store->SetString("Squirmix", "first account");
    a.store->SetLong("SQXTime", 5);
    // The values must reach the first account before the switch, because the switch empties the
    // device copy and they can return only from that folder.
    a.Sync();

    // an account that holds nothing: still an account change, and the old values are gone
    a.store->SetCloudFolder(temp / "empty account");
    a.Sync();
    EXPECT_EQ(a.changes, std::vector<CloudChangeReason>{CloudChangeReason::AccountChange});
    EXPECT_FALSE(a.store->GetString("Squirmix"));
    EXPECT_FALSE(a.store->GetLong("SQXTime"));

    // back to the first account: its values return
    a.store->SetCloudFolder(cloud);
    a.Sync();
    EXPECT_EQ(a.changes, std::vector<CloudChangeReason>{CloudChangeReason::AccountChange});
    EXPECT_EQ(a.store->GetString("Squirmix"), "first account");
    // and the account left behind was never written by the switch
    EXPECT_FALSE(fs::exists(temp / "empty account" / CloudAccountFolder::kValuesFile));
}

TEST_F(DesktopCloudStore, OfflineKeepsWritesUntilTheCloudIsBack) {
    // A plain file where a parent folder is needed: no directory can be made beneath it, so the
    // cloud stays out of reach.
    std::ofstream(temp / "not a folder") << "x";
    Device offline(temp / "c", temp / "not a folder" / "cloud");
    offline.store->SetString("Squirmix", "made offline");
    offline.Sync();
    EXPECT_EQ(offline.completions, std::vector<bool>{false});
    EXPECT_TRUE(offline.changes.empty());
    EXPECT_EQ(offline.store->GetString("Squirmix"), "made offline");

    // The value was written while offline and is not written again, so b can see it only if the
    // store remembered that it was still unsent.
    offline.store->SetCloudFolder(cloud);
    offline.Sync();
    EXPECT_EQ(offline.completions, std::vector<bool>{true});
    b.Sync();
    EXPECT_EQ(b.store->GetString("Squirmix"), "made offline");

    // An empty path means no cloud folder at all, and it too must report a failed synchronisation
    // instead of staying silent.
    Device none(temp / "d", fs::path());
    none.Sync();
    EXPECT_EQ(none.completions, std::vector<bool>{false});
}

TEST_F(DesktopCloudStore, OverQuotaStaysOnTheDevice) {
    // The quota is 64 bytes and the value alone takes 100, so it cannot fit whatever the key and
    // the file format add.
    Device small(temp / "c", cloud, 64);
    small.store->SetString("Squirmix", std::string(100, 'x'));
    small.Sync();
    EXPECT_EQ(small.changes, std::vector<CloudChangeReason>{CloudChangeReason::QuotaViolationChange});
    // Going over the quota is told through the change event; the synchronisation itself still
    // counts as completed.
    EXPECT_EQ(small.completions, std::vector<bool>{true});
    b.Sync();
    EXPECT_FALSE(b.store->GetString("Squirmix"));

    // once the value fits it goes
    small.store->SetString("Squirmix", "short");
    small.Sync();
    EXPECT_TRUE(small.changes.empty());
    b.Sync();
    EXPECT_EQ(b.store->GetString("Squirmix"), "short");
}

// The contents of every file in `folder` whose name starts with `prefix`.
std::multiset<std::string> ContentsOf(const fs::path& folder, const std::string& prefix) {
    // A multiset ignores the file names, which carry varying suffixes, yet still counts two files
    // with equal contents as two.
    std::multiset<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        // Binary mode and the raw stream iterator keep every byte, including line ends and white
        // space.
        std::ifstream in(entry.path(), std::ios::binary);
        contents.insert(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return contents;
}

TEST_F(DesktopCloudStore, DamagedCloudFileIsSetAsideAndTheDeviceRefillsIt) {
    a.store->SetString("Squirmix", "kept");
    a.store->SetLong("SQXTime", 7);
    a.Sync();
    b.Sync();
    // The text breaks off in the middle of a name, as after an interrupted write, so it cannot be
    // parsed.
    std::ofstream(cloud / CloudAccountFolder::kValuesFile, std::ios::trunc) << "{\"revision\":3,\"val";
    a.store->SetString("Squirmix", "newer");
    LogCapture log;
    a.Sync();
    EXPECT_EQ(a.completions, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
    // A device with no values of its own shows what the cloud folder holds, not what a remembers.
    Device c(temp / "c", cloud);
    c.Sync();
    EXPECT_EQ(c.store->GetString("Squirmix"), "newer");
    // sent before the damage and not written since, yet back in the account
    EXPECT_EQ(c.store->GetLong("SQXTime"), 7);
    // a device that saw the account before the damage takes the refilled one as it is
    b.Sync();
    EXPECT_EQ(b.changes, std::vector<CloudChangeReason>{CloudChangeReason::ServerChange});
    EXPECT_EQ(b.store->GetString("Squirmix"), "newer");
    EXPECT_EQ(ContentsOf(cloud, "store.json.damaged"), std::multiset<std::string>{"{\"revision\":3,\"val"});
}

TEST_F(DesktopCloudStore, AnAccountFileThatVanishedIsRefilledByTheDevices) {
    a.store->SetString("Squirmix", "kept");
    a.Sync();
    fs::remove(cloud / CloudAccountFolder::kValuesFile);
    // Nothing was written since the last sync, so the value returns only if the store notices the
    // missing file and sends what it had already sent.
    a.Sync();
    b.Sync();
    EXPECT_EQ(b.store->GetString("Squirmix"), "kept");
}

TEST_F(DesktopCloudStore, EveryDamagedCopyIsKeptEvenWithinOneSecond) {
    a.Sync();
    // The rounds follow one another without a pause, so a name built from the time in seconds
    // alone would repeat and an earlier copy would be lost.
    const std::multiset<std::string> damaged = {"first damage", "second damage", "third damage"};
    for (const std::string& text : damaged) {
        std::ofstream(cloud / CloudAccountFolder::kValuesFile, std::ios::trunc) << text;
        // A new write each round gives the sync something to send after the damaged file is set
        // aside, which leaves a good file for the next round to damage.
        a.store->SetString("Squirmix", text);
        a.Sync();
        EXPECT_EQ(a.completions, std::vector<bool>{true});
    }
    EXPECT_EQ(ContentsOf(cloud, "store.json.damaged"), damaged);
}

TEST_F(DesktopCloudStore, TemporaryFilesOfADeadWriterAreCleared) {
    a.Sync();
    for (const char* name : {"store.json.tmp-4242", "account.id.tmp-Xq81zP"}) std::ofstream(cloud / name) << "{\"rev";
    // A file that does not belong to the store must survive, so the clearing has to go by name and
    // not empty the folder.
    std::ofstream(cloud / "notes.txt") << "a person's file";
    a.store->SetString("Squirmix", "v");
    a.Sync();
    b.Sync();
    EXPECT_EQ(b.store->GetString("Squirmix"), "v");
    EXPECT_TRUE(ContentsOf(cloud, "store.json.tmp").empty());
    EXPECT_TRUE(ContentsOf(cloud, "account.id.tmp").empty());
    EXPECT_EQ(ContentsOf(cloud, "notes.txt"), std::multiset<std::string>{"a person's file"});
}

TEST_F(DesktopCloudStore, DamagedDeviceFileIsSetAsideAndANewOneStarts) {
    a.store.reset();
    fs::create_directories(temp / "c");
    std::multiset<std::string> damaged;
    // twice in a row, as a device damaged again within the same second keeps both copies
    for (const char fill : {'\x5a', '\x6b'}) {
        // The two fill bytes differ, so the final comparison can tell that both copies were kept
        // and not one of them twice.
        damaged.insert(std::string(8192, fill));
        // Opening for output cuts the file to nothing, so the second pass replaces the good store
        // made by the first, which was closed at the end of that pass.
        std::ofstream(temp / "c" / DesktopCloudKeyValueStore::kDeviceFile, std::ios::binary) << std::string(8192, fill);
        // Has to exist before the store is built, because the damage is found and logged while
        // opening.
        LogCapture log;
        DesktopCloudKeyValueStore store(temp / "c", cloud);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
        EXPECT_TRUE(store.SetString("k", "v"));
        EXPECT_EQ(store.GetString("k"), "v");
    }
    EXPECT_EQ(ContentsOf(temp / "c", std::string(DesktopCloudKeyValueStore::kDeviceFile) + ".damaged"), damaged);
}

TEST(FakeCloudStore, ScriptedChangesAndOutcomes) {
    // The fake needs no folders: the test queues what the cloud will bring and sets whether a sync
    // or a write fails.
    FakeCloudKeyValueStore store;
    std::vector<CloudChangeReason> changes;
    std::vector<bool> completions;
    auto s1 = store.SavedDataChanged.Subscribe([&](CloudChangeReason r) { changes.push_back(r); });
    auto s2 = store.SynchronizeCompleted.Subscribe([&](bool ok) { completions.push_back(ok); });

    // A value written locally, there to be wiped by the account change further down.
    store.SetString("local", "x");
    store.QueueChange(CloudChangeReason::InitialSyncChange, {{"Squirmix", std::string("cloud")}, {"SQXTime", int64_t{9}}});
    // The queued change stays hidden after this call and takes effect with Poll, the same order of
    // calls as in the desktop store.
    store.Synchronize();
    EXPECT_TRUE(changes.empty());
    store.Poll();
    EXPECT_EQ(changes, std::vector<CloudChangeReason>{CloudChangeReason::InitialSyncChange});
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(store.GetString("Squirmix"), "cloud");
    EXPECT_EQ(store.GetLong("SQXTime"), 9);

    store.QueueAccountChange({});
    // The change and the outcome are scripted separately: the account change still arrives and
    // clears the values, although the same round reports failure.
    store.SetSyncFails(true);
    store.Synchronize();
    store.Poll();
    EXPECT_EQ(changes.back(), CloudChangeReason::AccountChange);
    EXPECT_EQ(completions.back(), false);
    EXPECT_FALSE(store.GetString("local"));
    // Counts the requests, the failed one included.
    EXPECT_EQ(store.SynchronizeRequests(), 2);

    store.SetWritesFail(true);
    // Started just before the refused write, so the count of one error belongs to that write
    // alone.
    LogCapture log;
    EXPECT_FALSE(store.SetLong("SQXTime", 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace Zelmora::Engine
