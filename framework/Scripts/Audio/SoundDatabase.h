// The game's sound catalogue: every SoundType's effect and every MusicType's piece, each with the
// volume it plays at. Entry i of soundTracks is the sound of SoundType value i and entry i of
// musicTracks the music of MusicType value i; an entry's own type field is a label and is never
// consulted. The clips come from the SoundBank by the enumeration value's name, so renaming a
// definition in data/sounds.json silences that sound (with a log line) rather than shifting the
// others. AudioManager owns one and looks sounds up here on every play.
#pragma once

#include "framework/Scripts/Audio/MusicTrack.h"
#include "framework/Scripts/Audio/SoundTrack.h"

#include <filesystem>
#include <vector>

namespace Zelmora::Engine {
class SoundBank;
}

namespace Zelmora::Game {

class SoundDatabase {
public:
    static constexpr int kSoundTypeCount = static_cast<int>(SoundType::TimeWarning) + 1;
    static constexpr int kMusicTypeCount = static_cast<int>(MusicType::Ingame) + 1;

    std::vector<MusicTrack> musicTracks;
    std::vector<SoundTrack> soundTracks;

    // Fills both lists, one entry per enumeration value in order, with the bank's clips and our
    // mixing volumes. False when some clip is silent (the names the bank lacks in one log line);
    // the lists are filled either way, so the game plays on without that sound.
    bool Load(const Engine::SoundBank& bank);
    // The same from a definitions file, through the rendered clips of the cache folder when it
    // has them; false when the file is unusable or a clip is missing.
    bool Load(const std::filesystem::path& definitions, const std::filesystem::path& cacheFolder = {});
    // Every entry silent, without a word in the log: the game runs without sound.
    void LoadSilence();

    // The track of that type; a silent track, and one log line, for a value with no entry.
    const SoundTrack& GetAudio(SoundType type) const;
    // The clip of that music; silence, and one log line, for a value with no entry.
    Engine::ClipRef GetAudio(MusicType type) const;

private:
    bool Fill(const Engine::SoundBank& bank, bool reportMissing);
};

}  // namespace Zelmora::Game
