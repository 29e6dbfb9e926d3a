/*
 * Plays sequences of tweens, pauses and callbacks in chosen time steps and compares the values
 * with those worked out from the timeline. Append places an item after what is there, Join beside
 * the item before it, Insert at a given time, and PrependInterval moves everything later; the
 * sequence then drives its items, so one Run moves them together. Many tests tween plain floats
 * captured by reference, which must outlive the sequence. Start values are read when an item is
 * reached, so steps on one value follow on from each other.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace Zelmora::Engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    // A linear tween of v to end over seconds.
    static Tween Linear(float& v, float end, float seconds) {
        // Reads and writes v through references. SetEase replaces the default curve, which lets a
        // test work out a middle value as a plain fraction.
        return Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, seconds).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, TheTransitionTimelineCompletesAfterItsSumOfParts) {
    // Curtains together 0.3 s; the wave 0.9 s with the logo's fade and pop joined to it; the logo
    // fades out 0.25 s; a 0.3 s pause; then the completion.
    float top = 0, bottom = 0, wave = 0, logoAlpha = 0, logoScale = 0;
    bool done = false;
    float alphaWhenWaveEnded = -1.0f;
    Sequence s = Sequence::Create()
                     .Append(Linear(top, 1.0f, 0.3f))
                     .Join(Linear(bottom, -1.0f, 0.3f))
                     .Append(Linear(wave, 25.0f, 0.9f))
                     .Join(Linear(logoAlpha, 1.0f, 0.5f))
                     .Join(Tween::To([&] { return logoScale; }, [&](float x) { logoScale = x; }, 1.0f, 0.4f)
                               .SetEase(Ease::OutElastic))
                     .InsertCallback(1.2f, [&] { alphaWhenWaveEnded = logoAlpha; })
                     .Append(Linear(logoAlpha, 0.0f, 0.25f))
                     .AppendInterval(0.3f)
                     .AppendCallback([&] { done = true; });
    // 0.3 + 0.9 + 0.25 + 0.3 = 1.75: the joined tweens are no longer than the ones they run
    // beside, so they add nothing. The callback at 1.2 s falls where the wave ends and the
    // fade-out begins, and must still see the logo at 1.
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Run(0.15, 1.0f / 60.0f);
    EXPECT_NEAR(top, 0.5f, 1e-4f);
    EXPECT_NEAR(bottom, -0.5f, 1e-4f) << "joined: runs with the tween before it";
    EXPECT_FLOAT_EQ(wave, 0.0f);
    // 104 / 60 = 1.733 s: the fade-out ended at 1.45 s, yet the pause still runs. Frame 105
    // reaches 1.75 s and completes.
    Run(1.5833, 1.0f / 60.0f);  // 104 frames in all
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(alphaWhenWaveEnded, 1.0f);
    EXPECT_FLOAT_EQ(logoAlpha, 0.0f);
    EXPECT_FLOAT_EQ(wave, 25.0f);
    EXPECT_FLOAT_EQ(logoScale, 1.0f);
    Run(1.0 / 60.0, 1.0f / 60.0f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertAndPrependPlaceItemsInTime) {
    float a = 0, b = 0;
    std::vector<std::string> journal;
    Sequence::Create()
        .Append(Linear(a, 1.0f, 1.0f))
        .Insert(0.5f, Linear(b, 1.0f, 0.5f))
        .InsertCallback(0.25f, [&] { journal.push_back("quarter"); })
        .PrependInterval(0.5f)
        .AppendCallback([&] { journal.push_back("end"); });
    b = 7.0f;
    // With the half second in front, a runs from 0.5 to 1.5 s, b from 1.0 to 1.5 s, quarter fires
    // at 0.75 s and end at 1.5 s.
    Run(0.75);
    EXPECT_FLOAT_EQ(a, 0.25f) << "everything moved half a second later";
    EXPECT_FLOAT_EQ(b, 7.0f) << "not reached yet, not touched";
    EXPECT_EQ(journal, (std::vector<std::string>{"quarter"}));
    Run(0.5);
    EXPECT_FLOAT_EQ(b, 7.0f + (1.0f - 7.0f) * 0.5f) << "starts from the value it found when reached";
    Run(0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"quarter", "end"}));
}

TEST_F(SequenceTest, StepsOnOneValueFollowEachOtherEvenInOneLongStep) {
    // The kill banner: 1.1, 1, 1.1, 1, hold, 0.
    for (const float dt : {kStep, 2.0f}) {
        GameObject* banner = GameObject::Create("banner");
        Transform& t = banner->transform();
        std::vector<float> seen;
        Sequence::Create()
            .Append(Tween::Scale(t, 1.1f, 0.1f))
            .Append(Tween::Scale(t, 1.0f, 0.1f))
            .Append(Tween::Scale(t, 1.1f, 0.1f))
            .Append(Tween::Scale(t, 1.0f, 0.15f))
            .AppendInterval(0.5f)
            .Append(Tween::Scale(t, 0.0f, 0.35f))
            .OnUpdate([&] { seen.push_back(t.GetLocalScale().x); });
        // The whole lasts 1.3 s. With a step of 2 s each tween must still start and finish in
        // turn, for the next to start from its end.
        Run(2.0, dt);
        EXPECT_FLOAT_EQ(t.GetLocalScale().x, 0.0f) << "step " << dt;
        if (dt == kStep) {
            // Guards the index 44 below. The hold lasts from 0.45 to 0.95 s, and the 45th update
            // falls in it.
            ASSERT_GT(seen.size(), 50u);
            EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 1.1f, 1e-3f);
            EXPECT_FLOAT_EQ(seen[44], 1.0f) << "holding";
        }
        GameObject::DestroyImmediate(banner);
    }
}

TEST_F(SequenceTest, AYoyoLoopPlaysBackToItsStart) {
    float v = 0;
    std::vector<std::string> journal;
    Sequence s = Sequence::Create()
                     .Append(Linear(v, 1.0f, 1.0f))
                     .Append(Linear(v, 3.0f, 1.0f))
                     .InsertCallback(1.0f, [&] { journal.push_back("middle"); })
                     .SetLoops(2, LoopType::Yoyo);
    // One way lasts 2 s, the whole 4 s. The stops lie at 1.5, 2.5, 3.5 and 4 s, which on the
    // timeline are 1.5, 1.5, 0.5 and 0; the callback is passed at 1 s and again at 3 s.
    Run(1.5);
    EXPECT_FLOAT_EQ(v, 2.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(v, 2.0f) << "half a second back from the end";
    Run(1.0);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(s.IsActive());
    Run(0.5);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"middle", "middle"})) << "passed going and coming back";
}

TEST_F(SequenceTest, AnEndlessRestartLoopRunsItsCallbacksEachCycle) {
    int on = 0, off = 0, completions = 0;
    Sequence blink = Sequence::Create()
                         .AppendCallback([&] { ++on; })
                         .AppendInterval(0.25f)
                         .AppendCallback([&] { ++off; })
                         .AppendInterval(0.25f)
                         .SetLoops(-1)
                         .OnComplete([&] { ++completions; });
    // on fires at 0, 0.5 and 1.0 s, off at 0.25 and 0.75 s. Stopping midway between two callbacks
    // keeps rounding from changing the counts; 100 s more add 200 cycles of 0.5 s.
    Run(1.125);
    EXPECT_EQ(on, 3);
    EXPECT_EQ(off, 2);
    Run(100.0);
    EXPECT_EQ(on, 203);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(blink.IsPlaying());
}

TEST_F(SequenceTest, TheSequenceEaseMapsTheWholeCycle) {
    // The menu logo: down 40 and back, each leg with the default ease, the whole cycle eased in.
    GameObject* logo = GameObject::Create("logo");
    Transform& t = logo->transform();
    t.SetLocalPosition({0, 100, 0});
    Sequence::Create()
        .Append(Tween::LocalMoveY(t, 60.0f, 1.0f))
        .Append(Tween::LocalMoveY(t, 100.0f, 1.0f))
        .SetLoops(-1)
        .SetEase(Ease::InSine);
    Run(1.0);
    // Halfway through the 2 s cycle, InSine(0.5) = 0.293 gives 0.586 s on the timeline, still in
    // the first leg. OutQuad, the default ease, turns that into 0.828, so y is about 66.9.
    const float timeline = Eases::InSine(0.5f) * 2.0f;
    EXPECT_NEAR(t.GetLocalPosition().y, 100.0f - 40.0f * Eases::OutQuad(timeline), 1e-3f);
    Run(1.0);
    EXPECT_NEAR(t.GetLocalPosition().y, 100.0f, 1e-3f);
    Run(1.0);
    EXPECT_NEAR(t.GetLocalPosition().y, 100.0f - 40.0f * Eases::OutQuad(timeline), 1e-3f) << "the next cycle alike";
}

TEST_F(SequenceTest, CompleteJumpsToTheEndAndSkipsInnerCallbacksUnlessAsked) {
    for (const bool withCallbacks : {false, true}) {
        float v = 0;
        int inner = 0, completions = 0;
        Sequence s = Sequence::Create()
                         .Append(Linear(v, 1.0f, 1.0f))
                         .AppendCallback([&] { ++inner; })
                         .Append(Linear(v, 5.0f, 1.0f))
                         .OnComplete([&] { ++completions; });
        Run(0.5);
        // The second tween still plays its part in the jump, so v ends at 5. The argument decides
        // over the inner callback alone; OnComplete runs once either way.
        s.Complete(withCallbacks);
        EXPECT_FLOAT_EQ(v, 5.0f);
        EXPECT_EQ(inner, withCallbacks ? 1 : 0);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, KillingASequenceEndsWhatIsInsideAndInnerHandlesObeyTheSequence) {
    float v = 0;
    Tween inner = Linear(v, 1.0f, 1.0f);
    Sequence s = Sequence::Create().Append(inner);
    LogCapture log;
    // Refused with a warning, since the sequence drives the inner tween; killing the sequence is
    // what ends both.
    inner.Kill();
    EXPECT_TRUE(log.Contains("played by its sequence", LogLevel::Warning));
    Run(0.5);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_TRUE(inner.IsActive());
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    Run(0.5);
    EXPECT_FLOAT_EQ(v, 0.5f);
}

TEST_F(SequenceTest, BuildingMistakesAreRefusedWithALine) {
    float v = 0;
    LogCapture log;
    Tween loose = Linear(v, 1.0f, 1.0f);
    Sequence first = Sequence::Create().Append(loose);
    Sequence second = Sequence::Create().Append(loose);
    EXPECT_TRUE(log.Contains("only once", LogLevel::Warning));
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    Run(kStep);
    // After the single step above the sequence counts as started, and its length no longer
    // changes.
    first.AppendInterval(3.0f);
    EXPECT_TRUE(log.Contains("once it has started", LogLevel::Warning));
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
    first.Append(first);
    EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
}

TEST_F(SequenceTest, GotoPutsOneLoopInStepWithAnother) {
    // Attention badges jump together: a new one takes the progress of the one already running.
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    const auto jump = [](Transform& t) {
        return Sequence::Create()
            .Append(Tween::LocalMoveY(t, 15.0f, 0.4f).SetRelative())
            .Join(Tween::Scale(t, 1.15f, 0.4f))
            .SetLoops(-1, LoopType::Yoyo);
    };
    Sequence first = jump(a->transform());
    Run(1.0);
    Sequence second = jump(b->transform());
    // At 1.0 s the first is halfway through its third 0.4 s leg, going up. The further 0.3 s carry
    // both past the turn at 1.2 s, so they must agree in direction as well as in place.
    second.Goto(first.Elapsed());
    EXPECT_FLOAT_EQ(b->transform().GetLocalPosition().y, a->transform().GetLocalPosition().y);
    Run(0.3);
    EXPECT_FLOAT_EQ(b->transform().GetLocalPosition().y, a->transform().GetLocalPosition().y);
    EXPECT_FLOAT_EQ(b->transform().GetLocalScale().x, a->transform().GetLocalScale().x);
}

TEST_F(SequenceTest, SequencesNestAndPlayInOrder) {
    float a = 0, b = 0;
    Sequence inner = Sequence::Create().Append(Linear(a, 1.0f, 0.5f)).Append(Linear(a, 2.0f, 0.5f));
    Sequence outer = Sequence::Create().AppendInterval(0.5f).Append(inner).Append(Linear(b, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    // The inner sequence starts at 0.5 s and is now 0.75 s in, so its second tween is halfway from
    // 1 to 2.
    Run(1.25);
    EXPECT_FLOAT_EQ(a, 1.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Run(1.25);
    EXPECT_FLOAT_EQ(a, 2.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AnInnerTweenWhoseTargetDiesStopsWhileTheSequencePlaysOn) {
    GameObject* gone = GameObject::Create("gone");
    float v = 0;
    bool done = false;
    Sequence s = Sequence::Create()
                     .Append(Tween::LocalMoveX(gone->transform(), 5.0f, 1.0f))
                     .Join(Linear(v, 1.0f, 1.0f))
                     .AppendCallback([&] { done = true; });
    Run(0.25);
    GameObject::DestroyImmediate(gone);
    // Takes the sequence past its 1 s end with one item's target gone; the joined tween and the
    // callback must not be lost with it.
    Run(1.0);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(done);
}

}  // namespace
