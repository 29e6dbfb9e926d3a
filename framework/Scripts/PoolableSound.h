// A pooled one-shot player: one object with its own audio channel that plays a single effect and
// then gives itself back to the object pool once the clip has run, so any number of effects can
// overlap without a channel being cut. AudioManager takes one from the pool for each effect it
// plays; music played through one (PlayMusic) loops and keeps its player until someone returns it.
#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/pool/Poolable.h"
#include "engine/scene/Component.h"
#include "framework/Scripts/Audio/MusicTrack.h"
#include "framework/Scripts/Audio/SoundTrack.h"

namespace Zelmora::Game {

class PoolableSound : public Engine::Component, public Engine::Poolable {
public:
    // Navigation sounds hold their player this much longer than the clip.
    static constexpr float kNavigationExtraHold = 0.1f;

    explicit PoolableSound(Engine::AudioChannel channel = {}) : audioSource(std::move(channel)) {}

    // Once, at the track's volume; back to the pool after the clip's length.
    void PlaySound(const SoundTrack& soundTrack);
    // Once, at the track's volume; back to the pool 0.1 s after the clip's length.
    void PlaySoundNavigation(const SoundTrack& soundTrack);
    // Once, at the given volume instead of the track's; back to the pool after the clip's length.
    void PlaySoundCustomVolume(const SoundTrack& soundTrack, float volume);
    // A bare clip at the channel's current volume and loop setting. A one-shot goes back to the
    // pool after its length; a looping clip keeps its player.
    void PlaySound(const Engine::ClipRef& clip);
    // Looping, at the channel's current volume; the player stays out of the pool.
    void PlayMusic(const MusicTrack& musicTrack);
    void SetLoop(bool isLooping);

    Engine::AudioChannel& AudioSource() { return audioSource; }

    // A reused player starts as a new one would: one-shot, full volume.
    void OnTaken() override;
    // A one-shot that the pool takes back early (its scene ended) is left to finish: the thud of
    // the match transition rings on while the new scene opens. Only a loop would sound forever,
    // so that one stops.
    void OnReturned() override;

private:
    void PlayOnce(const Engine::ClipRef& clip, float volume, float holdSeconds);

    Engine::AudioChannel audioSource;
};

}  // namespace Zelmora::Game
