/*
 * Forwards calls on a channel handle to the slot it names inside AudioDevice, where clip, volume,
 * fade and position are kept. The handle is a weak reference and an index: commands lock the
 * device and pass the index on, while getters look the slot up with Find and answer a default when
 * there is none. Ownership of a slot moves with the handle and ends in Release.
 */
#include "engine/audio/AudioChannel.h"

#include "engine/audio/AudioDevice.h"

namespace Zelmora::Engine {

AudioChannel::~AudioChannel() { Release(); }

// The source is emptied so that its destructor gives nothing back; otherwise it would free the
// slot this channel now holds.
AudioChannel::AudioChannel(AudioChannel&& other) noexcept
    : device(std::move(other.device)), index(other.index) {
    other.device.reset();
    other.index = -1;
}

AudioChannel& AudioChannel::operator=(AudioChannel&& other) noexcept {
    // Without this test, moving a channel onto itself would release its own voice.
    if (this != &other) {
        Release();
        device = std::move(other.device);
        index = other.index;
        other.device.reset();
        other.index = -1;
    }
    return *this;
}

void AudioChannel::Release() {
    // The lock fails once the device's last owner is gone, so the music and effect channels
    // destroyed as members of the device do not call back into it.
    if (auto owner = device.lock()) owner->ReleaseSlot(index);
    device.reset();
    index = -1;
}

bool AudioChannel::IsValid() const { return !device.expired(); }

void AudioChannel::SetClip(ClipRef clip) {
    if (auto owner = device.lock()) owner->SetClip(index, std::move(clip));
}

ClipRef AudioChannel::Clip() const {
    auto owner = device.lock();
    auto* slot = owner ? owner->Find(index) : nullptr;
    return slot && slot->clip ? slot->clip : AudioClip::Silence();
}

void AudioChannel::Play() {
    if (auto owner = device.lock()) owner->Play(index);
}

void AudioChannel::Play(ClipRef clip) {
    SetClip(std::move(clip));
    Play();
}

void AudioChannel::Stop() {
    if (auto owner = device.lock()) owner->Stop(index);
}

bool AudioChannel::IsPlaying() const {
    auto owner = device.lock();
    auto* slot = owner ? owner->Find(index) : nullptr;
    return slot != nullptr && slot->playing;
}

float AudioChannel::Time() const {
    auto owner = device.lock();
    auto* slot = owner ? owner->Find(index) : nullptr;
    return slot != nullptr ? static_cast<float>(slot->position) : 0.0f;
}

void AudioChannel::SetVolume(float volume) {
    if (auto owner = device.lock()) owner->SetVolume(index, volume);
}

float AudioChannel::Volume() const {
    auto owner = device.lock();
    auto* slot = owner ? owner->Find(index) : nullptr;
    return slot != nullptr ? slot->volume : 0.0f;
}

void AudioChannel::FadeVolume(float target, float seconds) {
    if (auto owner = device.lock()) owner->FadeVolume(index, target, seconds);
}

bool AudioChannel::IsFading() const {
    auto owner = device.lock();
    auto* slot = owner ? owner->Find(index) : nullptr;
    return slot != nullptr && slot->fading;
}

void AudioChannel::SetLoop(bool loop) {
    if (auto owner = device.lock()) owner->SetLoop(index, loop);
}

// Answers the flag stored for the next Play; a clip already playing may still follow an older one.
bool AudioChannel::IsLooping() const {
    auto owner = device.lock();
    auto* slot = owner ? owner->Find(index) : nullptr;
    return slot != nullptr && slot->loop;
}

}  // namespace Zelmora::Engine
