// The game's sound output: a set of channels for effects and one music channel, on SDL_mixer
// when a sound device opens and on a silent driver otherwise (headless runs, tests, no device,
// SDL's dummy driver, a failing mixer), with the same behaviour either way: channels play for
// their clip's length, loop, and fade on the real time the frame gives to Update. The
// application opens one at start-up and calls Update once per frame; the game's sound service
// makes its channels here and plays the clips of the SoundBank on them.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioChannel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    // Effect channels PlayOneShot rotates through: enough for a burst of overlapping effects
    // (food eaten while a tick and a squish still sound) before the oldest is cut.
    static constexpr int kEffectChannels = 16;

    // The sound device through SDL_mixer, or the silent driver when it cannot be opened.
    static std::shared_ptr<AudioDevice> Open(bool acceptDummyDriver = false);
    static std::shared_ptr<AudioDevice> OpenSilent();
    // A device on a backend of the caller's choosing (tests watch what reaches the backend).
    static std::shared_ptr<AudioDevice> Create(std::unique_ptr<AudioBackend> backend);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    std::string_view DriverName() const { return backend->Name(); }
    bool IsSilent() const { return DriverName() == "silent"; }

    // A channel of one's own, full volume, not looping, until the channel is destroyed.
    AudioChannel CreateChannel();
    // The one music channel; it loops.
    AudioChannel& Music() { return music; }
    // Plays the clip once on the next free effect channel (cutting the oldest when all sound);
    // false for an empty clip.
    bool PlayOneShot(const ClipRef& clip, float volume = 1.0f);
    void StopAll();

    // Scales every channel, 0 to 1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }

    // Advances play positions and fades by seconds of real time; once per frame.
    void Update(float realSeconds);

    int ChannelsInUse() const;

private:
    friend class AudioChannel;

    struct Slot {
        bool inUse = false;
        ClipRef clip;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        bool playingLooped = false;  // the loop flag as it was at Play, which is what the mixer follows
        double position = 0.0;
        bool fading = false;
        float fadeFrom = 0.0f;
        float fadeTo = 0.0f;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
    };

    explicit AudioDevice(std::unique_ptr<AudioBackend> backend) : backend(std::move(backend)) {}
    Slot* Find(int index);
    void PushVolume(int index);
    void ApplyVolume(int index, float volume);

    // What the channels ask for, by slot index.
    void SetClip(int index, ClipRef clip);
    void Play(int index);
    void Stop(int index);
    void SetVolume(int index, float volume);
    void FadeVolume(int index, float target, float seconds);
    void SetLoop(int index, bool loop);
    void ReleaseSlot(int index);

    std::unique_ptr<AudioBackend> backend;
    std::vector<Slot> slots;
    AudioChannel music;
    std::vector<AudioChannel> effects;
    float masterVolume = 1.0f;
};

}  // namespace Zelmora::Engine
