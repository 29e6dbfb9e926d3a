/*
 * Fills the bank from JSON definitions, taking finished clips from a cache when it can and
 * rendering them otherwise. Load reads the file and hands its text to LoadFromText, which looks in
 * memory, then in the cache folder, and only then parses and renders. Each load empties the bank
 * first, so a failed one leaves it empty, while a single broken entry does not fail the load.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundCache.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Zelmora::Engine {

bool SoundBank::Load(const std::filesystem::path& file, const std::filesystem::path& cacheFolder) {
    // Binary mode leaves line endings as they are in the file, so the cache key is computed from
    // the file's own bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        source = file.string();
        names.clear();
        clips.clear();
        Log::Error("Cannot read the sound definitions {}", source);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadFromText(text.str(), file.string(), cacheFolder);
}

bool SoundBank::LoadFromText(std::string_view text, std::string_view sourceName,
                             const std::filesystem::path& cacheFolder) {
    source = sourceName;
    names.clear();
    clips.clear();
    // Computed from the text alone, so the same definitions under another source name get the same
    // key.
    const uint64_t key = SoundCache::KeyOf(text);
    auto kept = SoundCache::FromMemory(key);
    const bool inMemory = kept.has_value();
    if (!kept && !cacheFolder.empty()) kept = SoundCache::Read(cacheFolder, key);
    if (kept) {
        for (auto& [name, clip] : *kept) {
            names.push_back(name);
            clips[name] = clip;
        }
        // Fills whichever cache lacks the set: one read from the folder goes into memory, and one
        // found in memory is written to the folder, for instance when an earlier load rendered it
        // without naming a folder.
        if (!inMemory) SoundCache::KeepInMemory(key, *kept);
        else if (!cacheFolder.empty() && !SoundCache::Has(cacheFolder, key)) SoundCache::Write(cacheFolder, key, *kept);
        return true;
    }
    // Declaration order, so the log and Names() read like the file.
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    // Parsing was told not to throw, so malformed JSON arrives here as a discarded value.
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("{}: the sound definitions are not a JSON object", source);
        return false;
    }
    const auto sounds = root.find("sounds");
    if (sounds == root.end() || !sounds->is_object()) {
        Log::Error("{}: the sound definitions have no \"sounds\" object", source);
        return false;
    }
    nlohmann::json instruments = nlohmann::json::object();
    if (const auto found = root.find("instruments"); found != root.end()) {
        if (found->is_object()) instruments = nlohmann::json(*found);
        else Log::Warning("{}: \"instruments\" is not an object and is skipped", source);
    }
    SoundCache::Clips rendered;
    bool clean = true;
    for (const auto& [name, definition] : sounds->items()) {
        names.push_back(name);
        ClipRef clip = Synthesizer::Render(nlohmann::json(definition), instruments, source, name);
        // One empty clip keeps the whole set out of the caches, good entries included: with 1
        // broken sound among 20, all 20 are rendered again at the next load.
        clean = clean && !clip->IsEmpty();
        clips[name] = clip;
        rendered.emplace_back(name, std::move(clip));
    }
    // A broken entry is left out of every cache, so it keeps saying what is wrong at each load.
    if (clean) {
        SoundCache::KeepInMemory(key, rendered);
        if (!cacheFolder.empty()) SoundCache::Write(cacheFolder, key, rendered);
    }
    return true;
}

// The map's std::less<> lets a string_view be looked up without building a string. A missing name
// is logged at each call, not just the first.
ClipRef SoundBank::Get(std::string_view name) const {
    const auto found = clips.find(name);
    if (found != clips.end()) return found->second;
    Log::Error("{}: sound '{}' is not defined; it stays silent", source.empty() ? "sounds" : source, name);
    return AudioClip::Silence();
}

bool SoundBank::Contains(std::string_view name) const { return clips.find(name) != clips.end(); }

}  // namespace Zelmora::Engine
