/*
 * Builds clips from interleaved samples, measures their loudness on a scale where 32768 counts as
 * 1, and writes them out as WAV.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace Zelmora::Engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name(std::move(name)), samples(std::move(samples)) {
    // Keeps whole left and right pairs: 5 samples become 4, so FrameCount answers 2. this-> is
    // needed because the parameter of the same name has been moved from.
    if (this->samples.size() % kChannels != 0) this->samples.pop_back();
}

std::shared_ptr<const AudioClip> AudioClip::Silence() {
    static const auto silence = std::make_shared<const AudioClip>();
    return silence;
}

float AudioClip::Rms() const {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0);
}

float AudioClip::Peak() const {
    int peak = 0;
    // Widened to int because the magnitude of -32768 does not fit in 16 bits; that sample gives a
    // peak of exactly 1.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32768.0f;
}

namespace {
// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in 4 bytes goes out as 44 AC
// 00 00.
void PutLE(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool AudioClip::SaveWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!out) {
        Log::Error("Cannot write the sound file {}", file.string());
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format block with its header, 8
    // for the data header, then the samples. One second of sound is 176400 data bytes, so 176436
    // goes here.
    PutLE(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLE(out, 16, 4);                                  // size of the format block
    PutLE(out, 1, 2);                                   // integer PCM
    PutLE(out, kChannels, 2);
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * kChannels * 2, 4);         // bytes per second
    PutLE(out, kChannels * 2, 2);                       // bytes per frame
    PutLE(out, 16, 2);                                  // bits per sample
    out.write("data", 4);
    PutLE(out, dataBytes, 4);
    for (int16_t s : samples) PutLE(out, static_cast<uint16_t>(s), 2);
    if (!out) {
        Log::Error("Cannot write the sound file {}", file.string());
        return false;
    }
    return true;
}

}  // namespace Zelmora::Engine
