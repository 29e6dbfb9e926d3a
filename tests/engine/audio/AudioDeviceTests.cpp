/*
 * Checks the audio device's channels, fades, volumes and one-shot effects without listening to
 * anything. Most tests give the device a backend that writes down the calls it receives, then move
 * time on by calling Update in fixed steps, so results do not hang on the machine's speed. They
 * compare two sides: what a channel reports about itself and what reached the backend. The last
 * tests swap that backend for the silent driver and for SDL_mixer on its dummy driver.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace Zelmora::Engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two samples per frame, as the clip is stereo, and rounded so that a float product just below a
// whole number does not lose a frame. The samples are a constant 1000; the tests look at length
// and name, not at sound.
ClipRef MakeClip(float seconds, const char* name = "clip") {
    const auto frames = static_cast<size_t>(std::lround(seconds * AudioClip::kSampleRate));
    return std::make_shared<const AudioClip>(name, std::vector<int16_t>(frames * 2, 1000));
}

// Remembers what the device asked of the sound hardware.
struct BackendRecord {
    // Holds the latest volume per channel. Reading a channel that was never set inserts 0, so a
    // test should take its channel number from plays first.
    std::map<int, float> volume;
    // One entry per Play call in order, repeats included, so back() is the channel started last
    // and size() counts restarts too.
    std::vector<int> plays;
    std::vector<int> stops;
    int reserved = 0;
};

class RecordingBackend final : public AudioBackend {
public:
    explicit RecordingBackend(BackendRecord& record) : record(record) {}
    std::string_view Name() const override { return "recording"; }
    void ReserveChannels(int count) override { record.reserved = std::max(record.reserved, count); }
    void Play(int channel, const ClipRef&, bool) override {
        // The rule for each backend call to Play: the channel must have been reserved before.
        // After ReserveChannels(4), channels 0 to 3 may play.
        EXPECT_LT(channel, record.reserved);
        record.plays.push_back(channel);
    }
    void Stop(int channel) override { record.stops.push_back(channel); }
    void SetVolume(int channel, float volume) override { record.volume[channel] = volume; }

private:
    BackendRecord& record;
};

class AudioDeviceTest : public ::testing::Test {
protected:
    void Step(float seconds) {
        // Rounds to whole frames: 0.45 seconds is 27 updates and 0.1 is 6. Plain truncation could
        // drop a frame when the division lands just under a whole number.
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames) device->Update(kFrame);
    }

    // Must stay declared above device. Members are destroyed in reverse order, so the backend,
    // which holds a reference to this record, goes first and may still write its last stops.
    BackendRecord record;
    std::shared_ptr<AudioDevice> device = AudioDevice::Create(std::make_unique<RecordingBackend>(record));
};

// 27 frames stay inside the half second; six more make 33, or 0.55 seconds, and pass its end.
TEST_F(AudioDeviceTest, ClipPlaysForItsLengthOnStepTime) {
    AudioChannel channel = device->CreateChannel();
    channel.Play(MakeClip(0.5f));
    EXPECT_TRUE(channel.IsPlaying());
    Step(0.45f);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_NEAR(channel.Time(), 0.45f, 1e-4f);
    Step(0.1f);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioDeviceTest, LoopingClipWrapsAndPlaysOnUntilStopped) {
    AudioChannel channel = device->CreateChannel();
    channel.SetLoop(true);
    channel.Play(MakeClip(0.5f));
    // Four full rounds of 0.5 take 2.0 of the 2.2 seconds, which leaves the position at 0.2 in the
    // fifth.
    Step(2.2f);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_NEAR(channel.Time(), 0.2f, 1e-3f);
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioDeviceTest, PlayRestartsFromTheBeginningAndANewClipStopsTheOld) {
    AudioChannel channel = device->CreateChannel();
    channel.Play(MakeClip(1.0f, "first"));
    Step(0.5f);
    channel.Play();
    EXPECT_NEAR(channel.Time(), 0.0f, 1e-6f);
    // A restart has to reach the backend as a second Play; resetting the channel's own clock alone
    // would leave the hardware in mid-clip.
    EXPECT_EQ(record.plays.size(), 2u);

    channel.SetClip(MakeClip(1.0f, "second"));
    // SetClip stops the old sound but does not start the new one; that takes a Play.
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(channel.Clip()->Name(), "second");
    EXPECT_FALSE(record.stops.empty());
}

// Looping is switched on because it is the hard case: a clip of length zero has no end to wrap at,
// so it must be refused from the start. A null clip is treated alike, and no Play may reach the
// backend.
TEST_F(AudioDeviceTest, EmptyClipNeverCountsAsPlaying) {
    AudioChannel channel = device->CreateChannel();
    channel.SetLoop(true);
    channel.Play(AudioClip::Silence());
    EXPECT_FALSE(channel.IsPlaying());
    channel.Play(nullptr);
    Step(0.1f);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(record.plays.empty());
    EXPECT_FALSE(device->PlayOneShot(AudioClip::Silence()));
}

struct FadeCase {
    // Becomes part of the test's name through the generator below, so it must be unique and made
    // of letters, digits or underscores.
    const char* label;
    float from;
    float to;
    float seconds;
};

class AudioDeviceFade : public AudioDeviceTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(AudioDeviceFade, ReachesItsTargetAfterItsDurationAndPassesHalfwayOnTheWay) {
    const FadeCase& fade = GetParam();
    AudioChannel& music = device->Music();
    music.SetVolume(fade.from);
    music.FadeVolume(fade.to, fade.seconds);
    EXPECT_TRUE(music.IsFading());

    // Each duration in the list halves to a whole number of frames, so the two steps add up to the
    // full fade. "Down" takes 1.5 seconds: 45 frames bring 0.9 to about 0.75, and 45 more to 0.6.
    Step(fade.seconds / 2.0f);
    const float halfway = (fade.from + fade.to) / 2.0f;
    EXPECT_NEAR(music.Volume(), halfway, 0.02f);
    EXPECT_TRUE(music.IsFading());

    Step(fade.seconds / 2.0f);
    EXPECT_FLOAT_EQ(music.Volume(), fade.to);
    EXPECT_FALSE(music.IsFading());
    EXPECT_FLOAT_EQ(record.volume[0], fade.to);  // the music channel is the device's first
}

INSTANTIATE_TEST_SUITE_P(Fades, AudioDeviceFade,
                         ::testing::Values(FadeCase{"InFromSilence", 0.0f, 0.1f, 1.0f}, FadeCase{"OutToSilence", 1.0f, 0.0f, 0.5f},
                                           FadeCase{"UpOverSeconds", 0.3f, 0.8f, 2.0f}, FadeCase{"Down", 0.9f, 0.6f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioDeviceTest, LaterFadeTakesOverFromTheVolumeReachedAndTheEarlierOneStaysGone) {
    AudioChannel& music = device->Music();
    music.SetVolume(0.0f);
    music.FadeVolume(1.0f, 1.0f);
    Step(0.5f);
    // About 0.5, halfway up. The next frame must come out lower, which it would not if the new
    // fade began from the old target of 1.
    const float reached = music.Volume();
    music.FadeVolume(0.0f, 0.5f);
    device->Update(kFrame);
    EXPECT_LT(music.Volume(), reached);
    Step(0.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
    // The first fade would have ended here at full volume.
    Step(1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
}

TEST_F(AudioDeviceTest, SettingTheVolumeEndsAFade) {
    AudioChannel& music = device->Music();
    music.SetVolume(0.0f);
    music.FadeVolume(1.0f, 1.0f);
    Step(0.25f);
    music.SetVolume(0.0f);
    EXPECT_FALSE(music.IsFading());
    // Runs past the time the cancelled fade had left, so a fade that was merely hidden would show
    // by raising the volume again.
    Step(1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
}

TEST_F(AudioDeviceTest, FadeWithoutDurationAndOutOfRangeVolumesApplyAtOnceClamped) {
    AudioChannel channel = device->CreateChannel();
    channel.FadeVolume(0.4f, 0.0f);
    EXPECT_FLOAT_EQ(channel.Volume(), 0.4f);
    EXPECT_FALSE(channel.IsFading());
    channel.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(channel.Volume(), 1.0f);
    // The target is clamped to 0 as well, so the fade ends there and not at -2.
    channel.FadeVolume(-2.0f, 0.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(channel.Volume(), 0.0f);
}

TEST_F(AudioDeviceTest, MasterVolumeScalesWhatReachesTheHardware) {
    AudioChannel channel = device->CreateChannel();
    channel.SetVolume(0.5f);
    device->SetMasterVolume(0.5f);
    channel.Play(MakeClip(1.0f));
    ASSERT_EQ(record.plays.size(), 1u);
    const int slot = record.plays.back();
    // Channel times master, 0.5 * 0.5. After the fade it is 1.0 * 0.5, and a master of 0 must
    // arrive without waiting for an Update.
    EXPECT_FLOAT_EQ(record.volume[slot], 0.25f);

    channel.FadeVolume(1.0f, 1.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(record.volume[slot], 0.5f);
    device->SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(record.volume[slot], 0.0f);
    EXPECT_FLOAT_EQ(channel.Volume(), 1.0f);  // the channel keeps its own setting
}

TEST_F(AudioDeviceTest, OneShotsOverlapOnTheirOwnChannelsAndTheOldestIsCutWhenAllSound) {
    std::vector<int> used;
    for (int i = 0; i < AudioDevice::kEffectChannels; ++i) {
        ASSERT_TRUE(device->PlayOneShot(MakeClip(1.0f), 0.7f));
        used.push_back(record.plays.back());
        // One frame between starts gives each effect its own age, so that "the oldest" below means
        // exactly one channel.
        device->Update(kFrame);
    }
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::unique(used.begin(), used.end()), used.end()) << "two effects shared a channel";
    EXPECT_FLOAT_EQ(record.volume[used.front()], 0.7f);

    // Taken from plays, which keeps the order of starting; used has been sorted by channel number
    // by now.
    const int firstStarted = record.plays.front();
    device->PlayOneShot(MakeClip(1.0f));
    EXPECT_EQ(record.plays.back(), firstStarted);

    // Once they have finished, later effects reuse the same channels.
    const int inUse = device->ChannelsInUse();
    Step(1.1f);
    device->PlayOneShot(MakeClip(0.2f));
    EXPECT_EQ(device->ChannelsInUse(), inUse);
}

TEST_F(AudioDeviceTest, DestroyedChannelGivesItsVoiceBackForTheNextOne) {
    const int before = device->ChannelsInUse();
    int slot = -1;
    {
        AudioChannel channel = device->CreateChannel();
        channel.Play(MakeClip(1.0f));
        slot = record.plays.back();
        EXPECT_EQ(device->ChannelsInUse(), before + 1);
    }
    // Leaving the block destroys the channel while its clip still sounds, so its voice must be
    // both stopped and returned.
    EXPECT_EQ(device->ChannelsInUse(), before);
    EXPECT_EQ(record.stops.back(), slot);

    AudioChannel next = device->CreateChannel();
    next.Play(MakeClip(1.0f));
    // The freed slot is handed out again, and the new owner must find default settings on it.
    EXPECT_EQ(record.plays.back(), slot);
    EXPECT_FLOAT_EQ(next.Volume(), 1.0f);
    EXPECT_FALSE(next.IsLooping());
}

TEST_F(AudioDeviceTest, MovedChannelKeepsItsVoiceAndTheEmptiedOneIsInert) {
    AudioChannel first = device->CreateChannel();
    first.SetVolume(0.3f);
    AudioChannel second = std::move(first);
    EXPECT_FALSE(first.IsValid());  // NOLINT(bugprone-use-after-move): testing exactly that
    first.Play(MakeClip(1.0f));
    EXPECT_TRUE(record.plays.empty());
    EXPECT_FLOAT_EQ(second.Volume(), 0.3f);

    AudioChannel third = device->CreateChannel();
    // Counts the voices of second and third. The assignment leaves one of them, with second's
    // volume of 0.3.
    const int inUse = device->ChannelsInUse();
    third = std::move(second);  // third's own voice is given back
    EXPECT_EQ(device->ChannelsInUse(), inUse - 1);
    EXPECT_FLOAT_EQ(third.Volume(), 0.3f);
}

TEST_F(AudioDeviceTest, ChannelOutlivingItsDeviceDoesNothing) {
    AudioChannel channel = device->CreateChannel();
    channel.Play(MakeClip(1.0f));
    // Drops the fixture's shared pointer to the device. The calls below must then do nothing, and
    // Clip() must still return an empty clip rather than null, since it is dereferenced.
    device.reset();
    EXPECT_FALSE(channel.IsValid());
    EXPECT_FALSE(channel.IsPlaying());
    channel.SetVolume(0.5f);
    channel.FadeVolume(1.0f, 1.0f);
    channel.SetLoop(true);
    channel.Play(MakeClip(1.0f));
    channel.Stop();
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_TRUE(channel.Clip()->IsEmpty());
    EXPECT_EQ(channel.Volume(), 0.0f);
}

TEST(AudioDeviceSilent, AcceptsTheWholeApiAndKeepsTheSameTimeline) {
    auto device = AudioDevice::OpenSilent();
    ASSERT_TRUE(device->IsSilent());
    EXPECT_EQ(device->DriverName(), "silent");

    AudioChannel& music = device->Music();
    EXPECT_TRUE(music.IsLooping());
    music.SetVolume(0.0f);
    music.Play(MakeClip(2.0f, "music"));
    music.FadeVolume(0.1f, 1.0f);
    AudioChannel effect = device->CreateChannel();
    effect.SetLoop(false);
    effect.SetVolume(0.8f);
    effect.Play(MakeClip(0.3f));
    EXPECT_TRUE(device->PlayOneShot(MakeClip(0.3f), 0.5f));
    device->SetMasterVolume(0.7f);
    // One second in all: the 0.3 second effect is over, the fade has just reached 0.1, and the
    // two-second music is still in its first round.
    for (int i = 0; i < 60; ++i) device->Update(kFrame);

    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.1f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(music.Clip()->Name(), "music");
    device->StopAll();
    // StopAll ends the sounds but leaves the master volume as it was set.
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(device->MasterVolume(), 0.7f);
}

TEST(AudioDeviceOpen, DummyDriverFallsBackToTheSilentDriver) {
    // The final 1 overwrites a value already in the environment, so the test does not depend on
    // the machine's setting. The dummy driver opens but plays to nobody, and Open prefers the
    // silent driver to it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = AudioDevice::Open();
    EXPECT_TRUE(device->IsSilent());
    device->Music().Play(MakeClip(0.5f));
    EXPECT_TRUE(device->Music().IsPlaying());
}

TEST(AudioDeviceMixer, PlaysThroughSdlMixerOnEveryChannelItHandsOut) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = MixerAudioBackend::Open(/*acceptDummyDriver=*/true);
    if (!backend) GTEST_SKIP() << "SDL_mixer cannot open even the dummy driver here";
    auto device = AudioDevice::Create(std::move(backend));
    ASSERT_EQ(device->DriverName(), "mixer");

    // More channels than the mixer starts with, so the device must have asked for more.
    std::vector<AudioChannel> channels;
    for (int i = 0; i < MIX_CHANNELS + 4; ++i) channels.push_back(device->CreateChannel());
    const auto clip = MakeClip(5.0f);
    channels.back().Play(clip);
    channels.front().SetLoop(true);
    channels.front().Play(clip);
    device->Music().Play(MakeClip(5.0f));
    // Mix_Playing(-1) counts the sounding mixer channels: the last, the first and the music, which
    // therefore runs on an ordinary channel. Five-second clips keep them from ending during the
    // test.
    EXPECT_EQ(Mix_Playing(-1), 3);

    channels.back().Stop();
    EXPECT_EQ(Mix_Playing(-1), 2);
    channels.clear();
    // Destroying the handles also stops the looping first channel, which leaves the music alone.
    EXPECT_EQ(Mix_Playing(-1), 1);
    device.reset();
}

}  // namespace
}  // namespace Zelmora::Engine
