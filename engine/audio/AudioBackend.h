// What actually makes the sound behind AudioDevice: SDL_mixer on a real device, nothing at all
// when there is none. AudioDevice keeps every channel's state (clip, volume, loop, position,
// fades) itself and only tells the backend what to do, so headless runs and tests follow exactly
// the same timeline as the game with speakers.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace Zelmora::Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Makes channels 0 to count - 1 usable.
    virtual void ReserveChannels(int count) = 0;
    // Starts the clip from its beginning on the channel, replacing what played there.
    virtual void Play(int channel, const ClipRef& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    // volume is final, 0 to 1 (channel volume times master volume).
    virtual void SetVolume(int channel, float volume) = 0;
};

}  // namespace Zelmora::Engine
