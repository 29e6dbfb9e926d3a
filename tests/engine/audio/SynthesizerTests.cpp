/*
 * Renders short JSON definitions and checks the clips by measuring them, with no stored reference
 * audio. Loudness over chosen time windows shows envelopes, note timing and panning, and the rate
 * of zero crossings stands in for pitch and brightness. Where two renderings must be identical,
 * their samples are compared exactly. Definitions that cannot be rendered must give an empty clip
 * and one error line, while an unknown key costs only a warning. The conversion from note names to
 * frequencies is tested on its own at the end.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/core/Log.h"
#include "tests/engine/audio/ClipMeasure.h"

#include <gtest/gtest.h>

namespace Zelmora::Engine {
namespace {

using Testing::CrossingRate;
using Testing::Def;
using Testing::RmsBetween;

// Fixes the source name that the unknown key test looks for in the log. Without a second argument
// the instruments are a JSON null, so a definition that names an instrument must pass its own.
ClipRef Render(const nlohmann::json& definition, const nlohmann::json& instruments = nullptr) {
    return Synthesizer::Render(definition, instruments, "test.json", "Sound");
}

struct LengthCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    const char* definition;
    float seconds;
};

class SynthesizerLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SynthesizerLength, RendersTheSameSamplesEveryTimeAtTheExpectedLength) {
    const auto definition = Def(GetParam().definition);
    const auto first = Render(definition);
    // Something else in between must not leave state behind (noise generators, filters).
    Render(Def(R"({"layers": [{"wave": "noise", "length": 0.3}]})"));
    const auto second = Render(definition);

    // Allows one and a half frames, since turning seconds into whole frames can round either way.
    EXPECT_NEAR(first->Length(), GetParam().seconds, 1.5f / AudioClip::kSampleRate);
    EXPECT_GT(first->Rms(), 0.001f);
    EXPECT_EQ(first->Samples(), second->Samples());
}

// The expected lengths add up as follows. At tempo 120 a beat is 0.5 s, so C4 D4 E4:2 is 4 beats
// or 2 s, plus a 0.05 s release. The loop is also 4 beats, and its 2 s release adds nothing. The
// repeats last 0.5, 1 and 2 beats, 3.5 s at one second a beat when no tempo is given, plus 0.05 s.
// The gate holds half of 1 s, plus 0.05 s. In the last case the second layer ends at 1 + 0.5 s,
// well after the first.
INSTANTIATE_TEST_SUITE_P(
    Definitions, SynthesizerLength,
    ::testing::Values(
        LengthCase{"NoteThenRelease", R"({"layers": [{"length": 0.5, "envelope": [0, 0, 1, 0.1]}]})", 0.6f},
        LengthCase{"SequenceAtTempo", R"({"tempo": 120, "layers": [{"notes": "C4 D4 E4:2", "envelope": [0, 0, 1, 0.05]}]})",
                   2.05f},
        LengthCase{"LoopIgnoresTails", R"({"tempo": 120, "loop": true, "layers": [{"notes": "C4 . . .", "envelope": [0, 0, 1, 2]}]})",
                   2.0f},
        LengthCase{"FixedLength", R"({"length": 3, "layers": [{"length": 0.2}]})", 3.0f},
        LengthCase{"RepeatsSlowingDown",
                   R"({"layers": [{"wave": "noise", "notes": "x:0.5", "repeat": 3, "stretch": 2, "envelope": [0, 0, 1, 0.05]}]})",
                   3.55f},
        LengthCase{"GateShortensTheHold", R"({"layers": [{"wave": "square", "length": 1, "gate": 0.5, "envelope": [0, 0, 1, 0.05]}]})",
                   0.55f},
        LengthCase{"LatestLayerSetsTheEnd",
                   R"({"layers": [{"length": 0.2, "envelope": [0, 0, 1, 0]}, {"wave": "saw", "at": 1, "length": 0.5, "envelope": [0, 0, 1, 0]}]})",
                   1.5f}),
    [](const auto& info) { return std::string(info.param.label); });

// The envelope reads attack, decay, sustain level, release. The rise peaks at 0.2 s, the level
// settles by 0.4 s, and the release runs from the note's end at 1.0 s to 1.3 s. Each window below
// sits inside one of these stages.
TEST(SynthesizerEnvelope, RisesToItsPeakSettlesOnSustainAndDiesAwayAfterRelease) {
    const auto clip = Render(Def(R"({"layers": [{"frequency": 440, "length": 1, "envelope": [0.2, 0.2, 0.5, 0.3]}]})"));
    const float start = RmsBetween(*clip, 0.0f, 0.05f);
    const float peak = RmsBetween(*clip, 0.19f, 0.21f);
    const float sustain = RmsBetween(*clip, 0.5f, 0.9f);
    const float earlyRelease = RmsBetween(*clip, 1.02f, 1.07f);
    const float lateRelease = RmsBetween(*clip, 1.2f, 1.25f);

    EXPECT_LT(start, 0.3f * peak);
    // A ratio is used because the absolute loudness also depends on the layer's gain.
    EXPECT_NEAR(sustain / peak, 0.5f, 0.05f);
    EXPECT_LT(earlyRelease, sustain);
    EXPECT_LT(lateRelease, 0.3f * earlyRelease);
    // The last hundredth of a second must be almost silent, so that the clip does not end in a
    // jump.
    EXPECT_LT(RmsBetween(*clip, 1.29f, 1.3f), 0.01f * peak);
}

struct SweepCase {
    const char* label;
    // Twelve semitones double the frequency and minus twelve halve it.
    float semitones;
    float startCrossings;  // per second; a sine crosses zero twice a cycle
    float endCrossings;
};

class SynthesizerSweep : public ::testing::TestWithParam<SweepCase> {};

// The sweep takes the first half of a one second note, so the second window, from 0.6 s, sees only
// the held pitch.
TEST_P(SynthesizerSweep, GlidesThePitchAndHoldsItAfterTheSweep) {
    const auto definition = nlohmann::json{
        {"layers", {{{"frequency", 400}, {"length", 1}, {"sweep", {{"semitones", GetParam().semitones}, {"time", 0.5}}}}}}};
    const auto clip = Render(definition);
    // The window is short because the pitch is already moving. At 800 crossings a second it holds
    // about 32 of them, so one more or less shifts the rate by 25, and the tolerance of 48 leaves
    // room for that.
    EXPECT_NEAR(CrossingRate(*clip, 0.0f, 0.04f), GetParam().startCrossings, 0.06f * GetParam().startCrossings);
    EXPECT_NEAR(CrossingRate(*clip, 0.6f, 0.95f), GetParam().endCrossings, 0.03f * GetParam().endCrossings);
}

// The base of 400 Hz gives 800 crossings a second. An octave up ends at 800 Hz or 1600 crossings,
// an octave down at 200 Hz or 400.
INSTANTIATE_TEST_SUITE_P(Directions, SynthesizerSweep,
                         ::testing::Values(SweepCase{"OctaveUp", 12.0f, 800.0f, 1600.0f},
                                           SweepCase{"OctaveDown", -12.0f, 800.0f, 400.0f},
                                           SweepCase{"None", 0.0f, 800.0f, 800.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SynthesizerFilter, LowpassDarkensAndHighpassBrightensNoise) {
    // The filter text is pasted in right after the seed, so it must be empty or begin with a
    // comma. The seed is the same for each clip, which leaves the filter as the only difference.
    const auto noise = [](const char* filter) {
        return Render(Def((std::string(R"({"layers": [{"wave": "noise", "length": 0.5, "seed": 7)") + filter + "}]}").c_str()));
    };
    const auto plain = noise("");
    const auto low = noise(R"(, "filter": {"type": "lowpass", "cutoff": 500})");
    const auto high = noise(R"(, "filter": {"type": "highpass", "cutoff": 6000})");
    const auto band = noise(R"(, "filter": {"type": "bandpass", "cutoff": 2000, "q": 4})");

    EXPECT_LT(CrossingRate(*low, 0.0f, 0.5f), 0.2f * CrossingRate(*plain, 0.0f, 0.5f));
    EXPECT_GT(CrossingRate(*high, 0.0f, 0.5f), 3.0f * CrossingRate(*low, 0.0f, 0.5f));
    // The band around 2000 Hz must land between the two others: clearly brighter than the lowpass
    // here, clearly darker than the highpass below.
    EXPECT_GT(CrossingRate(*band, 0.0f, 0.5f), 1.5f * CrossingRate(*low, 0.0f, 0.5f));
    EXPECT_LT(CrossingRate(*band, 0.0f, 0.5f), 0.8f * CrossingRate(*high, 0.0f, 0.5f));
}

TEST(SynthesizerFilter, CutoffGlideMakesTheSoundDarkerOverTheNote) {
    const auto clip = Render(Def(
        R"({"layers": [{"wave": "noise", "length": 1, "filter": {"type": "lowpass", "cutoff": 8000, "to": 200, "time": 0.8}}]})"));
    // The glide ends at 0.8 s, so the late window hears only the final cutoff of 200 Hz.
    EXPECT_GT(CrossingRate(*clip, 0.0f, 0.1f), 4.0f * CrossingRate(*clip, 0.85f, 1.0f));
}

TEST(SynthesizerSequence, PlacesNotesOnTheBeatWithTheirPitchAndVelocity) {
    // At 120 beats per minute a beat is half a second: C4, a rest, then E4 at half velocity.
    const auto clip = Render(Def(R"({"tempo": 120, "layers": [{"notes": "C4 . E4@0.5", "envelope": [0.005, 0, 1, 0.02]}]})"));
    // The windows stay 0.05 s inside their beats, which keeps the attack and the neighbouring note
    // out of the measurement.
    const float first = RmsBetween(*clip, 0.05f, 0.45f);
    const float third = RmsBetween(*clip, 1.05f, 1.45f);

    // The first note's release is over at 0.52 s, so the rest must be silent from 0.55 s.
    EXPECT_LT(RmsBetween(*clip, 0.55f, 0.95f), 0.001f);
    EXPECT_NEAR(third / first, 0.5f, 0.02f);
    // C4 should cross about 523 times a second and E4 about 659. In a window of 0.4 s one crossing
    // counts for 2.5, so the tolerance of 10 is four crossings.
    EXPECT_NEAR(CrossingRate(*clip, 0.05f, 0.45f), 2.0f * 261.63f, 10.0f);
    EXPECT_NEAR(CrossingRate(*clip, 1.05f, 1.45f), 2.0f * 329.63f, 10.0f);
}

TEST(SynthesizerSequence, LoopWrapsTailsPastTheEndToTheStart) {
    // A note on the last beat whose release runs past the end: a loop carries it over its seam.
    const char* text = R"({"length": 2, "loop": %s, "layers": [{"at": 1.5, "length": 0.5, "envelope": [0, 0, 1, 0.4]}]})";
    char looped[256];
    char plain[256];
    // The definition doubles as a format string, so a percent sign added to it would have to be
    // doubled.
    std::snprintf(looped, sizeof looped, text, "true");
    std::snprintf(plain, sizeof plain, text, "false");
    const auto loop = Render(Def(looped));
    const auto once = Render(Def(plain));

    // The fixed length of 2 s applies to both clips, so the plain one cannot grow to hold the
    // release.
    ASSERT_EQ(loop->FrameCount(), once->FrameCount());
    // The note ends at 2.0 s and its release would last until 2.4 s; wrapped round, it sounds from
    // 0 to 0.4 s.
    EXPECT_GT(RmsBetween(*loop, 0.0f, 0.1f), 0.05f);
    EXPECT_EQ(RmsBetween(*once, 0.0f, 1.4f), 0.0f);
}

TEST(SynthesizerLayers, PanSendsALayerToOneSide) {
    const auto left = Render(Def(R"({"layers": [{"length": 0.2, "pan": -1}]})"));
    const auto right = Render(Def(R"({"layers": [{"length": 0.2, "pan": 1}]})"));
    // Samples are interleaved, with channel 0 on the left and 1 on the right. The result is in raw
    // sample units, which is enough because only ratios are compared.
    const auto channelRms = [](const AudioClip& clip, int channel) {
        double sum = 0.0;
        for (int64_t i = 0; i < clip.FrameCount(); ++i) sum += std::pow(clip.Samples()[2 * i + channel], 2);
        return std::sqrt(sum / static_cast<double>(clip.FrameCount()));
    };
    EXPECT_LT(channelRms(*left, 1), 0.01 * channelRms(*left, 0));
    EXPECT_LT(channelRms(*right, 0), 0.01 * channelRms(*right, 1));
}

TEST(SynthesizerLayers, InstrumentGivesDefaultsThatTheLayerOverrides) {
    const auto instruments = Def(R"({"buzz": {"wave": "saw", "gain": 0.9, "length": 0.3, "envelope": [0, 0.1, 0.4, 0.1]}})");
    const auto viaInstrument = Render(Def(R"({"layers": [{"instrument": "buzz", "gain": 0.2}]})"), instruments);
    // Spells out the merged layer: the gain of 0.2 comes from the layer and the rest from the
    // instrument. The samples must match exactly, so going through an instrument may not change
    // anything else.
    const auto inline_ = Render(Def(R"({"layers": [{"wave": "saw", "gain": 0.2, "length": 0.3, "envelope": [0, 0.1, 0.4, 0.1]}]})"));
    EXPECT_EQ(viaInstrument->Samples(), inline_->Samples());
}

TEST(SynthesizerLayers, LayersThatAddUpPastFullScaleAreTurnedDownNotClipped) {
    const auto clip = Render(Def(R"({"layers": [{"gain": 2, "length": 0.2}, {"gain": 2, "length": 0.2}]})"));
    EXPECT_LE(clip->Peak(), 1.0f);
    // Guards the other direction: the mix may be lowered only about as far as needed, not made
    // quiet.
    EXPECT_GT(clip->Peak(), 0.9f);
    // Clipping would flatten the sine's tops into long runs of full-scale samples.
    int fullScale = 0;
    for (int16_t s : clip->Samples()) fullScale += (s == 32767 || s == -32767) ? 1 : 0;
    // A sine that only touches its peak has few samples there. One clipped at a quarter of its
    // height would spend over four fifths of its time at full scale, far above this limit of one
    // percent.
    EXPECT_LT(fullScale, clip->FrameCount() / 100);
}

struct BrokenCase {
    const char* label;
    const char* definition;
    const char* says;  // what the log line must point at
};

class SynthesizerBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SynthesizerBroken, LogsOneLineNamingFileAndEntryAndGivesSilence) {
    LogCapture log;
    // The instruments hold one valid entry, so the unknown instrument case fails on the name and
    // not for want of a list.
    const auto clip = Synthesizer::Render(Def(GetParam().definition), Def(R"({"pad": {"wave": "sine"}})"), "sounds/test.json",
                                          "Broken");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsEmpty());
    EXPECT_EQ(clip->Rms(), 0.0f);
    // Must stop the test on failure, because the lines below read the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("sounds/test.json")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("'Broken'")) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains(GetParam().says)) << log.Lines()[0].text;
}

// Layers are counted from one in the messages, so the only entry of [3] is layer 1. In the last
// case each repeat is ten times as long as the one before: 1, 10, 100 beats and so on, which would
// exceed what a double can hold long before 10000 repeats. Such a definition has to be refused,
// not added up.
INSTANTIATE_TEST_SUITE_P(
    Definitions, SynthesizerBroken,
    ::testing::Values(BrokenCase{"NotAnObject", "[1, 2]", "must be an object"},
                      BrokenCase{"NoLayers", "{}", "layers"},
                      BrokenCase{"EmptyLayers", R"({"layers": []})", "layers"},
                      BrokenCase{"LayerNotAnObject", R"({"layers": [3]})", "layer 1"},
                      BrokenCase{"UnknownWave", R"({"layers": [{"wave": "piano"}]})", "piano"},
                      BrokenCase{"UnknownFilter", R"({"layers": [{"filter": {"type": "comb"}}]})", "comb"},
                      BrokenCase{"BadNoteName", R"({"layers": [{"notes": "C4 H4"}]})", "H4"},
                      BrokenCase{"BadNoteLength", R"({"layers": [{"notes": "C4:zero"}]})", "C4:zero"},
                      BrokenCase{"BadPitch", R"({"layers": [{"pitch": "Q9"}]})", "Q9"},
                      BrokenCase{"TextForANumber", R"({"layers": [{"gain": "loud"}]})", "gain"},
                      BrokenCase{"NegativeLength", R"({"layers": [{"length": -1}]})", "length"},
                      BrokenCase{"SustainAboveOne", R"({"layers": [{"envelope": {"sustain": 2}}]})", "sustain"},
                      BrokenCase{"ShortEnvelopeList", R"({"layers": [{"envelope": [0, 0, 1]}]})", "envelope"},
                      BrokenCase{"LoopNotABoolean", R"({"loop": "yes", "layers": [{}]})", "loop"},
                      BrokenCase{"UnknownInstrument", R"({"layers": [{"instrument": "tuba"}]})", "tuba"},
                      BrokenCase{"OnlyRests", R"({"layers": [{"notes": ". . -"}]})", "no length"},
                      BrokenCase{"FarTooLong", R"({"length": 100000, "layers": [{}]})", "longer"},
                      BrokenCase{"RunawayRepeat", R"({"layers": [{"notes": "x", "repeat": 10000, "stretch": 10}]})",
                                 "too many beats"}),
    [](const auto& info) { return std::string(info.param.label); });

// A misspelt key leaves the layer playable, unlike a wrong value under a known key, which silences
// the whole sound.
TEST(SynthesizerKeys, UnknownKeyIsReportedButTheSoundStillRenders) {
    LogCapture log;
    const auto clip = Render(Def(R"({"layers": [{"length": 0.2, "atack": 0.1}]})"));
    EXPECT_GT(clip->Rms(), 0.01f);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("'atack'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("test.json", LogLevel::Warning));
}

// A frequency of 0 means the text is not a note. A valid name is a capital letter from A to G, an
// optional # or b, and an octave, which can be negative; A10 is refused. Each semitone is a factor
// of 2^(1/12) from A4 at 440 Hz, so C4, nine below, is 440 / 2^(9/12) = 261.626 Hz.
TEST(SynthesizerNotes, NamesGiveTheirEqualTemperedFrequency) {
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f}, {"A3", 220.0f}, {"C4", 261.626f}, {"F#3", 184.997f}, {"Bb2", 116.541f}, {"C-1", 8.176f},
        {"B9", 15804.27f}, {"H4", 0.0f}, {"A", 0.0f}, {"A10", 0.0f}, {"a4", 0.0f}, {"A#", 0.0f}, {"", 0.0f}, {"x", 0.0f},
    };
    for (const auto& [name, hz] : cases) EXPECT_NEAR(Synthesizer::NoteFrequency(name), hz, 0.01f) << name;
}

}  // namespace
}  // namespace Zelmora::Engine
