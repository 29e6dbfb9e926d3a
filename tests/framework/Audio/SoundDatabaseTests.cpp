/*
 * Checks how sound and music types resolve to clips through the sound database. The first test
 * goes through the audio manager's start-up, while the other two load a database directly, from a
 * bank holding three sounds and from a path that cannot be read. In each failing load the database
 * still has to be filled to its full size, so a lookup yields an empty clip instead of running
 * past the end.
 */
#include "tests/framework/Audio/AudioWorld.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

#include <set>

namespace Zelmora::Game {
namespace {

class GameSounds : public AudioWorld {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so a flag set here is already in
    // place when the set-up runs. The test then calls Initialize itself.
    GameSounds() { setUpDevice = false; }
};

// Start-up on the application's device reads the game's own definitions.
TEST_F(GameSounds, InitializeLoadsEveryTypeFromTheDefinitionsUnderItsOwnName) {
    Engine::LogCapture log;
    audio->Initialize();
    ASSERT_TRUE(audio->IsSetUp());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);

    // Collects clips by address. Two types sharing one clip would leave the set smaller than the
    // two type counts added together, which the size check below catches.
    std::set<const Engine::AudioClip*> distinct;
    for (int i = 0; i < SoundDatabase::kSoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        const SoundTrack& track = audio->soundDatabase.GetAudio(type);
        EXPECT_EQ(track.id, ToString(type));
        EXPECT_EQ(track.audioClip->Name(), ToString(type));
        // A clip can carry the right name and still hold only silence, so its signal level is
        // checked as well.
        EXPECT_GT(track.audioClip->Rms(), 0.01f) << ToString(type);
        EXPECT_GT(track.clipVolume, 0.0f) << ToString(type);
        EXPECT_LE(track.clipVolume, 1.0f) << ToString(type);
        distinct.insert(track.audioClip.get());
    }
    for (int i = 0; i < SoundDatabase::kMusicTypeCount; ++i) {
        const auto type = static_cast<MusicType>(i);
        EXPECT_EQ(audio->soundDatabase.GetAudio(type)->Name(), ToString(type));
        EXPECT_GT(audio->soundDatabase.GetAudio(type)->Length(), 5.0f) << ToString(type) << " is a piece, not a jingle";
        distinct.insert(audio->soundDatabase.GetAudio(type).get());
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(SoundDatabase::kSoundTypeCount + SoundDatabase::kMusicTypeCount));
    EXPECT_EQ(audio->boostSource.Clip(), audio->soundDatabase.GetAudio(SoundType::BoostIngame).audioClip);
}

TEST(SoundDatabase, AMissingDefinitionSilencesOnlyItsOwnEntryAndLookupsStayInRange) {
    Engine::LogCapture log;
    Engine::SoundBank bank;
    // The bank lists its sounds in the order Ingame, EatFood, ButtonUI. A database that filled its
    // entries by position in the bank would hand out the wrong clips below.
    ASSERT_TRUE(bank.LoadFromText(R"({"sounds": {
        "Ingame": {"layers": [{"length": 0.3}]},
        "EatFood": {"layers": [{"length": 0.2}]},
        "ButtonUI": {"layers": [{"length": 0.1}]}
    }})",
                                  "few.json"));
    SoundDatabase database;
    EXPECT_FALSE(database.Load(bank));
    // The sizes are asserted before any lookup, since the later checks mean nothing on a database
    // that was only partly filled.
    ASSERT_EQ(database.soundTracks.size(), static_cast<size_t>(SoundDatabase::kSoundTypeCount));
    ASSERT_EQ(database.musicTracks.size(), static_cast<size_t>(SoundDatabase::kMusicTypeCount));
    EXPECT_EQ(database.GetAudio(SoundType::ButtonUI).audioClip, bank.Get("ButtonUI"));
    EXPECT_EQ(database.GetAudio(SoundType::EatFood).audioClip, bank.Get("EatFood")) << "by name, not position";
    EXPECT_TRUE(database.GetAudio(SoundType::Thud).audioClip->IsEmpty());
    EXPECT_TRUE(database.GetAudio(MusicType::MenuTrack)->IsEmpty());
    EXPECT_EQ(database.GetAudio(MusicType::Ingame), bank.Get("Ingame"));
    ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1) << "one line for all that is missing";
    EXPECT_TRUE(log.Contains("Thud"));
    EXPECT_TRUE(log.Contains("MenuTrack"));

    // Clearing drops the load's error, so the count below covers just the two lookups: 13 and -1
    // match no entry, and each adds one warning.
    log.Clear();
    EXPECT_TRUE(database.GetAudio(static_cast<SoundType>(13)).audioClip->IsEmpty());
    EXPECT_TRUE(database.GetAudio(static_cast<MusicType>(-1))->IsEmpty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

TEST(SoundDatabase, AnUnreadableFileStillFillsEveryEntryWithSilence) {
    Engine::LogCapture log;
    SoundDatabase database;
    // The explicit path selects the overload that reads a file, not the one taking a bank.
    EXPECT_FALSE(database.Load(std::filesystem::path("/nonexistent/sounds.json")));
    EXPECT_TRUE(log.Contains("/nonexistent/sounds.json"));
    EXPECT_EQ(log.Lines().size(), 1u) << "the file is named once, not every sound in it";
    ASSERT_EQ(database.soundTracks.size(), static_cast<size_t>(SoundDatabase::kSoundTypeCount));
    EXPECT_TRUE(database.GetAudio(SoundType::TimeTick).audioClip->IsEmpty());
}

}  // namespace
}  // namespace Zelmora::Game
