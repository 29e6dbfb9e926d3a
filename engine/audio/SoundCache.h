// Rendered clips kept so that the synthesiser runs once per set of definitions, not once per
// start: in memory for the rest of the process (a second hub, a second bank of the same file),
// and in a file of the player's cache folder for the next start. Both are keyed by the text of
// the definitions and the synthesiser's version, so an edited definition or a changed
// synthesiser simply misses. A cache file that cannot be read back whole (cut short, bit
// flipped, another format) is ignored with one log line, and the caller renders and writes it
// again.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelmora::Engine {

class SoundCache {
public:
    using Clips = std::vector<std::pair<std::string, ClipRef>>;

    // The key of a definitions text.
    static uint64_t KeyOf(std::string_view definitions);

    // What this process rendered for the key already.
    static std::optional<Clips> FromMemory(uint64_t key);
    static void KeepInMemory(uint64_t key, const Clips& clips);
    // Forgets what the process kept (tests that watch the synthesiser run).
    static void ForgetMemory();

    // The cache file of a key in a folder.
    static std::filesystem::path FileFor(const std::filesystem::path& folder, uint64_t key);
    static bool Has(const std::filesystem::path& folder, uint64_t key);
    // The clips of the key's file in the folder; nothing when there is none, and nothing with
    // one log line when it is damaged.
    static std::optional<Clips> Read(const std::filesystem::path& folder, uint64_t key);
    // Writes the key's file (through a temporary file, so a crash never leaves half a file under
    // the real name) and removes the files of other keys; false (logged) when it cannot.
    static bool Write(const std::filesystem::path& folder, uint64_t key, const Clips& clips);
};

}  // namespace Zelmora::Engine
