// The game's clips by name, rendered from one definitions file (data/sounds.json) when it is
// loaded, so nothing is synthesised during play. Rendering is the slow part of a start, so a
// set of definitions rendered cleanly is kept (SoundCache): in memory for the rest of the
// process, and in a file of the cache folder when the caller names one. The game's sound catalogue looks its effects
// and music up here by name at start-up. The file holds
//   { "instruments": { name: layer fields, ... }, "sounds": { name: definition, ... } }
// (see Synthesizer for a definition). A file that cannot be read, or an entry that is missing
// or broken, logs one line naming the file and the entry and answers silence: the game plays
// on without that sound.
#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class SoundBank {
public:
    // Replaces what the bank held with the file's sounds; false when the file is unusable.
    bool Load(const std::filesystem::path& file, const std::filesystem::path& cacheFolder = {});
    // The same from text in memory; sourceName stands for the file in log lines.
    bool LoadFromText(std::string_view text, std::string_view sourceName, const std::filesystem::path& cacheFolder = {});

    // The clip of that name; the empty clip, and one log line, when there is none.
    ClipRef Get(std::string_view name) const;
    bool Contains(std::string_view name) const;
    // Names in the file's order.
    const std::vector<std::string>& Names() const { return names; }

private:
    std::string source;
    std::vector<std::string> names;
    std::map<std::string, ClipRef, std::less<>> clips;
};

}  // namespace Zelmora::Engine
