#include "framework/Scripts/Audio/AudioManager.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Gamepads.h"
#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/Scripts/PoolableSound.h"

namespace Zelmora::Game {

namespace {
constexpr const char* kPoolableKey = "poolableSound";

bool IsOn(const std::string& key, int absentValue) { return Engine::LocalPreferences::GetInt(key, absentValue) == 1; }
}  // namespace

void AudioManager::Setup(Engine::AudioDevice& target, SoundDatabase database) {
    device = target.weak_from_this();
    soundDatabase = std::move(database);
    boostSource = target.CreateChannel();
    boostSource.SetClip(soundDatabase.GetAudio(SoundType::BoostIngame).audioClip);
    target.Music().SetLoop(true);
    // The builder holds the device weakly: players built after it is gone get a channel of no
    // device, which accepts everything and stays silent.
    poolableTemplate = {kPoolableKey, [weak = device](Engine::Transform* parent) {
                            Engine::GameObject* object = Engine::GameObject::Create("PoolableSound", parent);
                            auto live = weak.lock();
                            object->AddComponent<PoolableSound>(live ? live->CreateChannel() : Engine::AudioChannel{});
                            return object;
                        }};
}

bool AudioManager::IsSetUp() const { return !device.expired(); }

Engine::AudioChannel* AudioManager::MusicSource() const {
    auto live = device.lock();
    return live ? &live->Music() : nullptr;
}

void AudioManager::Initialize() {
    if (!IsSetUp() && Engine::Application::IsOpen()) {
        SoundDatabase database = std::move(soundDatabase);
        // Rendering the clips is most of a start's work: an application without audio gets
        // silence for nothing, one with audio renders once and keeps the result in the cache.
        if (database.soundTracks.empty()) {
            if (Engine::Application::AudioEnabled()) database.Load(Engine::Paths::Data("sounds.json"), Engine::Paths::CacheDir());
            else database.LoadSilence();
        }
        Setup(Engine::Application::Audio(), std::move(database));
    }
    if (IsMusicAllowed())
        if (Engine::AudioChannel* music = MusicSource()) music->SetVolume(0.0f);
}

void AudioManager::PlaySound(SoundType soundType) { PlayPooled(soundType, false); }

void AudioManager::PlaySoundNavigation(SoundType soundType) { PlayPooled(soundType, true); }

void AudioManager::PlayPooled(SoundType soundType, bool navigation) {
    if (!IsSoundAllowed()) return;
    const auto index = static_cast<size_t>(soundType);
    if (index < plays.size()) ++plays[index];
    if (!IsSetUp()) return;
    auto* player = Engine::ObjectPool::Take<PoolableSound>(poolableTemplate, &PoolParent()->transform());
    if (!player) {
        Engine::Log::Warning("No sound player for {}", ToString(soundType));
        return;
    }
    const SoundTrack& track = soundDatabase.GetAudio(soundType);
    if (navigation) player->PlaySoundNavigation(track);
    else player->PlaySound(track);
}

void AudioManager::PlayBoost() {
    if (!IsSoundAllowed() || !IsSetUp()) return;
    const double now = Engine::Clock::time;
    if (now - lastBoostTime < boostCooldown) return;
    lastBoostTime = static_cast<float>(now);
    boostSource.SetVolume(soundDatabase.GetAudio(SoundType::BoostIngame).clipVolume);
    boostSource.Play();
}

void AudioManager::FadeMusicMenu(bool active) { FadeMusic(MusicType::MenuTrack, active); }

void AudioManager::FadeMusicGame(bool active) { FadeMusic(MusicType::Ingame, active); }

void AudioManager::FadeMusic(MusicType type, bool active) {
    if (!IsMusicAllowed()) return;
    Engine::AudioChannel* music = MusicSource();
    if (!music) return;
    // Whatever played, the wanted piece starts over: the menu after a match opens on its first bar.
    music->SetLoop(true);
    music->Play(soundDatabase.GetAudio(type));
    // The channel's fade starts from the volume the music has now, so a match left mid-fade
    // carries its level into the menu music. A new fade takes over from a running one instead of
    // both writing the volume until each ends: otherwise pressing play within a second of the
    // menu music rising would let the rise finish after the fade-out and leave the menu music
    // playing at full volume under the match transition.
    music->FadeVolume(active ? musicVolume : 0.0f, active ? kFadeInSeconds : kFadeOutSeconds);
}

void AudioManager::StopMusic() {
    if (Engine::AudioChannel* music = MusicSource()) music->Stop();
}

void AudioManager::Vibrate() {
    if (!AreVibrationsAllowed()) return;
    ++vibrations;
    // A desktop's motor is in its game controller.
    if (CanVibrate()) {
        Engine::Gamepads::Rumble(kRumbleStrength, kRumbleSeconds);
        return;
    }
    if (!vibrationNoted) {
        vibrationNoted = true;
        Engine::Log::Info("This device has no vibration motor; vibrations are not felt");
    }
}

bool AudioManager::CanVibrate() { return Engine::Gamepads::CanRumble(); }

void AudioManager::SetSounds(bool enabled) { Engine::LocalPreferences::SetInt(soundsKey, enabled ? 1 : 0); }

void AudioManager::SetMusic(bool enabled) {
    Engine::LocalPreferences::SetInt(musicKey, enabled ? 1 : 0);
    Engine::AudioChannel* music = MusicSource();
    if (!music) return;
    // Setting the volume also ends a running fade, so a fade-in under way cannot bring the music
    // back after the player has switched it off.
    music->SetVolume(enabled ? musicVolume : 0.0f);
    if (!music->IsPlaying() && music->Clip() && !music->Clip()->IsEmpty()) music->Play();
}

void AudioManager::SetVibrations(bool enabled) { Engine::LocalPreferences::SetInt(vibrationsKey, enabled ? 1 : 0); }

bool AudioManager::IsSoundAllowed() const { return IsOn(soundsKey, 1); }
bool AudioManager::IsMusicAllowed() const { return IsOn(musicKey, 1); }
bool AudioManager::AreVibrationsAllowed() const { return IsOn(vibrationsKey, 0); }

int AudioManager::PlayCount(SoundType type) const {
    const auto index = static_cast<size_t>(type);
    return index < plays.size() ? plays[index] : 0;
}

void AudioManager::ClearCounts() { plays.fill(0); }

Engine::GameObject* AudioManager::PoolParent() {
    if (!poolParent) {
        Engine::GameObject* parent = Engine::GameObject::Create("Sounds");
        Engine::SceneManager::DontDestroyOnLoad(parent);
        poolParent = parent->GetHandle();
    }
    return poolParent.Get();
}

}  // namespace Zelmora::Game
