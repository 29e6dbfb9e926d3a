// One sound effect of the SoundDatabase: the clip a SoundType plays and the volume it plays at.
// AudioManager looks tracks up by type and hands them to a PoolableSound.
#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Game {

struct SoundTrack {
    std::string id;  // a label for people; lookups go by position
    SoundType soundType = SoundType::ButtonUI;
    Engine::ClipRef audioClip = Engine::AudioClip::Silence();
    float clipVolume = 1.0f;
};

}  // namespace Zelmora::Game
