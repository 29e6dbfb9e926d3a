/*
 * Brings up SDL audio and SDL_mixer, turns clips into mixer chunks and passes channel commands on.
 * When a step of Open fails, the audio subsystem started before it is shut down again. Play, Stop
 * and SetVolume ignore channel numbers outside the reserved range. A chunk borrows its clip's
 * samples, so the map holds the clip together with the chunk.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Zelmora::Engine {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(bool acceptDummyDriver) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!acceptDummyDriver && driver != nullptr && std::string(driver) == "dummy") {
        Log::Info("Sound driver is the dummy driver; playing silently");
        // Balances the SDL_InitSubSystem above, since SDL counts these calls.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // No allowed changes: the mixer then takes our format as it is and SDL converts for the
    // hardware, so the raw samples of a clip can be handed to a chunk without conversion.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
        Log::Warning("Cannot open the sound device ({}); playing silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->ReserveChannels(MIX_CHANNELS);
    Log::Info("Sound device open ({} driver)", driver != nullptr ? driver : "unknown");
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: channels are halted before their chunks are freed, and chunks are freed
    // before the map lets go of the clips whose samples they point at.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks) Mix_FreeChunk(cached.chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::ReserveChannels(int count) {
    // Grows only; asking SDL_mixer for fewer channels would stop those above the new count.
    if (count <= channels) return;
    channels = Mix_AllocateChannels(count);
}

void MixerAudioBackend::Play(int channel, const ClipRef& clip, bool loop) {
    if (channel < 0 || channel >= channels) return;
    if (!clip || clip->IsEmpty()) {
        Mix_HaltChannel(channel);
        return;
    }
    // Looked up by address, which no other clip can take while the map holds a reference to this
    // one.
    auto found = chunks.find(clip.get());
    if (found == chunks.end()) {
        // SDL_mixer wants a non-const pointer and does not copy the samples. One second of stereo
        // is 176400 bytes.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->Samples().data()));
        const auto length = static_cast<Uint32>(clip->Samples().size() * sizeof(int16_t));
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, length);
        if (chunk == nullptr) {
            Log::Warning("Cannot play the sound '{}' ({})", clip->Name(), Mix_GetError());
            return;
        }
        found = chunks.emplace(clip.get(), Cached{clip, chunk}).first;
    }
    // A loop count of -1 repeats until halted; 0 plays once.
    if (Mix_PlayChannel(channel, found->second.chunk, loop ? -1 : 0) < 0)
        Log::Warning("Cannot play the sound '{}' ({})", clip->Name(), Mix_GetError());
}

void MixerAudioBackend::Stop(int channel) {
    if (channel >= 0 && channel < channels) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int channel, float volume) {
    if (channel < 0 || channel >= channels) return;
    // Scales to the mixer's whole steps: 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace Zelmora::Engine
