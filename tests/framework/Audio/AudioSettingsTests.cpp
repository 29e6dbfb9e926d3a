/*
 * Checks that the sound, music and vibration switches are read from and written to the local
 * preferences, and that vibrating obeys its switch. The three settings are described as data, a
 * key with its getter and setter, so the same checks run over all of them. The getters follow the
 * store as it is at the time of the call, which lets a test change a stored value behind the
 * manager's back.
 */
#include "tests/framework/Audio/AudioWorld.h"

#include "engine/core/Log.h"

#include <optional>
#include <string_view>

namespace Zelmora::Game {
namespace {

using Getter = bool (AudioManager::*)() const;
using Setter = void (AudioManager::*)(bool);

// Pointers to members, so a setting can be applied to any manager, including one made after the
// store is reopened.
struct Setting {
    const char* key;
    Getter allowed;
    Setter set;
};
const Setting kSounds{"sounds", &AudioManager::IsSoundAllowed, &AudioManager::SetSounds};
const Setting kMusic{"music", &AudioManager::IsMusicAllowed, &AudioManager::SetMusic};
const Setting kVibrations{"vibrations", &AudioManager::AreVibrationsAllowed, &AudioManager::SetVibrations};

using AudioSettings = AudioWorld;

TEST_F(AudioSettings, DefaultsAndStoredValuesCountAsOnOnlyWhenExactlyOne) {
    struct Case {
        Setting setting;
        std::optional<int> stored;
        bool on;
    };
    // With nothing stored, sounds and music are on but vibrations are off. A stored 2 or -1 counts
    // as off, not as true.
    const Case cases[] = {
        {kSounds, std::nullopt, true},     {kMusic, std::nullopt, true},     {kVibrations, std::nullopt, false},
        {kSounds, 1, true},                {kMusic, 1, true},                {kVibrations, 1, true},
        {kSounds, 0, false},               {kMusic, 0, false},               {kVibrations, 0, false},
        {kSounds, 2, false},               {kMusic, 2, false},               {kVibrations, 2, false},
        {kSounds, -1, false},
    };
    for (const Case& c : cases) {
        // Wiping the store keeps the previous case's value out and makes "nothing stored" real.
        Engine::LocalPreferences::DeleteAll();
        if (c.stored) Engine::LocalPreferences::SetInt(c.setting.key, *c.stored);
        EXPECT_EQ((audio.get()->*c.setting.allowed)(), c.on)
            << c.setting.key << " stored as " << (c.stored ? std::to_string(*c.stored) : "nothing");
    }
}

TEST_F(AudioSettings, EachSetterStoresOneOrZeroUnderItsOwnKeyAndSurvivesReopening) {
    for (const Setting& setting : {kSounds, kMusic, kVibrations}) {
        for (bool value : {true, false, true}) {
            Engine::LocalPreferences::DeleteAll();
            (audio.get()->*setting.set)(value);
            // The fallback 7 is neither of the valid values, so a setter that wrote nothing, or
            // wrote under another key, cannot pass.
            EXPECT_EQ(Engine::LocalPreferences::GetInt(setting.key, 7), value ? 1 : 0) << setting.key;
            for (const Setting& other : {kSounds, kMusic, kVibrations}) {
                if (std::string_view(other.key) != setting.key) {
                    EXPECT_FALSE(Engine::LocalPreferences::HasKey(other.key)) << setting.key;
                }
            }

            // The new manager shares no state with the one that stored the value, so it can know
            // it only from the reopened file.
            Engine::LocalPreferences::Close();
            ASSERT_TRUE(Engine::LocalPreferences::Open(prefsDir / "prefs.db"));
            AudioManager fresh;
            EXPECT_EQ((fresh.*setting.allowed)(), value) << setting.key << " after reopening";
        }
    }
}

TEST_F(AudioSettings, VibrateHonoursTheSettingAndSaysOnceThatTheDeviceHasNone) {
    // Capturing starts before the first call, so a message logged while vibrations are off would
    // be counted too.
    Engine::LogCapture log;
    audio->Vibrate();
    EXPECT_EQ(audio->VibrationCount(), 0) << "off when nothing is stored";

    audio->SetVibrations(true);
    audio->Vibrate();
    audio->Vibrate();
    EXPECT_EQ(audio->VibrationCount(), 2);
    // Both calls count as vibrations, but only one message may be logged.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 1);
    EXPECT_TRUE(log.Contains("vibration", Engine::LogLevel::Info));

    audio->SetVibrations(false);
    audio->Vibrate();
    EXPECT_EQ(audio->VibrationCount(), 2);
}

}  // namespace
}  // namespace Zelmora::Game
