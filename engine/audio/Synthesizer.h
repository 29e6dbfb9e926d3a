// Renders a sound definition from data/ (JSON) into a clip. The game ships no recorded audio:
// every effect and both music loops are described as layers of oscillators or noise with an
// envelope, pitch sweep, vibrato and a filter, playing one note or a sequence of notes at a
// tempo. SoundBank calls this once per definition at start-up. The same definition always gives
// the same samples (noise comes from our own seeded generator). A definition that cannot be
// rendered logs one line naming its file and entry and yields an empty, silent clip.
//
// A definition:
//   { "tempo": 60, "length": 8, "loop": false, "volume": 1, "layers": [ layer, ... ] }
// "tempo" is in beats per minute (60, the default, makes a beat one second); "length" fixes the
// clip's length in beats (otherwise it ends with its last sound, or for a loop with its last
// note); "loop": tails that run past the end wrap to the start, so the clip repeats seamlessly.
// A layer:
//   "instrument": name in the file's "instruments", whose fields this layer starts from;
//   "wave": sine | square | triangle | saw | noise, "duty" (square), "detune" (cents, adds a
//   second oscillator), "gain", "pan" (-1 left to 1 right), "transpose" (semitones),
//   "envelope": { attack, decay, sustain, release } or [a, d, s, r] in seconds,
//   "sweep": { "semitones", "time" }: pitch glides by that many semitones over time seconds,
//   "vibrato": { "rate" (Hz), "depth" (semitones) },
//   "filter": { "type": lowpass | highpass | bandpass, "cutoff", "to", "time", "q" }: the cutoff
//   glides from cutoff to "to" Hz over time seconds of each note,
//   "frequency" (Hz) or "pitch" (a note name such as "A4"): the pitch of a single note or of "x",
//   "at", "length" (beats): where a single note starts and how long it is held,
//   "notes": "C4:2 E4 G4@0.5 . C4+E4+G4:4 x" (a string or an array of strings): a sequence,
//   each token a pitch ("." or "-" a rest, "x" the layer's frequency, "+" joins a chord), an
//   optional ":beats" (else "step", default 1) and an optional "@velocity";
//   "gate": the part of each note's length that it is held before its release,
//   "repeat": plays the sequence this many times, "stretch": each repetition this much slower,
//   "seed": the noise generator's start.
#pragma once

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Zelmora::Engine {

class Synthesizer {
public:
    // A clip longer than this is refused: a typo in a length must not eat the memory.
    static constexpr float kMaxLength = 120.0f;

    // instruments is the file's object of named instruments (or null when it has none).
    static ClipRef Render(const nlohmann::json& definition, const nlohmann::json& instruments,
                          std::string_view file, std::string_view entry);

    // Frequency in Hz of a note name ("A4" = 440, "F#3", "Bb2", "C-1"); 0 when it is none.
    static float NoteFrequency(std::string_view name);
};

}  // namespace Zelmora::Engine
