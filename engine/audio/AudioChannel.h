// One voice of the AudioDevice: holds a clip, a volume, a loop flag and a play position, and can
// glide its volume to a target over seconds of real time. The game's sound service keeps one for
// the music and one for the boost sound, and each pooled one-shot player owns one. A channel is
// a move-only handle: destroying it gives its voice back to the device, and once the device is
// gone every call does nothing and the channel reads as stopped.
#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace Zelmora::Engine {

class AudioDevice;

class AudioChannel {
public:
    // A channel of no device: accepts every call and does nothing.
    AudioChannel() = default;
    ~AudioChannel();
    AudioChannel(AudioChannel&& other) noexcept;
    AudioChannel& operator=(AudioChannel&& other) noexcept;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    // True while the channel belongs to a device that still exists.
    bool IsValid() const;

    // Puts a clip on the channel, stopping what was playing.
    void SetClip(ClipRef clip);
    ClipRef Clip() const;
    // Plays the held clip from its beginning, even when it was already playing.
    void Play();
    // SetClip, then Play.
    void Play(ClipRef clip);
    void Stop();
    // Playing until a clip that does not loop has run its length; a looping clip plays until
    // stopped. The device's Update advances this on real time.
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;

    // 0 to 1. Setting the volume ends a running fade: the last word is the caller's.
    void SetVolume(float volume);
    float Volume() const;
    // Glides the volume from where it is now to target over seconds (at once when seconds <= 0);
    // a later fade takes over from the volume an earlier one has reached.
    void FadeVolume(float target, float seconds);
    bool IsFading() const;

    // Applies from the next Play.
    void SetLoop(bool loop);
    bool IsLooping() const;

private:
    friend class AudioDevice;
    AudioChannel(std::weak_ptr<AudioDevice> device, int index) : device(std::move(device)), index(index) {}
    void Release();

    std::weak_ptr<AudioDevice> device;
    int index = -1;
};

}  // namespace Zelmora::Engine
