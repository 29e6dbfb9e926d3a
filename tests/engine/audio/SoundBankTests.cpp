/*
 * Runs a sound bank over the game's own sounds.json and over small definitions written inline. The
 * game file is loaded from the data directory and its clips are measured, so a bad edit to the
 * data fails here. The inline texts and a missing path check what a load leaves behind: its return
 * value, the log lines and the clips that lookups hand out. Where a test reads the log, the
 * capture is created before the bank so that it also holds what the load says.
 */
#include "engine/audio/SoundBank.h"

#include "engine/core/Log.h"
#include "tests/engine/audio/ClipMeasure.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zelmora::Engine {
namespace {

const std::filesystem::path kGameSounds = std::filesystem::path(SQUIRMIX_DATA_DIR) / "sounds.json";

// The game asks for its effects and music by these names; a missing one would play as silence.
struct GameSound {
    const char* name;
    // Both bounds are inclusive: SpinWheel passes at exactly 3.0 or 5.5 seconds.
    float shortest;  // seconds
    float longest;
};

// Only this table notices a name that has gone from the file; the test that walks the bank's own
// names would still pass.
constexpr GameSound kGameSoundNames[] = {
    {"ButtonUI", 0.01f, 0.3f},        {"EatFood", 0.02f, 0.3f},         {"BoostIngame", 0.1f, 1.5f},
    {"GameOver", 1.0f, 6.0f},         {"Thud", 0.1f, 1.0f},             {"WormSquish", 0.05f, 1.0f},
    {"PlayerSquish", 0.1f, 1.5f},     {"EliminationSound", 0.3f, 3.0f}, {"NavigationButton", 0.01f, 0.3f},
    {"SpinWheel", 3.0f, 5.5f},        {"Reward", 0.3f, 3.0f},           {"TimeTick", 0.01f, 0.3f},
    {"TimeWarning", 0.3f, 2.5f},      {"MenuTrack", 16.0f, 30.0f},      {"Ingame", 12.0f, 30.0f},
};

TEST(SoundBankGameFile, LoadsCleanlyWithEverySoundTheGameNamesAudible) {
    LogCapture log;
    SoundBank bank;
    ASSERT_TRUE(bank.Load(kGameSounds));
    // A warning here is a typo in a key that quietly changes how a sound is made.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;

    for (const auto& sound : kGameSoundNames) {
        SCOPED_TRACE(sound.name);
        // Checked before the lookup, so that a missing name is reported as missing and not as a
        // clip that is too quiet.
        ASSERT_TRUE(bank.Contains(sound.name));
        const auto clip = bank.Get(sound.name);
        EXPECT_GT(clip->Rms(), 0.02f);
        EXPECT_GE(clip->Length(), sound.shortest);
        EXPECT_LE(clip->Length(), sound.longest);
    }
}

TEST(SoundBankGameFile, EverySoundInTheFileRendersAudible) {
    SoundBank bank;
    ASSERT_TRUE(bank.Load(kGameSounds));
    // With no names the loop below would pass without checking a single clip.
    ASSERT_FALSE(bank.Names().empty());
    for (const auto& name : bank.Names()) EXPECT_GT(bank.Get(name)->Rms(), 0.01f) << name;
}

TEST(SoundBankLoading, MissingFileLogsItsPathAndEveryLookupIsSilent) {
    LogCapture log;
    SoundBank bank;
    EXPECT_FALSE(bank.Load("/nonexistent/sounds.json"));
    EXPECT_TRUE(log.Contains("/nonexistent/sounds.json", LogLevel::Error));
    // Drops the line logged by the load, so the count below covers the lookup alone.
    log.Clear();

    const auto clip = bank.Get("ButtonUI");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsEmpty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("ButtonUI", LogLevel::Error));
    // The log was cleared after the load, so the bank must still know the path that failed.
    EXPECT_TRUE(log.Contains("/nonexistent/sounds.json", LogLevel::Error));
}

TEST(SoundBankLoading, UnusableTextLogsOneLineNamingTheSource) {
    // In turn: a syntax error, valid JSON that is not an object, sounds of the wrong type, and no
    // sounds at all.
    const char* texts[] = {"{ not json", "[]", R"({"sounds": 4})", R"({"instruments": {}})"};
    for (const char* text : texts) {
        LogCapture log;
        SoundBank bank;
        EXPECT_FALSE(bank.LoadFromText(text, "broken.json")) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_TRUE(log.Contains("broken.json", LogLevel::Error)) << text;
        EXPECT_TRUE(bank.Names().empty());
    }
}

TEST(SoundBankLoading, OneBrokenEntryStaysSilentWithoutSpoilingTheOthers) {
    LogCapture log;
    SoundBank bank;
    ASSERT_TRUE(bank.LoadFromText(R"({
        "instruments": {"blip": {"wave": "square", "length": 0.1}},
        "sounds": {
            "Good": {"layers": [{"instrument": "blip"}]},
            "Bad": {"layers": [{"wave": "kazoo"}]},
            "AlsoGood": {"layers": [{"length": 0.2}]}
        }})",
                                  "mixed.json"));
    // Names come in file order, since sorting would put AlsoGood first, and the broken entry keeps
    // its place.
    EXPECT_EQ(bank.Names(), (std::vector<std::string>{"Good", "Bad", "AlsoGood"}));
    EXPECT_GT(bank.Get("Good")->Rms(), 0.01f);
    EXPECT_GT(bank.Get("AlsoGood")->Rms(), 0.01f);
    EXPECT_TRUE(bank.Get("Bad")->IsEmpty());
    // Counted after the lookups, so loading and asking for Bad together log one error.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("mixed.json: sound 'Bad'", LogLevel::Error));
}

TEST(SoundBankLoading, LoadingAgainReplacesWhatWasThere) {
    SoundBank bank;
    ASSERT_TRUE(bank.LoadFromText(R"({"sounds": {"First": {"layers": [{}]}}})", "a.json"));
    ASSERT_TRUE(bank.LoadFromText(R"({"sounds": {"Second": {"layers": [{}]}}})", "b.json"));
    EXPECT_FALSE(bank.Contains("First"));
    EXPECT_TRUE(bank.Contains("Second"));
}

}  // namespace
}  // namespace Zelmora::Engine
