// A headless application with a sound service set up on its silent device, clips of known
// lengths, and the player's settings in a fresh store of their own, for the audio tests.
#pragma once

#include "engine/app/HeadlessDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/LocalPreferences.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/Audio/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace Zelmora::Game {

// Builds a clip of the given length with two samples per frame, all at the same level. Rounding
// matters because the float product can land just below a whole frame count, and a plain cast
// would then lose a frame.
inline Engine::ClipRef MakeClip(const std::string& name, float seconds) {
    const auto frames = static_cast<size_t>(std::lround(seconds * Engine::AudioClip::kSampleRate));
    return std::make_shared<const Engine::AudioClip>(name, std::vector<int16_t>(frames * 2, 1000));
}

// Base fixture for the audio tests. SetUp opens the preferences, then starts the driver, then
// makes the manager that uses both; TearDown takes them apart in the opposite order. GoogleTest
// calls TearDown even when an ASSERT in SetUp fails, and resetting the still empty pointers then
// does nothing.
class AudioWorld : public ::testing::Test {
protected:
    static constexpr float kEffectLength = 0.8f;
    static constexpr float kBoostLength = 1.0f;
    static constexpr float kMusicLength = 4.0f;

    // Every effect 0.8 s long (the boost 1 s) at a volume of its own, both pieces 4 s.
    static SoundDatabase MadeDatabase() {
        SoundDatabase database;
        for (int i = 0; i < SoundDatabase::kSoundTypeCount; ++i) {
            const auto type = static_cast<SoundType>(i);
            const float length = type == SoundType::BoostIngame ? kBoostLength : kEffectLength;
            // Volumes rise by 0.05 per type, 0.3 for the first and 0.4 for the third, so a test
            // can tell which track's volume was used.
            database.soundTracks.push_back({std::string(ToString(type)), type,
                                            MakeClip(std::string(ToString(type)), length), 0.3f + 0.05f * i});
        }
        for (int i = 0; i < SoundDatabase::kMusicTypeCount; ++i) {
            const auto type = static_cast<MusicType>(i);
            database.musicTracks.push_back(
                {std::string(ToString(type)), type, MakeClip(std::string(ToString(type)), kMusicLength), 1.0f});
        }
        return database;
    }

    void SetUp() override {
        // Process id and test name keep tests that run side by side out of each other's store. The
        // folder is emptied first, since an interrupted run with the same id may have left one
        // behind.
        prefsDir = std::filesystem::temp_directory_path() /
                   ("audio-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefsDir);
        std::filesystem::create_directories(prefsDir);
        ASSERT_TRUE(Engine::LocalPreferences::Open(prefsDir / "prefs.db"));
        driver = std::make_unique<Engine::HeadlessDriver>(false);
        ASSERT_TRUE(driver->ok());
        audio = std::make_unique<AudioManager>();
        // Without this call the manager exists but has neither a device nor sounds.
        if (setUpDevice) audio->Setup(Engine::Application::Audio(), MadeDatabase());
    }

    void TearDown() override {
        // The manager goes while the driver it was set up with is still there. Time scale, pools
        // and scene registrations are static and would otherwise carry over into the next test.
        audio.reset();
        Engine::Clock::timeScale = 1.0f;
        Engine::ObjectPool::Reset();
        driver.reset();
        Engine::SceneManager::ClearRegistrations();
        // Closed before its folder is deleted.
        Engine::LocalPreferences::Close();
        std::filesystem::remove_all(prefsDir);
    }

    // Frames at the fixed frame time covering this many seconds of real (and game) time.
    void Run(float seconds) { driver->RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    Engine::AudioChannel& Music() { return Engine::Application::Audio().Music(); }
    const SoundTrack& Track(SoundType type) const { return audio->soundDatabase.GetAudio(type); }
    // Both counts go by the key of the manager's own template, so objects pooled under other keys
    // are not included.
    int Taken() const { return Engine::ObjectPool::TakenCount(audio->poolableTemplate.key); }
    int Spare() const { return Engine::ObjectPool::SpareCount(audio->poolableTemplate.key); }

    // A derived fixture has to clear this before SetUp runs, for example in its constructor.
    bool setUpDevice = true;
    std::filesystem::path prefsDir;
    std::unique_ptr<Engine::HeadlessDriver> driver;
    // Declared after the driver, so it is also destroyed before it.
    std::unique_ptr<AudioManager> audio;
};

}  // namespace Zelmora::Game
