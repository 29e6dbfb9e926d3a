#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "engine/platform/FakeCloudKeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace Zelmora::Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;
using namespace std::chrono_literals;

// One device: its own store, and a record of the events the store raised.
struct Device {
    std::unique_ptr<DesktopCloudKeyValueStore> store;
    std::vector<CloudChangeReason> changes;
    std::vector<bool> completions;
    Subscription onChange, onComplete;

    Device(const fs::path& deviceFolder, const fs::path& cloudFolder, size_t quota = DesktopCloudKeyValueStore::kDefaultQuotaBytes)
        : store(std::make_unique<DesktopCloudKeyValueStore>(deviceFolder, cloudFolder, quota)) {
        onChange = store->SavedDataChanged.Subscribe([this](CloudChangeReason r) { changes.push_back(r); });
        onComplete = store->SynchronizeCompleted.Subscribe([this](bool ok) { completions.push_back(ok); });
    }
    void Sync() {
        changes.clear();
        completions.clear();
        store->Synchronize();
        store->Poll();
    }
};

class DesktopCloudStore : public ::testing::Test {
protected:
    TempFolder temp;
    fs::path cloud = temp / "cloud";
    Device a{temp / "a", cloud};
    Device b{temp / "b", cloud};
};

TEST_F(DesktopCloudStore, ValuesPersistOnTheDeviceByKind) {
    ASSERT_TRUE(a.store->IsOpen());
    EXPECT_TRUE(a.store->SetString("Squirmix", "{\"keys\":3}"));
    EXPECT_TRUE(a.store->SetLong("SQXTime", 1'700'000'000'123));
    EXPECT_TRUE(a.store->SetString("empty", ""));
    EXPECT_TRUE(a.store->SetString("bytes", std::string("a\0b", 3)));
    a.store.reset();

    DesktopCloudKeyValueStore reopened(temp / "a", cloud);
    EXPECT_EQ(reopened.GetString("Squirmix"), "{\"keys\":3}");
    EXPECT_EQ(reopened.GetLong("SQXTime"), 1'700'000'000'123);
    EXPECT_EQ(reopened.GetString("empty"), "");
    EXPECT_EQ(reopened.GetString("bytes"), std::string("a\0b", 3));
    EXPECT_FALSE(reopened.GetString("missing"));
    // a key holds one kind of value
    EXPECT_FALSE(reopened.GetLong("Squirmix"));
    EXPECT_FALSE(reopened.GetString("SQXTime"));
}

TEST_F(DesktopCloudStore, EventsWaitForPoll) {
    a.store->SetString("k", "v");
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

    b.Sync();
    EXPECT_EQ(b.changes, std::vector<CloudChangeReason>{CloudChangeReason::InitialSyncChange});
    EXPECT_EQ(b.store->GetString("Squirmix"), "from a");
    EXPECT_EQ(b.store->GetLong("SQXTime"), 100);

    b.store->SetString("Squirmix", "from b");
    b.Sync();
    EXPECT_TRUE(b.changes.empty());

    a.Sync();
    EXPECT_EQ(a.changes, std::vector<CloudChangeReason>{CloudChangeReason::ServerChange});
    EXPECT_EQ(a.store->GetString("Squirmix"), "from b");
    EXPECT_EQ(a.store->GetLong("SQXTime"), 100);

    a.Sync();  // nothing new
    EXPECT_TRUE(a.changes.empty());
    EXPECT_EQ(a.completions, std::vector<bool>{true});
}

TEST_F(DesktopCloudStore, TheLaterWriteOfTheSameKeyWinsOnBothDevices) {
    a.Sync();
    b.Sync();
    a.store->SetString("Squirmix", "earlier");
    std::this_thread::sleep_for(5ms);  // the stamps are milliseconds
    b.store->SetString("Squirmix", "later");
    a.Sync();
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
    std::ofstream(temp / "not a folder") << "x";
    Device offline(temp / "c", temp / "not a folder" / "cloud");
    offline.store->SetString("Squirmix", "made offline");
    offline.Sync();
    EXPECT_EQ(offline.completions, std::vector<bool>{false});
    EXPECT_TRUE(offline.changes.empty());
    EXPECT_EQ(offline.store->GetString("Squirmix"), "made offline");

    offline.store->SetCloudFolder(cloud);
    offline.Sync();
    EXPECT_EQ(offline.completions, std::vector<bool>{true});
    b.Sync();
    EXPECT_EQ(b.store->GetString("Squirmix"), "made offline");

    Device none(temp / "d", fs::path());
    none.Sync();
    EXPECT_EQ(none.completions, std::vector<bool>{false});
}

TEST_F(DesktopCloudStore, OverQuotaStaysOnTheDevice) {
    Device small(temp / "c", cloud, 64);
    small.store->SetString("Squirmix", std::string(100, 'x'));
    small.Sync();
    EXPECT_EQ(small.changes, std::vector<CloudChangeReason>{CloudChangeReason::QuotaViolationChange});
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

TEST_F(DesktopCloudStore, DamagedCloudFileIsSetAsideAndTheDeviceRefillsIt) {
    a.store->SetString("Squirmix", "kept");
    a.Sync();
    std::ofstream(cloud / CloudAccountFolder::kValuesFile, std::ios::trunc) << "{\"revision\":3,\"val";
    a.store->SetString("Squirmix", "newer");
    LogCapture log;
    a.Sync();
    EXPECT_EQ(a.completions, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
    b.Sync();
    EXPECT_EQ(b.store->GetString("Squirmix"), "newer");
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(cloud))
        setAside += entry.path().filename().string().starts_with("store.json.damaged") ? 1 : 0;
    EXPECT_EQ(setAside, 1);
}

TEST_F(DesktopCloudStore, DamagedDeviceFileIsSetAsideAndANewOneStarts) {
    a.store.reset();
    fs::create_directories(temp / "c");
    std::ofstream(temp / "c" / DesktopCloudKeyValueStore::kDeviceFile, std::ios::binary) << std::string(8192, '\x5a');
    LogCapture log;
    DesktopCloudKeyValueStore store(temp / "c", cloud);
    ASSERT_TRUE(store.IsOpen());
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
    EXPECT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(store.GetString("k"), "v");
}

TEST(FakeCloudStore, ScriptedChangesAndOutcomes) {
    FakeCloudKeyValueStore store;
    std::vector<CloudChangeReason> changes;
    std::vector<bool> completions;
    auto s1 = store.SavedDataChanged.Subscribe([&](CloudChangeReason r) { changes.push_back(r); });
    auto s2 = store.SynchronizeCompleted.Subscribe([&](bool ok) { completions.push_back(ok); });

    store.SetString("local", "x");
    store.QueueChange(CloudChangeReason::InitialSyncChange, {{"Squirmix", std::string("cloud")}, {"SQXTime", int64_t{9}}});
    store.Synchronize();
    EXPECT_TRUE(changes.empty());
    store.Poll();
    EXPECT_EQ(changes, std::vector<CloudChangeReason>{CloudChangeReason::InitialSyncChange});
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(store.GetString("Squirmix"), "cloud");
    EXPECT_EQ(store.GetLong("SQXTime"), 9);

    store.QueueAccountChange({});
    store.SetSyncFails(true);
    store.Synchronize();
    store.Poll();
    EXPECT_EQ(changes.back(), CloudChangeReason::AccountChange);
    EXPECT_EQ(completions.back(), false);
    EXPECT_FALSE(store.GetString("local"));
    EXPECT_EQ(store.SynchronizeRequests(), 2);

    store.SetWritesFail(true);
    LogCapture log;
    EXPECT_FALSE(store.SetLong("SQXTime", 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace Zelmora::Engine
