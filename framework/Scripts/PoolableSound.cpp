#include "framework/Scripts/PoolableSound.h"

#include "engine/pool/ObjectPool.h"
#include "engine/scene/GameObject.h"

namespace Zelmora::Game {

void PoolableSound::PlaySound(const SoundTrack& soundTrack) {
    PlayOnce(soundTrack.audioClip, soundTrack.clipVolume, 0.0f);
}

void PoolableSound::PlaySoundNavigation(const SoundTrack& soundTrack) {
    PlayOnce(soundTrack.audioClip, soundTrack.clipVolume, kNavigationExtraHold);
}

void PoolableSound::PlaySoundCustomVolume(const SoundTrack& soundTrack, float volume) {
    PlayOnce(soundTrack.audioClip, volume, 0.0f);
}

void PoolableSound::PlaySound(const Engine::ClipRef& clip) {
    const Engine::ClipRef played = clip ? clip : Engine::AudioClip::Silence();
    audioSource.Play(played);
    if (!audioSource.IsLooping()) Engine::ObjectPool::Return(&gameObject(), played->Length());
}

void PoolableSound::PlayMusic(const MusicTrack& musicTrack) {
    audioSource.SetLoop(true);
    audioSource.Play(musicTrack.audioClip ? musicTrack.audioClip : Engine::AudioClip::Silence());
}

void PoolableSound::SetLoop(bool isLooping) { audioSource.SetLoop(isLooping); }

void PoolableSound::OnTaken() {
    audioSource.SetLoop(false);
    audioSource.SetVolume(1.0f);
}

void PoolableSound::OnReturned() {
    if (audioSource.IsLooping()) audioSource.Stop();
}

void PoolableSound::PlayOnce(const Engine::ClipRef& clip, float volume, float holdSeconds) {
    const Engine::ClipRef played = clip ? clip : Engine::AudioClip::Silence();
    audioSource.SetLoop(false);
    audioSource.SetVolume(volume);
    audioSource.Play(played);
    // The pool's delay runs on game time; the clip itself plays on real time, so in the
    // end-of-match slow motion the player is held a little longer than it sounds; game time never
    // runs faster than real time, so it is never cut short.
    Engine::ObjectPool::Return(&gameObject(), played->Length() + holdSeconds);
}

}  // namespace Zelmora::Game
