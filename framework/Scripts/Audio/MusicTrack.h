// One music piece of the SoundDatabase: the looping clip of a MusicType. AudioManager puts it on
// the music channel when it fades the menu or the match music.
#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Scripts/Vocabulary/Enums.h"

#include <string>

namespace Zelmora::Game {

struct MusicTrack {
    std::string id;  // a label for people; lookups go by position
    MusicType soundType = MusicType::MenuTrack;
    Engine::ClipRef audioClip = Engine::AudioClip::Silence();
    float clipVolume = 1.0f;
};

}  // namespace Zelmora::Game
