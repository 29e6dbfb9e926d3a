#include "framework/Scripts/Audio/SoundDatabase.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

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

}  // namespace

bool SoundDatabase::Load(const Engine::SoundBank& bank) {
    bool complete = true;
    soundTracks.clear();
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        const std::string name(ToString(type));
        SoundTrack track{name, type, bank.Get(name), kSoundVolumes[static_cast<size_t>(i)]};
        complete = complete && !track.audioClip->IsEmpty();
        soundTracks.push_back(std::move(track));
    }
    musicTracks.clear();
    for (int i = 0; i < kMusicTypeCount; ++i) {
        const auto type = static_cast<MusicType>(i);
        const std::string name(ToString(type));
        MusicTrack track{name, type, bank.Get(name), kMusicVolumes[static_cast<size_t>(i)]};
        complete = complete && !track.audioClip->IsEmpty();
        musicTracks.push_back(std::move(track));
    }
    return complete;
}

bool SoundDatabase::Load(const std::filesystem::path& definitions) {
    Engine::SoundBank bank;
    const bool readable = bank.Load(definitions);
    // Even an unreadable file fills the lists, with silence, so every lookup stays in range.
    const bool complete = Load(bank);
    return readable && complete;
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
