// Measurements on rendered clips shared by the audio tests: loudness over a stretch of time and
// how often the left channel crosses zero (which rises with pitch).
#pragma once

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Zelmora::Engine::Testing {

inline int64_t FrameAt(float seconds) { return static_cast<int64_t>(std::llround(seconds * AudioClip::kSampleRate)); }

// Root mean square of both channels between two times in seconds.
inline float RmsBetween(const AudioClip& clip, float from, float to) {
    const int64_t begin = std::clamp<int64_t>(FrameAt(from), 0, clip.FrameCount());
    const int64_t end = std::clamp<int64_t>(FrameAt(to), begin, clip.FrameCount());
    if (end == begin) return 0.0f;
    double sum = 0.0;
    for (int64_t i = 2 * begin; i < 2 * end; ++i) sum += std::pow(clip.Samples()[i] / 32768.0, 2);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(2 * (end - begin))));
}

// Zero crossings per second of the left channel between two times.
inline float CrossingRate(const AudioClip& clip, float from, float to) {
    const int64_t begin = std::clamp<int64_t>(FrameAt(from), 0, clip.FrameCount());
    const int64_t end = std::clamp<int64_t>(FrameAt(to), begin, clip.FrameCount());
    int crossings = 0;
    for (int64_t i = begin + 1; i < end; ++i) {
        const int16_t a = clip.Samples()[2 * (i - 1)];
        const int16_t b = clip.Samples()[2 * i];
        if ((a < 0) != (b < 0)) ++crossings;
    }
    return static_cast<float>(crossings) / (to - from);
}

inline nlohmann::json Def(const char* text) { return nlohmann::json::parse(text); }

}  // namespace Zelmora::Engine::Testing
