/*
 * Keeps the timeline of each channel in a slot and tells a backend what to sound. CreateChannel
 * claims a slot, the AudioChannel holding it drives it by index, and ReleaseSlot clears it for the
 * next claim. Play hands a clip to the backend, but Update advances positions and fades and
 * decides when a clip has run out; play state is not read back from the backend. Volumes reach it
 * through PushVolume, which applies the master volume.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine {

namespace {
// NaN and both infinities become 0, so a volume that is not finite mutes the channel.
float Clamp01(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(bool acceptDummyDriver) {
    if (auto mixer = MixerAudioBackend::Open(acceptDummyDriver)) return Create(std::move(mixer));
    return OpenSilent();
}

std::shared_ptr<AudioDevice> AudioDevice::OpenSilent() { return Create(std::make_unique<SilentAudioBackend>()); }

std::shared_ptr<AudioDevice> AudioDevice::Create(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    std::shared_ptr<AudioDevice> device(new AudioDevice(std::move(backend)));
    // Done once a shared_ptr owns the device: CreateChannel uses weak_from_this, which inside the
    // constructor would give an empty reference and a music channel that does nothing.
    device->music = device->CreateChannel();
    device->music.SetLoop(true);
    return device;
}

AudioDevice::~AudioDevice() {
    // Silence first, so the mixer lets go of every clip before the backend closes.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].inUse) backend->Stop(static_cast<int>(i));
}

AudioChannel AudioDevice::CreateChannel() {
    auto free = std::find_if(slots.begin(), slots.end(), [](const Slot& slot) { return !slot.inUse; });
    if (free == slots.end()) {
        slots.emplace_back();
        free = slots.end() - 1;
        backend->ReserveChannels(static_cast<int>(slots.size()));
    }
    *free = Slot{};
    free->inUse = true;
    const int index = static_cast<int>(free - slots.begin());
    // The backend may still have the volume set by the slot's previous owner.
    PushVolume(index);
    return AudioChannel(weak_from_this(), index);
}

bool AudioDevice::PlayOneShot(const ClipRef& clip, float volume) {
    if (!clip || clip->IsEmpty()) return false;
    AudioChannel* chosen = nullptr;
    for (auto& channel : effects) {
        if (!channel.IsPlaying()) {
            chosen = &channel;
            break;
        }
    }
    // Effect channels are made on demand up to the limit and keep their slots between sounds.
    if (chosen == nullptr && effects.size() < kEffectChannels) chosen = &effects.emplace_back(CreateChannel());
    if (chosen == nullptr) {
        // Effects do not loop, so the one furthest into its clip started first: with positions of
        // 0.2, 1.5 and 0.9 seconds, the second is cut.
        chosen = &*std::max_element(effects.begin(), effects.end(),
                                    [](const AudioChannel& a, const AudioChannel& b) { return a.Time() < b.Time(); });
    }
    // Loop flag and volume go before Play, which reads the flag and starts the sound at whatever
    // volume is set by then.
    chosen->SetLoop(false);
    chosen->SetVolume(volume);
    chosen->Play(clip);
    return true;
}

void AudioDevice::StopAll() {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].inUse) Stop(static_cast<int>(i));
}

void AudioDevice::SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].inUse) PushVolume(static_cast<int>(i));
}

void AudioDevice::Update(float realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(realSeconds > 0.0f)) return;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.inUse) continue;
        if (slot.fading) {
            slot.fadeElapsed += realSeconds;
            // Frame times add up with rounding; a fade of one second over sixty frames of a
            // sixtieth must end on the sixtieth frame, not one later.
            if (slot.fadeElapsed >= slot.fadeDuration - 1e-5f) {
                slot.fading = false;
                ApplyVolume(static_cast<int>(i), slot.fadeTo);
            } else {
                // A fade from 1 to 0 over 2 seconds has progress 0.25 after half a second, so
                // volume 0.75. ApplyVolume is used because SetVolume would end the fade.
                const float progress = slot.fadeElapsed / slot.fadeDuration;
                ApplyVolume(static_cast<int>(i), slot.fadeFrom + (slot.fadeTo - slot.fadeFrom) * progress);
            }
        }
        if (slot.playing) {
            const double length = slot.clip->Length();
            slot.position += realSeconds;
            if (slot.position >= length) {
                if (slot.playingLooped) {
                    // Keeps the overshoot: 1.9 seconds plus 0.3 in a 2 second clip gives 0.2. The
                    // length is above 0 here, since Play does not mark an empty clip as playing.
                    slot.position = std::fmod(slot.position, length);
                } else {
                    slot.playing = false;
                    slot.position = length;
                }
            }
        }
    }
}

int AudioDevice::ChannelsInUse() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.inUse; }));
}

// The pointer holds only until slots grows, so it must not be kept across CreateChannel.
AudioDevice::Slot* AudioDevice::Find(int index) {
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index].inUse) return nullptr;
    return &slots[index];
}

// The slot keeps the unscaled volume, so a new master volume can be applied afresh: 0.5 under a
// master of 0.5 sends 0.25 and leaves 0.5 in the slot.
void AudioDevice::PushVolume(int index) { backend->SetVolume(index, slots[index].volume * masterVolume); }

void AudioDevice::ApplyVolume(int index, float volume) {
    slots[index].volume = Clamp01(volume);
    PushVolume(index);
}

void AudioDevice::SetClip(int index, ClipRef clip) {
    Slot* slot = Find(index);
    if (slot == nullptr) return;
    // Resets the play state before the clip changes, so an old position is not carried into a clip
    // of another length.
    Stop(index);
    slot->clip = clip ? std::move(clip) : AudioClip::Silence();
}

void AudioDevice::Play(int index) {
    Slot* slot = Find(index);
    if (slot == nullptr) return;
    if (!slot->clip) slot->clip = AudioClip::Silence();
    slot->position = 0.0;
    slot->playing = !slot->clip->IsEmpty();
    slot->playingLooped = slot->loop;
    if (slot->playing) backend->Play(index, slot->clip, slot->loop);
    else backend->Stop(index);
}

void AudioDevice::Stop(int index) {
    Slot* slot = Find(index);
    if (slot == nullptr) return;
    if (slot->playing) backend->Stop(index);
    slot->playing = false;
    slot->position = 0.0;
}

void AudioDevice::SetVolume(int index, float volume) {
    Slot* slot = Find(index);
    if (slot == nullptr) return;
    slot->fading = false;
    ApplyVolume(index, volume);
}

void AudioDevice::FadeVolume(int index, float target, float seconds) {
    Slot* slot = Find(index);
    if (slot == nullptr) return;
    // Catches NaN as well. SetVolume also ends an earlier fade, which would otherwise go on
    // changing the volume.
    if (!(seconds > 0.0f)) {
        SetVolume(index, target);
        return;
    }
    slot->fading = true;
    slot->fadeFrom = slot->volume;
    slot->fadeTo = Clamp01(target);
    slot->fadeDuration = seconds;
    slot->fadeElapsed = 0.0f;
}

void AudioDevice::SetLoop(int index, bool loop) {
    if (Slot* slot = Find(index)) slot->loop = loop;
}

void AudioDevice::ReleaseSlot(int index) {
    if (Find(index) == nullptr) return;
    Stop(index);
    // Drops the reference to the clip and clears inUse, so CreateChannel can hand out this index
    // again.
    slots[index] = Slot{};
}

}  // namespace Zelmora::Engine
