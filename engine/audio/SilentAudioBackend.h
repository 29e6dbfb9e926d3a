// The backend of headless runs, tests and machines without a sound device: it accepts
// everything and plays nothing. AudioDevice falls back to it whenever the mixer cannot open.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace Zelmora::Engine {

class SilentAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    void ReserveChannels(int) override {}
    void Play(int, const ClipRef&, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

}  // namespace Zelmora::Engine
