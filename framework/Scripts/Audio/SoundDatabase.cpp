#include "framework/Scripts/Audio/SoundDatabase.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

#include <fmt/ranges.h>

#include <array>

namespace Zelmora::Game {

namespace {

// Mixing levels on top of each definition's own loudness. The sounds a match repeats many times a
// second (food, ticks) sit lower so they never bury the ones that matter once (a squish, time up).
constexpr std::array<float, SoundDatabase::kSoundTypeCount> kSoundVolumes = {
    0.6f,   // ButtonUI
    0.45f,  // EatFood: dozens a minute while the worm grazes
    0.5f,   // BoostIngame
    0.9f,   // GameOver
    1.0f,   // Thud
    0.8f,   // WormSquish
    1.0f,   // PlayerSquish
    0.9f,   // EliminationSound
    0.55f,  // NavigationButton
    0.8f,   // SpinWheel
    0.9f,   // Reward
    0.8f,   // TimeTick
    1.0f,   // TimeWarning
};
// The music channel's own level (AudioManager's musicVolume) already keeps the music under the
// effects, so the pieces play as authored.
constexpr std::array<float, SoundDatabase::kMusicTypeCount> kMusicVolumes = {1.0f, 1.0f};

// One entry per enumeration value, in order; the names the bank lacks go to missing.
template <typename Track, size_t N>
void Fill(std::vector<Track>& tracks, const Engine::SoundBank& bank, const std::array<float, N>& volumes,
          std::vector<std::string>& missing) {
    using Type = decltype(Track::soundType);
    tracks.clear();
    for (size_t i = 0; i < N; ++i) {
        const auto type = static_cast<Type>(i);
        const std::string name(ToString(type));
        const bool defined = bank.Contains(name);
        if (!defined) missing.push_back(name);
        tracks.push_back(Track{name, type, defined ? bank.Get(name) : Engine::AudioClip::Silence(), volumes[i]});
    }
}

}  // namespace

bool SoundDatabase::Load(const Engine::SoundBank& bank) { return Fill(bank, true); }

void SoundDatabase::LoadSilence() { Fill(Engine::SoundBank{}, false); }

bool SoundDatabase::Load(const std::filesystem::path& definitions, const std::filesystem::path& cacheFolder) {
    Engine::SoundBank bank;
    // An unreadable file has been reported by the bank; the lists are filled with silence all the
    // same, so every lookup stays in range.
    if (!bank.Load(definitions, cacheFolder)) {
        Fill(bank, false);
        return false;
    }
    return Fill(bank, true);
}

bool SoundDatabase::Fill(const Engine::SoundBank& bank, bool reportMissing) {
    std::vector<std::string> missing;
    Game::Fill(soundTracks, bank, kSoundVolumes, missing);
    Game::Fill(musicTracks, bank, kMusicVolumes, missing);
    if (!missing.empty() && reportMissing)
        Engine::Log::Error("The sound definitions lack {}; they stay silent", fmt::join(missing, ", "));
    // A definition that exists but failed to render is silent too; the bank said so when it loaded.
    for (const auto& track : soundTracks)
        if (track.audioClip->IsEmpty()) return false;
    for (const auto& track : musicTracks)
        if (track.audioClip->IsEmpty()) return false;
    return true;
}

const SoundTrack& SoundDatabase::GetAudio(SoundType type) const {
    const auto index = static_cast<size_t>(type);
    if (index < soundTracks.size()) return soundTracks[index];
    static const SoundTrack silent{};
    Engine::Log::Warning("No sound track for sound type {}", static_cast<int>(type));
    return silent;
}

Engine::ClipRef SoundDatabase::GetAudio(MusicType type) const {
    const auto index = static_cast<size_t>(type);
    if (index < musicTracks.size()) return musicTracks[index].audioClip;
    Engine::Log::Warning("No music track for music type {}", static_cast<int>(type));
    return Engine::AudioClip::Silence();
}

}  // namespace Zelmora::Game
