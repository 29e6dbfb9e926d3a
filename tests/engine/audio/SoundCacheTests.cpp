// Rendered sounds kept between loads: the second bank of the same definitions gets the very
// clips of the first without rendering, a new process reads the cache file back sample for
// sample, edited definitions miss, and a damaged file is ignored with one line and made again.
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundCache.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace Zelmora::Engine {
namespace {

// The cache key is computed from this exact text, so a test that calls File() must load this same
// string.
constexpr const char* kDefinitions = R"({
    "instruments": {"blip": {"wave": "square", "length": 0.1}},
    "sounds": {"Blip": {"layers": [{"instrument": "blip"}]}, "Hum": {"layers": [{"wave": "sine", "length": 0.3}]}}
})";

// Gives each test a folder of its own, named by process id and test name, so that test processes
// running side by side do not share cache files. The clips held in memory belong to the whole
// process and not to a bank, so they are dropped both before and after each test.
class SoundCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundCache::ForgetMemory();
        folder = std::filesystem::temp_directory_path() /
                 ("sound-cache-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only removes leftovers and does not create the folder, so the first load has to make it.
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        SoundCache::ForgetMemory();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path File() const { return SoundCache::FileFor(folder, SoundCache::KeyOf(kDefinitions)); }

    std::filesystem::path folder;
};

TEST_F(SoundCacheTest, ASecondLoadGetsTheSameClipsFromMemoryAndANewProcessReadsTheFile) {
    SoundBank first;
    ASSERT_TRUE(first.LoadFromText(kDefinitions, "cached.json", folder));
    ASSERT_TRUE(std::filesystem::exists(File()));

    SoundBank second;
    ASSERT_TRUE(second.LoadFromText(kDefinitions, "cached.json", folder));
    // Compares the clip handles, not the samples, so an equal but separately rendered clip would
    // fail.
    EXPECT_EQ(second.Get("Blip"), first.Get("Blip")) << "the same clip, not a second rendering";
    EXPECT_EQ(second.Names(), first.Names());

    // What a later start sees: nothing in memory, the file on disk.
    SoundCache::ForgetMemory();
    // Starts after the first two loads, so an empty log means that reading a good file says
    // nothing.
    LogCapture log;
    SoundBank later;
    ASSERT_TRUE(later.LoadFromText(kDefinitions, "cached.json", folder));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(later.Names(), first.Names());
    for (const auto& name : first.Names()) {
        // The first bank is still alive and holds its clips, so a different handle means a new
        // clip was built from the file.
        EXPECT_NE(later.Get(name), first.Get(name)) << "read back, not shared";
        EXPECT_EQ(later.Get(name)->Samples(), first.Get(name)->Samples()) << name;
        EXPECT_EQ(later.Get(name)->Name(), name);
    }
}

TEST_F(SoundCacheTest, EditedDefinitionsMissAndReplaceTheOldFile) {
    SoundBank bank;
    ASSERT_TRUE(bank.LoadFromText(kDefinitions, "cached.json", folder));
    const std::string edited = R"({"sounds": {"Blip": {"layers": [{"wave": "triangle", "length": 0.1}]}}})";
    ASSERT_TRUE(bank.LoadFromText(edited, "cached.json", folder));
    EXPECT_FALSE(bank.Contains("Hum"));
    // File() still gives the path for the old text, so this shows that a folder does not pile up
    // files for outdated definitions.
    EXPECT_FALSE(std::filesystem::exists(File())) << "the old definitions' file is gone";
    EXPECT_TRUE(std::filesystem::exists(SoundCache::FileFor(folder, SoundCache::KeyOf(edited))));
}

TEST_F(SoundCacheTest, ADamagedFileIsIgnoredWithOneLineAndMadeAgain) {
    SoundBank original;
    ASSERT_TRUE(original.LoadFromText(kDefinitions, "cached.json", folder));
    // Serves as the reference for the rewritten file and also sets where the damage lands: the
    // middle for one case, a third for the cut.
    const auto size = std::filesystem::file_size(File());

    // The cases run in order on the same file. Each relies on the one before having ended with a
    // good file again.
    const struct {
        const char* name;
        std::function<void(std::fstream&)> damage;
        bool cut;
    } cases[] = {
        {"a flipped sample", [&](std::fstream& f) { f.seekp(static_cast<std::streamoff>(size / 2)); f.put('\x5A'); }, false},
        {"a flipped length", [](std::fstream& f) { f.seekp(28); f.put('\x7F'); }, false},
        {"another format", [](std::fstream& f) { f.seekp(0); f.write("RIFFWAVE", 8); }, false},
        {"cut short", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cutting works on the path, not on an open stream, so this case has no damage function
        // and must not reach the call below.
        if (c.cut) {
            std::filesystem::resize_file(File(), size / 3);
        } else {
            // Opening for both reading and writing keeps the contents, where writing alone would
            // empty the file. The stream closes at the end of this block, which puts the changed
            // byte on disk before the load.
            std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
            c.damage(f);
        }
        // Without this the load could be served from memory and never look at the damaged file.
        SoundCache::ForgetMemory();
        LogCapture log;
        SoundBank bank;
        ASSERT_TRUE(bank.LoadFromText(kDefinitions, "cached.json", folder));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("sound cache", LogLevel::Warning));
        EXPECT_TRUE(log.Contains(File().string(), LogLevel::Warning));
        for (const auto& name : original.Names()) EXPECT_EQ(bank.Get(name)->Samples(), original.Get(name)->Samples());

        // Made again: the next start reads it without a word.
        SoundCache::ForgetMemory();
        log.Clear();
        SoundBank next;
        ASSERT_TRUE(next.LoadFromText(kDefinitions, "cached.json", folder));
        EXPECT_TRUE(log.Lines().empty());
        // The same size as the first time shows the file was written whole, also after the cut to
        // a third.
        EXPECT_EQ(std::filesystem::file_size(File()), size);
    }
}

TEST_F(SoundCacheTest, ABrokenEntryIsKeptNowhereAndSaysSoAtEveryLoad) {
    const char* broken = R"({"sounds": {"Good": {"layers": [{}]}, "Bad": {"layers": [{"wave": "kazoo"}]}}})";
    // Memory is deliberately not cleared between the two passes. If the first load had been kept
    // there, the second could skip rendering and lose the error.
    for (int load = 0; load < 2; ++load) {
        LogCapture log;
        SoundBank bank;
        ASSERT_TRUE(bank.LoadFromText(broken, "broken.json", folder));
        EXPECT_TRUE(log.Contains("'Bad'", LogLevel::Error)) << "load " << load;
    }
    // One broken sound keeps the whole set out of the cache, Good included.
    EXPECT_FALSE(std::filesystem::exists(SoundCache::FileFor(folder, SoundCache::KeyOf(broken))));
}

}  // namespace
}  // namespace Zelmora::Engine
