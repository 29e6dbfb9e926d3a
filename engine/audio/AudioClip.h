// A sound held in memory: 16-bit stereo frames at the device's fixed rate, rendered once at
// start-up by the Synthesizer and shared by every channel that plays it. A clip never changes
// after it is made, so channels and the mixer can hold it without copying. The empty clip is
// what a missing or broken definition yields: silence of no length.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Zelmora::Engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioClip() = default;
    // samples are interleaved left, right; an odd count loses its last sample.
    AudioClip(std::string name, std::vector<int16_t> samples);

    // A shared empty clip, so "no sound" never needs a null check.
    static std::shared_ptr<const AudioClip> Silence();

    const std::string& Name() const { return name; }
    const std::vector<int16_t>& Samples() const { return samples; }
    int64_t FrameCount() const { return static_cast<int64_t>(samples.size()) / kChannels; }
    float Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }
    bool IsEmpty() const { return samples.empty(); }
    // Root mean square of all samples, 0 to 1; what tests and tools call "how loud".
    float Rms() const;
    float Peak() const;

    // Writes a plain PCM WAV file, for listening to a definition while tuning it.
    bool SaveWav(const std::filesystem::path& file) const;

private:
    std::string name;
    std::vector<int16_t> samples;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Zelmora::Engine
