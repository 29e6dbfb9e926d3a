/*
 * Checks the easing curves at points worked out by hand, at both ends, and at the peaks of two
 * that overshoot. Evaluate is given a curve by its enum value, while the overshoot test calls the
 * two functions directly.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelmora::Engine;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseAtPoint : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtPoint, MatchesItsFormula) {
    const EaseCase c = GetParam();
    EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// Worked from the usual formulas: OutBack at 0.5 is 1 + 2.70158 * (-0.5)^3 + 1.70158 * (-0.5)^2 =
// 1.0876975, and SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. InOutQuad is taken on
// both sides of 0.5, where its formula changes.
INSTANTIATE_TEST_SUITE_P(KnownPoints, EaseAtPoint,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f},
                                           EaseCase{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
                                           EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
                                           EaseCase{Ease::SmoothStep, 0.25f, 0.15625f},
                                           EaseCase{Ease::SmoothStep, 0.5f, 0.5f},
                                           EaseCase{Ease::SmootherStep, 0.25f, 0.103515625f},
                                           EaseCase{Ease::SmootherStep, 0.5f, 0.5f}));

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Counts on SmootherStep being the last enumerator and on the values running from 0 without
    // gaps; an ease added after it would be left out.
    for (int i = 0; i <= static_cast<int>(Ease::SmootherStep); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Eases::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << "ease " << i;
        EXPECT_NEAR(Eases::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << "ease " << i;
        EXPECT_NE(Eases::Get(ease), nullptr);
    }
}

TEST(Eases, OvershootingCurvesGoPastTheEndAndComeBack) {
    float backPeak = 0.0f, elasticPeak = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        backPeak = std::max(backPeak, Eases::OutBack(i / 100.0f));
        elasticPeak = std::max(elasticPeak, Eases::OutElastic(i / 100.0f));
    }
    // OutBack rises about 10% past the end. OutElastic reaches about 1 + 2^-1.5 = 1.35 near t =
    // 0.15, so 1.2 is a loose lower bound.
    EXPECT_NEAR(backPeak, 1.1f, 0.01f);
    EXPECT_GT(elasticPeak, 1.2f);
}

}  // namespace
