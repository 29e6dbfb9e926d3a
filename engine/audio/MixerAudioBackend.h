// The backend that plays through SDL_mixer. Open() brings up SDL's audio and the mixer in the
// exact format our clips are rendered in (so SDL converts for the hardware, not us) and answers
// null, with one log line, when it cannot; AudioDevice then goes silent. Each clip becomes a
// mixer chunk the first time it plays and is kept, pointing at the clip's own samples, until
// the backend closes.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>

struct Mix_Chunk;

namespace Zelmora::Engine {

class MixerAudioBackend final : public AudioBackend {
public:
    // acceptDummyDriver: SDL's "dummy" driver mixes into nothing at the cost of a thread; the
    // game treats it as no device, tests of this backend ask for it on purpose.
    static std::unique_ptr<MixerAudioBackend> Open(bool acceptDummyDriver = false);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view Name() const override { return "mixer"; }
    void ReserveChannels(int count) override;
    void Play(int channel, const ClipRef& clip, bool loop) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;

private:
    MixerAudioBackend() = default;

    struct Cached {
        ClipRef clip;  // keeps the samples the chunk points at alive
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Cached> chunks;
    int channels = 0;
};

}  // namespace Zelmora::Engine
