/*
 * Turns a JSON sound definition into a 16-bit stereo clip. ParseLayer checks each layer and
 * flattens its notes, repeats included, into a list timed in beats; RenderDefinition then settles
 * the length and has RenderNote add each note to one shared float buffer, which is scaled and
 * rounded only at the end. Bad values throw and Render answers with an empty clip, while unknown
 * keys just log a warning. Noise comes from seeds, not from a clock, so a definition renders alike
 * on each run. A change to the sound therefore needs kSynthesizerVersion in SoundCache.cpp raised.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmora::Engine {

namespace {

using nlohmann::json;

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// What makes a definition unusable; caught in Render and turned into one log line.
struct DefinitionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };
// None cannot be asked for by name: ParseFilter throws on it, and a layer has it only by leaving
// out "filter".
enum class FilterType { None, Lowpass, Highpass, Bandpass };

// Times are in seconds and do not follow the tempo, unlike note positions and lengths, which are
// in beats. Sustain is a level from 0 to 1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.05f;

    // Level while the key is held, t seconds after the note began.
    float Held(float t) const {
        // With an attack of 0 this test fails for t = 0, so the division never sees a zero; the
        // decay test below works the same way.
        if (t < attack) return t / attack;
        t -= attack;
        if (t < decay) {
            // The fall is quadratic, fast at first and then easing into the sustain. With sustain
            // 0.5, halfway through the decay left is 0.5 and the level is 0.5 + 0.5 * 0.25 =
            // 0.625.
            const float left = 1.0f - t / decay;
            return sustain + (1.0f - sustain) * left * left;
        }
        return sustain;
    }
    // The release starts from the level reached at the gate, not from the sustain, so a note let
    // go early does not jump. With attack 0.1 and gate 0.05 the key goes up at level 0.5, and
    // halfway through the release the level is 0.5 * 0.25 = 0.125.
    float Level(float t, float gate) const {
        if (t < gate) return Held(t);
        const float since = t - gate;
        if (since >= release) return 0.0f;
        const float left = 1.0f - since / release;
        return Held(gate) * left * left;
    }
};

struct Note {
    float at = 0.0f;      // beats
    float length = 1.0f;  // beats
    float frequency = 440.0f;
    float velocity = 1.0f;
};

// One voice after parsing, with each value already range-checked by ParseLayer, so RenderNote
// tests nothing again. Detune is in cents, transpose, sweep and vibrato depth in semitones,
// cutoffs in hertz, and the sweep and cutoff times in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    float duty = 0.5f;
    float detune = 0.0f;
    float gain = 0.5f;
    float pan = 0.0f;
    float transpose = 0.0f;
    Envelope envelope;
    float sweepSemitones = 0.0f;
    float sweepTime = 0.0f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    FilterType filter = FilterType::None;
    float cutoff = 1000.0f;
    float cutoffTo = 1000.0f;
    float cutoffTime = 0.0f;
    float q = 0.707f;
    // The share of a note's length for which the key is held. At 0.5 the notes sound detached, yet
    // the next one still starts at the same beat.
    float gate = 1.0f;
    uint32_t seed = 1;
    // Positions here already include the layer's "at" and the repeats; the marker notes of
    // ParseSequence have been dropped.
    std::vector<Note> notes;
    float spanEnd = 0.0f;  // beats: where the last note's length ends
};

// Names the definition in every message, so the author finds the entry at once.
struct Context {
    // Both are views into Render's arguments, so a Context must not outlive that call.
    std::string_view file;
    std::string_view entry;
};

void WarnUnknownKeys(const json& object, std::initializer_list<std::string_view> known, const Context& context,
                     std::string_view where) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Log::Warning("{}: sound '{}': unknown key '{}' in {} is skipped", context.file, context.entry, key, where);
    }
}

// The result refers into the parent or to one shared empty object, so the parent must outlive it.
// A missing key thus reads like an empty object, and each Number call on it gives its fallback.
const json& Object(const json& parent, std::string_view key, std::string_view where) {
    static const json empty = json::object();
    const auto found = parent.find(key);
    if (found == parent.end()) return empty;
    if (!found->is_object()) throw DefinitionError(fmt::format("'{}' in {} must be an object", key, where));
    return *found;
}

// Both bounds are allowed values. The fallback is returned unchecked, so a caller must pass one
// that already lies in range.
float Number(const json& object, std::string_view key, float fallback, float min, float max, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw DefinitionError(fmt::format("'{}' in {} must be a number", key, where));
    const float value = found->get<float>();
    // NaN would pass both comparisons, since each is false for it; isfinite is what stops it.
    if (!std::isfinite(value) || value < min || value > max)
        throw DefinitionError(fmt::format("'{}' in {} is {}, expected {} to {}", key, where, value, min, max));
    return value;
}

std::string Text(const json& object, std::string_view key, std::string_view fallback, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) return std::string(fallback);
    if (!found->is_string()) throw DefinitionError(fmt::format("'{}' in {} must be a text", key, where));
    return found->get<std::string>();
}

Wave ParseWave(const std::string& name, std::string_view where) {
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    throw DefinitionError(fmt::format("unknown wave '{}' in {}", name, where));
}

FilterType ParseFilter(const std::string& name, std::string_view where) {
    if (name == "lowpass") return FilterType::Lowpass;
    if (name == "highpass") return FilterType::Highpass;
    if (name == "bandpass") return FilterType::Bandpass;
    throw DefinitionError(fmt::format("unknown filter '{}' in {}", name, where));
}

Envelope ParseEnvelope(const json& layer, const Context& context, std::string_view where) {
    Envelope envelope;
    const auto found = layer.find("envelope");
    if (found == layer.end()) return envelope;
    json object;
    if (found->is_array()) {
        if (found->size() != 4) throw DefinitionError(fmt::format("'envelope' in {} must list attack, decay, sustain, release", where));
        // The list form is rewritten as an object so that the same four range checks serve both
        // forms.
        object = {{"attack", (*found)[0]}, {"decay", (*found)[1]}, {"sustain", (*found)[2]}, {"release", (*found)[3]}};
    } else if (found->is_object()) {
        object = *found;
        WarnUnknownKeys(object, {"attack", "decay", "sustain", "release"}, context, where);
    } else {
        throw DefinitionError(fmt::format("'envelope' in {} must be an object or a list", where));
    }
    envelope.attack = Number(object, "attack", envelope.attack, 0.0f, 30.0f, where);
    envelope.decay = Number(object, "decay", envelope.decay, 0.0f, 30.0f, where);
    envelope.sustain = Number(object, "sustain", envelope.sustain, 0.0f, 1.0f, where);
    envelope.release = Number(object, "release", envelope.release, 0.0f, 30.0f, where);
    return envelope;
}

// A 32-bit FNV-1a hash. Unlike std::hash its result is fixed, which keeps the default noise seeds
// the same from run to run.
uint32_t Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

// Turns the "notes" text into notes; "x" is the layer's own frequency.
std::vector<Note> ParseSequence(const std::string& text, float step, float frequency, std::string_view where) {
    // Tokens are split at white space. A token is a pitch, an "x", a chord joined by "+", or a
    // rest, with an optional ":length" and "@velocity" in either order.
    std::vector<Note> notes;
    float at = 0.0f;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        if (pos >= text.size()) break;
        size_t end = pos;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        const std::string token = text.substr(pos, end - pos);
        pos = end;

        std::string pitch = token;
        float length = step;
        float velocity = 1.0f;
        const auto parseTail = [&](char mark, float& into, float max) {
            const size_t at = pitch.find(mark);
            if (at == std::string::npos) return;
            std::string number = pitch.substr(at + 1);
            const size_t other = number.find_first_of(":@");
            pitch.erase(at, 1 + (other == std::string::npos ? number.size() : other));
            if (other != std::string::npos) number.resize(other);
            char* stop = nullptr;
            const float value = std::strtof(number.c_str(), &stop);
            // Text after the number, an empty number, zero and NaN all fail here. Velocity 0 must
            // stay impossible for a written note, because ParseLayer takes it as the end marker.
            if (number.empty() || *stop != '\0' || !(value > 0.0f) || value > max)
                throw DefinitionError(fmt::format("bad note '{}' in {}", token, where));
            into = value;
        };
        parseTail(':', length, 1000.0f);
        parseTail('@', velocity, 4.0f);

        if (pitch != "." && pitch != "-") {
            size_t start = 0;
            while (start <= pitch.size()) {
                // Without another '+' the name runs to the end of the token, and start then lands
                // one past the size, which ends the loop. "C4+" yields an empty last name, which
                // has no frequency and is refused.
                const size_t plus = std::min(pitch.find('+', start), pitch.size());
                const std::string name = pitch.substr(start, plus - start);
                const float hz = name == "x" ? frequency : Synthesizer::NoteFrequency(name);
                if (hz <= 0.0f) throw DefinitionError(fmt::format("bad note '{}' in {}", token, where));
                notes.push_back({at, length, hz, velocity});
                start = plus + 1;
            }
        }
        // Advances once per token, so the notes of a chord share a start and a rest moves time on
        // without adding a note.
        at += length;
    }
    // A sequence that ends in rests still lasts to its end: the marker note has no velocity.
    notes.push_back({at, 0.0f, frequency, 0.0f});
    return notes;
}

// Applies the instrument, checks the values, then writes out the notes with "at" and the repeats
// worked in. The index is from zero, but messages count layers from one.
Layer ParseLayer(const json& source, const json& instruments, size_t index, const Context& context) {
    const std::string where = fmt::format("layer {}", index + 1);
    if (!source.is_object()) throw DefinitionError(fmt::format("{} must be an object", where));
    json merged = source;
    if (const auto named = source.find("instrument"); named != source.end()) {
        if (!named->is_string()) throw DefinitionError(fmt::format("'instrument' in {} must be a text", where));
        const std::string name = named->get<std::string>();
        if (!instruments.is_object() || !instruments.contains(name) || !instruments[name].is_object())
            throw DefinitionError(fmt::format("unknown instrument '{}' in {}", name, where));
        // The layer's own keys replace the instrument's whole values, not parts of them: a layer
        // with a "filter" of just a cutoff loses the instrument's filter type. Removing
        // "instrument" afterwards also means one instrument cannot build on another.
        merged = instruments[name];
        for (const auto& [key, value] : source.items()) merged[key] = value;
        merged.erase("instrument");
    }
    WarnUnknownKeys(merged,
                    {"wave", "duty", "detune", "gain", "pan", "transpose", "envelope", "sweep", "vibrato", "filter",
                     "frequency", "pitch", "at", "length", "notes", "step", "gate", "repeat", "stretch", "seed"},
                    context, where);

    Layer layer;
    layer.wave = ParseWave(Text(merged, "wave", "sine", where), where);
    layer.duty = Number(merged, "duty", 0.5f, 0.01f, 0.99f, where);
    layer.detune = Number(merged, "detune", 0.0f, -1200.0f, 1200.0f, where);
    layer.gain = Number(merged, "gain", 0.5f, 0.0f, 4.0f, where);
    layer.pan = Number(merged, "pan", 0.0f, -1.0f, 1.0f, where);
    layer.transpose = Number(merged, "transpose", 0.0f, -96.0f, 96.0f, where);
    layer.envelope = ParseEnvelope(merged, context, where);
    layer.gate = Number(merged, "gate", 1.0f, 0.0f, 1.0f, where);
    // By default the seed comes from the entry's name plus the layer index, so two noise layers of
    // one sound differ. The default stays small enough for a float to hold exactly.
    layer.seed = static_cast<uint32_t>(Number(merged, "seed", static_cast<float>(Hash(context.entry) % 65536 + index),
                                              0.0f, 1e9f, where));

    const json& sweep = Object(merged, "sweep", where);
    WarnUnknownKeys(sweep, {"semitones", "time"}, context, where);
    layer.sweepSemitones = Number(sweep, "semitones", 0.0f, -96.0f, 96.0f, where);
    layer.sweepTime = Number(sweep, "time", 0.0f, 0.0f, 60.0f, where);

    const json& vibrato = Object(merged, "vibrato", where);
    WarnUnknownKeys(vibrato, {"rate", "depth"}, context, where);
    layer.vibratoRate = Number(vibrato, "rate", 0.0f, 0.0f, 100.0f, where);
    layer.vibratoDepth = Number(vibrato, "depth", 0.0f, 0.0f, 24.0f, where);

    if (merged.contains("filter")) {
        const json& filter = Object(merged, "filter", where);
        WarnUnknownKeys(filter, {"type", "cutoff", "to", "time", "q"}, context, where);
        layer.filter = ParseFilter(Text(filter, "type", "lowpass", where), where);
        layer.cutoff = Number(filter, "cutoff", 1000.0f, 10.0f, 20000.0f, where);
        // Falls back to the cutoff just read, not to a constant, so a filter without "to" does not
        // sweep.
        layer.cutoffTo = Number(filter, "to", layer.cutoff, 10.0f, 20000.0f, where);
        layer.cutoffTime = Number(filter, "time", 0.0f, 0.0f, 60.0f, where);
        layer.q = Number(filter, "q", 0.707f, 0.1f, 30.0f, where);
    }

    float frequency = Number(merged, "frequency", 440.0f, 1.0f, 20000.0f, where);
    if (merged.contains("pitch")) {
        const std::string name = Text(merged, "pitch", "", where);
        // A "pitch" wins over "frequency". Either one is also what "x" stands for in the notes.
        frequency = Synthesizer::NoteFrequency(name);
        if (frequency <= 0.0f) throw DefinitionError(fmt::format("bad pitch '{}' in {}", name, where));
    }
    const float at = Number(merged, "at", 0.0f, 0.0f, 10000.0f, where);

    std::vector<Note> sequence;
    if (const auto notes = merged.find("notes"); notes != merged.end()) {
        std::string text;
        if (notes->is_string()) {
            text = notes->get<std::string>();
        } else if (notes->is_array()) {
            for (const auto& part : *notes) {
                if (!part.is_string()) throw DefinitionError(fmt::format("'notes' in {} must be texts", where));
                text += part.get<std::string>() + " ";
            }
        } else {
            throw DefinitionError(fmt::format("'notes' in {} must be a text or a list of texts", where));
        }
        sequence = ParseSequence(text, Number(merged, "step", 1.0f, 0.001f, 1000.0f, where), frequency, where);
    } else {
        sequence.push_back({0.0f, Number(merged, "length", 1.0f, 0.0f, 10000.0f, where), frequency, 1.0f});
        // The same kind of end marker that ParseSequence adds, so the repeat loop can treat both
        // cases alike.
        sequence.push_back({sequence.back().length, 0.0f, frequency, 0.0f});
    }

    const int repeat = static_cast<int>(Number(merged, "repeat", 1.0f, 1.0f, 10000.0f, where));
    const float stretch = Number(merged, "stretch", 1.0f, 0.1f, 10.0f, where);
    float offset = at;
    float scale = 1.0f;
    // Each pass shifts and stretches the whole sequence. With a span of 4 beats, repeat 3 and
    // stretch 0.5, the passes start at 0, 4 and 6 and the layer ends at beat 7.
    for (int r = 0; r < repeat; ++r) {
        float span = 0.0f;
        for (const Note& note : sequence) {
            span = std::max(span, note.at + note.length);
            // Markers have already counted towards the span above and must not become sounding
            // notes.
            if (note.velocity > 0.0f)
                layer.notes.push_back({offset + note.at * scale, note.length * scale, note.frequency, note.velocity});
        }
        offset += span * scale;
        scale *= stretch;
        // Written as a negation so that NaN fails too. A large stretch can grow the scale to
        // infinity, and infinity times an empty span is NaN.
        if (!(offset < 1e6f)) throw DefinitionError(fmt::format("{} runs on for too many beats", where));
    }
    layer.spanEnd = offset;
    return layer;
}

// A state-variable filter in its trapezoidal form: stable under fast cutoff sweeps, which a
// biquad recomputed every sample is not.
class Filter {
public:
    // Must run before the first Step, since the starting coefficients are zero. It leaves the
    // filter's memory alone, so the cutoff can move during a note. The clamp to 0.45 of the sample
    // rate keeps the tangent away from its pole at half the rate.
    void SetCutoff(float hz, float q) {
        const float g = std::tan(std::numbers::pi_v<float> * std::clamp(hz, 10.0f, 0.45f * kRate) / kRate);
        k = 1.0f / q;
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Advances the two integrator states by one sample, so it must be called exactly once per
    // sample and in order. The three outputs are all formed from the same v1 and v2.
    float Step(float in, FilterType type) {
        const float v3 = in - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (type) {
            case FilterType::Lowpass: return v2;
            case FilterType::Highpass: return in - k * v1 - v2;
            case FilterType::Bandpass: return v1;
            case FilterType::None: break;
        }
        return in;
    }

private:
    float k = 1.0f, a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, ic1 = 0.0f, ic2 = 0.0f;
};

// Softens the jumps of square and saw waves so high notes do not alias into a harsh buzz.
float PolyBlep(float t, float dt) {
    // Just after a jump the correction runs from -1 up to 0 across one phase step; just before a
    // jump it runs from 0 up to 1. A saw at phase 0 gives -1 + 1 = 0, the middle of its jump,
    // instead of an edge.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(Wave wave, float phase, float dt, float duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: {
            // The quarter turn makes the triangle start at 0 and rise, as the sine does: phase 0
            // gives 0, 0.25 gives 1 and 0.75 gives -1. A note then begins without a click.
            const float shifted = phase + 0.25f - std::floor(phase + 0.25f);
            return 1.0f - 4.0f * std::abs(shifted - 0.5f);
        }
        case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case Wave::Square: {
            float value = phase < duty ? 1.0f : -1.0f;
            value += PolyBlep(phase, dt);
            // Distance past the falling edge, wrapped into 0 to 1, so that it is 0 where the phase
            // equals the duty. The correction is subtracted because this jump goes down.
            const float fall = phase + 1.0f - duty;
            value -= PolyBlep(fall - std::floor(fall), dt);
            return value;
        }
        case Wave::Noise: break;
    }
    return 0.0f;
}

// A xorshift step. A state of zero would stay zero for good, so the caller must start it with
// another value.
uint32_t NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Adds one note to the interleaved left and right buffer and never overwrites, so layers and
// chords simply sum. Oscillator phase, noise state and filter memory are fresh for each note. The
// buffer must hold at least one frame, since a loop divides by the frame count.
void RenderNote(const Layer& layer, const Note& note, size_t noteIndex, float beat, bool loop, std::vector<float>& mix) {
    const int64_t total = static_cast<int64_t>(mix.size() / 2);
    const int64_t start = std::llround(note.at * beat * kRate);
    const float gate = note.length * beat * layer.gate;
    const int64_t count = static_cast<int64_t>(std::ceil((gate + layer.envelope.release) * kRate));
    // Constant-power panning: pan -1 gives an angle of 0 and only the left side, pan 0 gives about
    // 0.707 on both, and pan 1 only the right.
    const float angle = (layer.pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    const float left = std::cos(angle) * layer.gain * note.velocity;
    const float right = std::sin(angle) * layer.gain * note.velocity;
    const bool sweepsCutoff = layer.cutoffTime > 0.0f && layer.cutoffTo != layer.cutoff;
    const float detuneRatio = std::exp2(layer.detune / 1200.0f);
    const bool modulated = layer.sweepSemitones != 0.0f || layer.vibratoDepth > 0.0f;
    // Phase step per sample, in turns. It is worked out once because a note without sweep or
    // vibrato keeps it throughout.
    const float steadyStep = note.frequency * std::exp2(layer.transpose / 12.0f) / kRate;

    // The note index is mixed in so that repeated noise hits do not all play the same samples.
    uint32_t noise = layer.seed * 2654435761u + static_cast<uint32_t>(noteIndex) * 40503u + 1u;
    if (noise == 0) noise = 1;
    Filter filter;
    if (layer.filter != FilterType::None) filter.SetCutoff(layer.cutoff, layer.q);
    float phase = 0.0f;
    float phase2 = 0.0f;

    for (int64_t i = 0; i < count; ++i) {
        int64_t index = start + i;
        // In a loop the tail of a late note wraps round to the start, so the release is heard
        // across the seam instead of being cut off.
        if (loop) index %= total;
        else if (index >= total) break;

        const float t = static_cast<float>(i) / kRate;
        float value;
        if (layer.wave == Wave::Noise) {
            value = static_cast<float>(NextNoise(noise)) / 2147483648.0f - 1.0f;
        } else {
            float dt = steadyStep;
            if (modulated) {
                // A sweep with no time applies its full shift from the first sample, which also
                // avoids dividing by zero.
                float semitones = layer.sweepTime > 0.0f ? layer.sweepSemitones * std::min(t / layer.sweepTime, 1.0f)
                                                         : layer.sweepSemitones;
                if (layer.vibratoDepth > 0.0f) semitones += layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t);
                dt *= std::exp2(semitones / 12.0f);
            }
            // Half a turn per sample is the highest pitch the rate can carry. It also keeps the
            // two correction zones in PolyBlep from overlapping.
            dt = std::min(dt, 0.5f);
            value = Oscillator(layer.wave, phase, dt, layer.duty);
            phase += dt;
            phase -= std::floor(phase);
            if (layer.detune != 0.0f) {
                // The second oscillator has its own phase and drifts against the first, giving a
                // slow beat. Averaging the two keeps the level within that of one.
                const float dt2 = std::min(dt * detuneRatio, 0.5f);
                value = 0.5f * (value + Oscillator(layer.wave, phase2, dt2, layer.duty));
                phase2 += dt2;
                phase2 -= std::floor(phase2);
            }
        }
        if (layer.filter != FilterType::None) {
            // New coefficients cost a tangent and a power, so they are made once every 16 samples,
            // starting with the first.
            if (sweepsCutoff && (i & 15) == 0) {
                const float progress = std::min(t / layer.cutoffTime, 1.0f);
                // Moves by equal ratios, as pitch is heard: from 200 to 3200 Hz the halfway point
                // is 200 * 16^0.5 = 800 Hz, not 1700.
                filter.SetCutoff(layer.cutoff * std::pow(layer.cutoffTo / layer.cutoff, progress), layer.q);
            }
            value = filter.Step(value, layer.filter);
        }
        value *= layer.envelope.Level(t, gate);
        mix[2 * index] += value * left;
        mix[2 * index + 1] += value * right;
    }
}

ClipRef RenderDefinition(const json& definition, const json& instruments, const Context& context) {
    if (!definition.is_object()) throw DefinitionError("the definition must be an object");
    WarnUnknownKeys(definition, {"tempo", "length", "loop", "volume", "layers"}, context, "the definition");
    const std::string_view where = "the definition";
    const float tempo = Number(definition, "tempo", 60.0f, 1.0f, 1000.0f, where);
    const float volume = Number(definition, "volume", 1.0f, 0.0f, 4.0f, where);
    const auto loopFound = definition.find("loop");
    if (loopFound != definition.end() && !loopFound->is_boolean()) throw DefinitionError("'loop' must be true or false");
    const bool loop = loopFound != definition.end() && loopFound->get<bool>();

    const auto layersFound = definition.find("layers");
    if (layersFound == definition.end() || !layersFound->is_array() || layersFound->empty())
        throw DefinitionError("'layers' must list at least one layer");
    std::vector<Layer> layers;
    for (size_t i = 0; i < layersFound->size(); ++i) layers.push_back(ParseLayer((*layersFound)[i], instruments, i, context));

    // Seconds per beat. At the default tempo of 60 this is 1, so beats can be read as seconds.
    const float beat = 60.0f / tempo;
    float length = 0.0f;  // seconds
    if (definition.contains("length")) {
        length = Number(definition, "length", 0.0f, 0.0f, 100000.0f, where) * beat;
    } else {
        for (const Layer& layer : layers) {
            if (loop) {
                // A loop lasts to the end of its beats without the release, which wraps instead,
                // so the rhythm stays even across the seam. Rests at the end count here.
                length = std::max(length, layer.spanEnd * beat);
                continue;
            }
            // A one-shot lasts until its last release has died away. Rests at the end add nothing,
            // as they leave no note.
            for (const Note& note : layer.notes)
                length = std::max(length, (note.at + note.length * layer.gate) * beat + layer.envelope.release);
        }
    }
    // Tested before the buffer is allocated, and negated so that NaN is refused as well.
    if (!(length <= Synthesizer::kMaxLength))
        throw DefinitionError(fmt::format("it would last {:.1f} s, longer than {:.0f} s", length, Synthesizer::kMaxLength));
    const int64_t frames = std::llround(length * kRate);
    // Catches a "length" of 0 and a one-shot made only of rests, and guarantees RenderNote its
    // non-empty buffer.
    if (frames <= 0) throw DefinitionError("it has no length");

    std::vector<float> mix(static_cast<size_t>(frames) * 2, 0.0f);
    for (const Layer& layer : layers)
        for (size_t n = 0; n < layer.notes.size(); ++n) RenderNote(layer, layer.notes[n], n, beat, loop, mix);

    float peak = 0.0f;
    for (float& sample : mix) {
        sample *= volume;
        peak = std::max(peak, std::abs(sample));
    }
    // Layers that add up past full scale are turned down as a whole rather than clipped.
    const float scale = peak > 1.0f ? 1.0f / peak : 1.0f;
    std::vector<int16_t> samples(mix.size());
    // A peak of 2.5 gives a scale of 0.4; quiet mixes are not raised. The clamp catches a peak
    // that rounding leaves a hair above 1, which would not fit the sample type.
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return std::make_shared<const AudioClip>(std::string(context.entry), std::move(samples));
}

}  // namespace

// Does not throw on a bad definition: the error is logged and the clip returned is empty but not
// null. The catch takes std::exception, so errors thrown by the JSON library end the same way.
ClipRef Synthesizer::Render(const json& definition, const json& instruments, std::string_view file, std::string_view entry) {
    const Context context{file, entry};
    try {
        return RenderDefinition(definition, instruments, context);
    } catch (const std::exception& error) {
        Log::Error("{}: sound '{}' is silent: {}", file, entry, error.what());
    }
    return std::make_shared<const AudioClip>(std::string(entry), std::vector<int16_t>{});
}

// Takes a capital letter, an optional '#' or 'b', an optional minus and exactly one octave digit.
// Anything else gives 0, which callers must treat as an error.
float Synthesizer::NoteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0f;
    int semitone = kSemitone[name[0] - 'A'];
    size_t pos = 1;
    if (name[pos] == '#') ++semitone, ++pos;
    else if (name[pos] == 'b') --semitone, ++pos;
    bool negative = false;
    if (pos < name.size() && name[pos] == '-') negative = true, ++pos;
    // The length is compared first, so a name that ends early, such as "C#", returns before the
    // missing digit is read.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') return 0.0f;
    const int octave = (name[pos] - '0') * (negative ? -1 : 1);
    // C-1 is number 0 and A4 is 12 * 5 + 9 = 69, which gives exactly 440 Hz. Cb4 comes to 59, the
    // same as B3, so accidentals may cross the octave.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace Zelmora::Engine
