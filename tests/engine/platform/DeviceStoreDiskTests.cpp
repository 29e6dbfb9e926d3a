// The device copy on a disk that refuses writes: full, or a folder nobody may write to. Such a
// copy is sound and must never be set aside as damaged: it is read without writing, says why
// writes fail, and is whole again once the disk is. And a copy set aside earlier comes back into
// an empty store.
#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopCloudKeyValueStore.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace Zelmora::Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;
using Zelmora::Testing::SmallDisk;

// Uses the error_code overloads, so a folder that cannot be opened gives an empty set, and an
// error midway ends the walk with the names read so far, without throwing.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) names.insert(it->path().filename().string());
    return names;
}

struct BadDiskCase {
    const char* name;
    // When true, a store writes two values and closes before the disk goes bad; otherwise the
    // store meets the bad disk with nothing saved.
    bool hadProfile;
    bool readOnly;  // else full
    StoreWriteProblem problem;
};

class DeviceStoreOnABadDisk : public ::testing::TestWithParam<BadDiskCase> {};

TEST_P(DeviceStoreOnABadDisk, ReadsTheCopyWritesNothingAndSetsNothingAside) {
    const BadDiskCase c = GetParam();
    TempFolder temp;
    fs::create_directories(temp / "disk");
    // Run hands back no more than a status, so the findings travel in this file and are checked
    // afterwards. It lies outside the small disk, which may be full or read-only.
    const fs::path reportFile = temp / "report.json";
    const auto status = SmallDisk::Run(temp / "disk", 400, [&](const SmallDisk& disk) {
        Log::SetSink([](LogLevel, std::string_view) {});
        const fs::path player = disk.Path() / "player";
        // The folder has to exist before the disk goes bad, since nothing could create it
        // afterwards.
        fs::create_directories(player);
        if (c.hadProfile) {
            // This store closes at the end of the block, so the copy is complete on the disk
            // before writes begin to fail.
            DesktopCloudKeyValueStore first(player, {});
            first.SetString("Squirmix", "progress");
            first.SetLong("SQXTime", 42);
        }
        if (c.readOnly) disk.MakeReadOnly();
        else disk.Fill();
        nlohmann::json report;
        {
            DesktopCloudKeyValueStore store(player, {});
            // A missing value is reported as an empty text, and a missing time as 0, which is what
            // the cases without a profile expect.
            report["text"] = store.GetString("Squirmix").value_or("");
            report["time"] = store.GetLong("SQXTime").value_or(0);
            report["problem"] = static_cast<int>(store.WriteProblem());
            report["wrote"] = store.SetString("Squirmix", "lost");
            // Listed while the store is still open, so a copy set aside during opening or by the
            // failed write would show here.
            report["namesWhileBad"] = NamesIn(player);
        }
        // The store on the bad disk is already closed. Recovery is therefore tested through a new
        // opening, as at the next start.
        disk.Heal();
        {
            DesktopCloudKeyValueStore store(player, {});
            // Read before the new write, so a "lost" that had slipped through the refused write
            // would be seen.
            report["textAfter"] = store.GetString("Squirmix").value_or("");
            report["problemAfter"] = static_cast<int>(store.WriteProblem());
            report["wroteAfter"] = store.SetString("Squirmix", "saved again");
        }
        report["namesAfter"] = NamesIn(player);
        std::ofstream(reportFile) << report.dump();
        return 0;
    });
    // No status means the small disk could not be set up, which says nothing about the store, so
    // the test is skipped and not failed.
    if (!status) GTEST_SKIP() << "this machine does not let a test mount a small disk";
    ASSERT_EQ(*status, 0);
    std::ifstream in(reportFile);
    const auto report = nlohmann::json::parse(in);
    const std::string kept = c.hadProfile ? "progress" : "";
    EXPECT_EQ(report["text"], kept);
    EXPECT_EQ(report["time"], c.hadProfile ? 42 : 0);
    EXPECT_EQ(report["problem"], static_cast<int>(c.problem));
    EXPECT_EQ(report["wrote"], false);
    EXPECT_EQ(report["textAfter"], kept) << "the refused write changed nothing";
    EXPECT_EQ(report["problemAfter"], static_cast<int>(StoreWriteProblem::None));
    EXPECT_EQ(report["wroteAfter"], true);
    for (const auto& names : {report["namesWhileBad"], report["namesAfter"]})
        for (const std::string name : names) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

// The four cases cross profile or none with full or read-only. The expected problem follows from
// the disk alone, while the profile decides only what the reads return.
INSTANTIATE_TEST_SUITE_P(Disks, DeviceStoreOnABadDisk,
                         ::testing::Values(BadDiskCase{"FullDisk", true, false, StoreWriteProblem::DiskFull},
                                           BadDiskCase{"ReadOnlyFolder", true, true, StoreWriteProblem::ReadOnly},
                                           BadDiskCase{"NewPlayerOnAFullDisk", false, false, StoreWriteProblem::DiskFull},
                                           BadDiskCase{"NewPlayerInAReadOnlyFolder", false, true, StoreWriteProblem::ReadOnly}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceStoreSetAside, AHealthyCopyKeptAsideComesBackIntoAnEmptyStoreOnce) {
    TempFolder temp;
    const fs::path player = temp / "player";
    const fs::path file = player / DesktopCloudKeyValueStore::kDeviceFile;
    {
        // A real store writes the copy and closes before the rename, so the file moved aside is
        // sound. The rename also leaves no device file behind, so the next store starts empty.
        DesktopCloudKeyValueStore earlier(player, {});
        earlier.SetString("Squirmix", "progress");
        earlier.SetLong("SQXTime", 42);
    }
    // as an earlier version left a sound copy on a full disk, and a really damaged one later
    fs::rename(file, player / "cloud-store.db.damaged-1700000000");
    // The unreadable copy carries the higher number in its name, so trying just the newest one
    // would not bring the progress back.
    std::ofstream(player / "cloud-store.db.damaged-1800000000", std::ios::binary) << std::string(8192, 'x');

    LogCapture log;
    {
        DesktopCloudKeyValueStore store(player, temp / "cloud");
        EXPECT_EQ(store.GetString("Squirmix"), "progress");
        EXPECT_EQ(store.GetLong("SQXTime"), 42);
        EXPECT_TRUE(log.Contains("taken back", LogLevel::Warning));
        // taken back values reach the account as if never set aside
        store.Synchronize();
        store.Poll();
        // The second device has its own folder and shares only the cloud folder, so "progress" can
        // reach it only through what the first store sent. The first store must therefore
        // synchronize before this one does.
        DesktopCloudKeyValueStore otherDevice(temp / "other", temp / "cloud");
        otherDevice.Synchronize();
        otherDevice.Poll();
        EXPECT_EQ(otherDevice.GetString("Squirmix"), "progress");
        // From here the live value differs from the one in the copy, which is what lets the last
        // check tell the two apart.
        EXPECT_TRUE(store.SetString("Squirmix", "played on"));
    }
    const std::set<std::string> names = NamesIn(player);
    // The copy keeps its number but changes from "damaged" to "restored", so a later start no
    // longer finds it as one to take back.
    EXPECT_TRUE(names.contains("cloud-store.db.restored-1700000000"));
    EXPECT_TRUE(names.contains("cloud-store.db.damaged-1800000000")) << "a damaged copy stays for a person";
    EXPECT_FALSE(names.contains("cloud-store.db.damaged-1700000000"));

    // A store that holds values takes nothing back, even with a sound copy aside.
    fs::copy_file(player / "cloud-store.db.restored-1700000000", player / "cloud-store.db.damaged-1900000000");
    // The copy put aside again still holds "progress". Reading "played on" shows that the store
    // kept its own value and left the sound copy alone.
    DesktopCloudKeyValueStore again(player, {});
    EXPECT_EQ(again.GetString("Squirmix"), "played on");
}

}  // namespace
}  // namespace Zelmora::Engine
