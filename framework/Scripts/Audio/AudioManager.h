// The hub's sound service (ZelmoraManager::Ref->Audio), alive for the whole run. It plays effects
// by SoundType through pooled one-shot players, the menu and match music on the device's one
// music channel with volume fades, the boost sound on a channel of its own, vibrates, and keeps
// the player's three settings (sounds, music, vibrations) in the local preferences, where the
// settings window's toggles read and write them. The match, the menus and the shop call it.
//
// Until Setup (or Initialize, which sets up on the application's device) the service has no
// device: settings work, effects are counted, and nothing sounds, so rules can run without audio.
#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/core/Handle.h"
#include "engine/pool/PoolTemplate.h"
#include "framework/Scripts/Audio/SoundDatabase.h"

#include <array>
#include <memory>
#include <string>

namespace Zelmora::Engine {
class AudioDevice;
class GameObject;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class AudioManager {
public:
    // One vibration on a game controller: a short, firm rumble.
    static constexpr float kRumbleStrength = 0.7f;
    static constexpr float kRumbleSeconds = 0.35f;
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 0.5f;

    SoundDatabase soundDatabase;
    Engine::AudioChannel boostSource;
    Engine::PoolTemplate poolableTemplate;
    // Parent of the pooled players; made in the persistent scene when none is given or it is gone.
    Engine::Handle<Engine::GameObject> poolParent;
    float musicVolume = 0.1f;
    std::string musicKey = "music";
    std::string soundsKey = "sounds";
    std::string vibrationsKey = "vibrations";
    float boostCooldown = 0.3f;
    float lastBoostTime = -999.0f;

    AudioManager() = default;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Binds the service to a device and its clips: the boost channel (holding the boost clip),
    // the music channel and the template of the pooled players.
    void Setup(Engine::AudioDevice& device, SoundDatabase database);
    bool IsSetUp() const;
    // The device's one music channel; null until set up, and again once the device is gone. The
    // device owns it, so the service asks for it each time instead of keeping it.
    Engine::AudioChannel* MusicSource() const;

    // The start-up step: sets up on the application's device with the clips of data/sounds.json
    // (silence when the application runs without audio) when nothing was set up yet, then lets
    // the first fade rise from silence.
    void Initialize();

    void PlaySound(SoundType soundType);
    // For category tabs: the player is held 0.1 s past the clip.
    void PlaySoundNavigation(SoundType soundType);
    // At most once per boostCooldown seconds of game time.
    void PlayBoost();

    // Puts the menu (or match) music on the music channel from its beginning and fades it to
    // musicVolume over 1 s (true) or to silence over 0.5 s (false). Nothing when music is off.
    void FadeMusicMenu(bool active);
    void FadeMusicGame(bool active);
    void StopMusic();

    // One vibration when vibrations are on: a short rumble of the connected controllers that
    // have a motor. Without one the request is only counted, and the first one says so in the log.
    void Vibrate();
    // Whether anything here can be felt: the motors Vibrate drives are game controllers' (a
    // desktop has no motor of its own), so the vibrations setting means something only while a
    // controller with one is connected.
    static bool CanVibrate();

    void SetSounds(bool enabled);
    void SetMusic(bool enabled);
    void SetVibrations(bool enabled);
    bool IsSoundAllowed() const;
    bool IsMusicAllowed() const;
    bool AreVibrationsAllowed() const;

    // Effects started since the last ClearCounts (effects asked for while sounds are off do not
    // count), and vibrations the device was asked for.
    int PlayCount(SoundType type) const;
    void ClearCounts();
    int VibrationCount() const { return vibrations; }

private:
    void PlayPooled(SoundType soundType, bool navigation);
    void FadeMusic(MusicType type, bool active);
    Engine::GameObject* PoolParent();

    std::weak_ptr<Engine::AudioDevice> device;
    std::array<int, SoundDatabase::kSoundTypeCount> plays{};
    int vibrations = 0;
    bool vibrationNoted = false;
};

}  // namespace Zelmora::Game
