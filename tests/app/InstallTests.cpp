// Installing the game as a packager would: cmake --install into a fresh prefix puts the program,
// its data, the desktop entry, the painted icons and the AppStream metainfo where GNUInstallDirs
// says; the installed program runs from any folder; and the desktop's own validators accept the
// entry and the metainfo.
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

using Zelmora::Testing::RunCommand;

namespace {

namespace fs = std::filesystem;

// The shell's `command -v` exits with 0 only when it finds the program; its printed path is thrown
// away.
bool Have(const std::string& program) { return RunCommand("command -v " + program + " >/dev/null").status == 0; }

// One installation serves the whole suite. The tests only read from the prefix, so they can run in
// either order or alone.
class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test runs going on at the same time out of each other's folder; the
        // removal after it clears what an earlier process with the same id may have left.
        prefix = fs::temp_directory_path() / ("squirmix-install-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        // The result is only stored here; each test asserts its status first, so a failed
        // installation shows its own output instead of a list of missing files.
        install = RunCommand(std::string(SQUIRMIX_CMAKE) + " --install " + SQUIRMIX_BUILD_DIR + " --prefix " + prefix.string());
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    // Static because SetUpTestSuite runs before any fixture object exists.
    static inline fs::path prefix;
    static inline Zelmora::Testing::ToolRun install;
};

TEST_F(InstallTest, PutsEverythingUnderThePrefixAndRunsFromElsewhere) {
    ASSERT_EQ(install.status, 0) << install.out;
    const std::string id = SQUIRMIX_APP_ID;
    // EXPECT rather than ASSERT inside the loop, so one run names every missing file.
    for (const fs::path& file : {fs::path("bin/squirmix"), fs::path("share/squirmix/catalogue.json"),
                                 fs::path("share/squirmix/localization/de.json"), fs::path("share/squirmix/sounds.json"),
                                 fs::path("share/applications") / (id + ".desktop"),
                                 fs::path("share/metainfo") / (id + ".metainfo.xml"),
                                 fs::path("share/icons/hicolor/48x48/apps") / (id + ".png"),
                                 fs::path("share/icons/hicolor/256x256/apps") / (id + ".png")})
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    EXPECT_FALSE(fs::exists(prefix / "share/squirmix/localization/README.md")) << "notes for developers stay out";

    // Started by its full path from the root folder, so nothing found relative to the build folder
    // can help it. The exact comparison also fails on any extra line of output.
    const auto version = RunCommand("cd / && " + (prefix / "bin/squirmix").string() + " --version");
    EXPECT_EQ(version.status, 0) << version.out;
    EXPECT_EQ(version.out, std::string("squirmix ") + SQUIRMIX_VERSION + "\n");
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetainfoPassTheValidators) {
    ASSERT_EQ(install.status, 0) << install.out;
    // Checked after the installation, so a broken install fails even where the tools are absent.
    // Either tool missing skips both validations.
    if (!Have("desktop-file-validate") || !Have("appstreamcli"))
        GTEST_SKIP() << "desktop-file-utils or appstream missing (scripts/setup installs them)";
    const std::string id = SQUIRMIX_APP_ID;
    const auto entry = RunCommand("desktop-file-validate " + (prefix / "share/applications" / (id + ".desktop")).string());
    EXPECT_EQ(entry.status, 0) << entry.out;
    // The validator can exit with 0 and still print warnings or hints, so the output has to be
    // empty too.
    EXPECT_EQ(entry.out, "") << "no hints or warnings either";
    // Without network access the verdict depends on the file alone, not on whether its links can
    // be reached.
    const auto meta = RunCommand("appstreamcli validate --no-net " + (prefix / "share/metainfo" / (id + ".metainfo.xml")).string());
    EXPECT_EQ(meta.status, 0) << meta.out;
}

}  // namespace
