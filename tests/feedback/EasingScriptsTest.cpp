#include "feedback/EasingScripts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using E = EasingScripts;
using Equation = float (*)(float, float, float, float);

struct Named {
    const char* name;
    Equation equation;
};

const Named kAll[] = {
    {"BackEaseIn", &E::BackEaseIn},
    {"BackEaseOut", &E::BackEaseOut},
    {"BackEaseInOut", &E::BackEaseInOut},
    {"BounceEaseOut", &E::BounceEaseOut},
    {"BounceEaseIn", &E::BounceEaseIn},
    {"BounceEaseInOut", &E::BounceEaseInOut},
    {"CircleEaseIn", &E::CircleEaseIn},
    {"CircleEaseOut", &E::CircleEaseOut},
    {"CircleEaseInOut", &E::CircleEaseInOut},
    {"CubicEaseIn", &E::CubicEaseIn},
    {"CubicEaseOut", &E::CubicEaseOut},
    {"CubicEaseInOut", &E::CubicEaseInOut},
    {"ElasticEaseIn", &E::ElasticEaseIn},
    {"ElasticEaseOut", &E::ElasticEaseOut},
    {"ElasticEaseInOut", &E::ElasticEaseInOut},
    {"ExpoEaseIn", &E::ExpoEaseIn},
    {"ExpoEaseOut", &E::ExpoEaseOut},
    {"ExpoEaseInOut", &E::ExpoEaseInOut},
    {"LinearEaseNone", &E::LinearEaseNone},
    {"LinearEaseIn", &E::LinearEaseIn},
    {"LinearEaseOut", &E::LinearEaseOut},
    {"LinearEaseInOut", &E::LinearEaseInOut},
    {"QuadEaseIn", &E::QuadEaseIn},
    {"QuadEaseOut", &E::QuadEaseOut},
    {"QuadEaseInOut", &E::QuadEaseInOut},
    {"QuartEaseIn", &E::QuartEaseIn},
    {"QuartEaseOut", &E::QuartEaseOut},
    {"QuartEaseInOut", &E::QuartEaseInOut},
    {"QuintEaseIn", &E::QuintEaseIn},
    {"QuintEaseOut", &E::QuintEaseOut},
    {"QuintEaseInOut", &E::QuintEaseInOut},
    {"SineEaseIn", &E::SineEaseIn},
    {"SineEaseOut", &E::SineEaseOut},
    {"SineEaseInOut", &E::SineEaseInOut},
    {"StrongEaseIn", &E::StrongEaseIn},
    {"StrongEaseOut", &E::StrongEaseOut},
    {"StrongEaseInOut", &E::StrongEaseInOut},
};

// Every curve starts at b and ends at b + c; an unusual b, c and d catch mixed-up arguments.
// ExpoEaseIn is the one curve that stops short, at b + 0.999 c.
TEST(EasingScriptsTest, EveryCurveRunsFromStartToEnd) {
    const float b = 2.0f, c = -3.0f, d = 4.0f;
    for (const Named& n : kAll) {
        EXPECT_NEAR(n.equation(0.0f, b, c, d), b, 1e-5f) << n.name;
        const float end = std::string(n.name) == "ExpoEaseIn" ? b + 0.999f * c : b + c;
        EXPECT_NEAR(n.equation(d, b, c, d), end, 1e-5f) << n.name;
    }
}

struct Sample {
    const char* name;
    Equation equation;
    float t;
    float expected;
};

// With b = 0, c = 1, d = 1: the values the curves are known by.
const Sample kReference[] = {
    {"ExpoEaseIn", &E::ExpoEaseIn, 1.0f, 0.999f},
    {"BounceEaseOut", &E::BounceEaseOut, 0.1f, 0.075625f},
    {"BounceEaseOut", &E::BounceEaseOut, 0.25f, 0.472656f},
    {"BounceEaseOut", &E::BounceEaseOut, 0.5f, 0.765625f},
    {"BounceEaseOut", &E::BounceEaseOut, 0.75f, 0.972656f},
    {"BounceEaseOut", &E::BounceEaseOut, 1.0f, 1.0f},
    {"BackEaseOut", &E::BackEaseOut, 0.5f, 1.087698f},
    {"ElasticEaseOut", &E::ElasticEaseOut, 0.1f, 1.25f},
    {"ElasticEaseOut", &E::ElasticEaseOut, 0.25f, 0.911612f},
    {"ElasticEaseOut", &E::ElasticEaseOut, 0.5f, 1.015625f},
    {"ElasticEaseIn", &E::ElasticEaseIn, 0.9f, -0.25f},
    {"StrongEaseOut", &E::StrongEaseOut, 0.5f, 0.96875f},
    {"StrongEaseIn", &E::StrongEaseIn, 0.5f, 0.03125f},
};

// Worked out by hand from the curve definitions (b = 0, c = 1, d = 1), independently of the
// code above:
//   QuadEaseInOut(0.25): v = 0.5, 0.5 * 0.25 = 0.125
//   QuadEaseInOut(0.75): v = 1.5, -0.5 * ((0.5)(-1.5) - 1) = 0.875
//   CubicEaseInOut(0.75): x = -0.5, 0.5 * (-0.125 + 2) = 0.9375
//   QuartEaseOut(0.5): w = -0.5, -(0.0625 - 1) = 0.9375
//   QuintEaseInOut(0.25): v = 0.5, 0.5 * 0.03125 = 0.015625
//   SineEaseIn(0.5): 1 - cos(pi/4) = 1 - 0.70710678 = 0.29289322
//   SineEaseOut(0.5): sin(pi/4) = 0.70710678
//   SineEaseInOut(0.25): -0.5 * (cos(pi/4) - 1) = 0.14644661
//   CircleEaseIn(0.5): 1 - sqrt(0.75) = 0.13397460
//   CircleEaseOut(0.5): sqrt(1 - 0.25) = 0.86602540
//   CircleEaseInOut(0.75): x = -0.5, 0.5 * (sqrt(0.75) + 1) = 0.93301270
//   ExpoEaseOut(0.5): 1 - 2^-5 = 0.96875
//   ExpoEaseInOut(0.25): v = 0.5, 0.5 * 2^-5 = 0.015625
//   ExpoEaseInOut(0.75): v = 1.5, 0.5 * (2 - 2^-5) = 0.984375
//   BackEaseIn(0.5): 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975
//   BackEaseInOut(0.25): v = 0.5, 0.5 * 0.25 * (3.5949094 * 0.5 - 2.5949094) = -0.09968184
//   BounceEaseIn(0.5): 1 - BounceEaseOut(0.5) = 0.234375
//   BounceEaseInOut(0.25): (1 - BounceEaseOut(0.5)) * 0.5 = 0.1171875
//   BounceEaseInOut(0.75): BounceEaseOut(0.5) * 0.5 + 0.5 = 0.8828125
//   ElasticEaseInOut(0.5): v = 1, y = 0, p = 0.45, q = 0.1125, angle = -0.1125 * 2pi / 0.45 =
//     -pi/2, so 1 * 2^0 * (-1) * 0.5 + 1 = 0.5
//   ElasticEaseOut(0.1) with period 0.4: q = 0.1, angle 0, so 1.0 exactly at the node
const Sample kByHand[] = {
    {"QuadEaseInOut", &E::QuadEaseInOut, 0.25f, 0.125f},
    {"QuadEaseInOut", &E::QuadEaseInOut, 0.75f, 0.875f},
    {"CubicEaseInOut", &E::CubicEaseInOut, 0.75f, 0.9375f},
    {"QuartEaseOut", &E::QuartEaseOut, 0.5f, 0.9375f},
    {"QuintEaseInOut", &E::QuintEaseInOut, 0.25f, 0.015625f},
    {"SineEaseIn", &E::SineEaseIn, 0.5f, 0.29289322f},
    {"SineEaseOut", &E::SineEaseOut, 0.5f, 0.70710678f},
    {"SineEaseInOut", &E::SineEaseInOut, 0.25f, 0.14644661f},
    {"CircleEaseIn", &E::CircleEaseIn, 0.5f, 0.13397460f},
    {"CircleEaseOut", &E::CircleEaseOut, 0.5f, 0.86602540f},
    {"CircleEaseInOut", &E::CircleEaseInOut, 0.75f, 0.93301270f},
    {"ExpoEaseOut", &E::ExpoEaseOut, 0.5f, 0.96875f},
    {"ExpoEaseInOut", &E::ExpoEaseInOut, 0.25f, 0.015625f},
    {"ExpoEaseInOut", &E::ExpoEaseInOut, 0.75f, 0.984375f},
    {"BackEaseIn", &E::BackEaseIn, 0.5f, -0.0876975f},
    {"BackEaseInOut", &E::BackEaseInOut, 0.25f, -0.09968184f},
    {"BounceEaseIn", &E::BounceEaseIn, 0.5f, 0.234375f},
    {"BounceEaseInOut", &E::BounceEaseInOut, 0.25f, 0.1171875f},
    {"BounceEaseInOut", &E::BounceEaseInOut, 0.75f, 0.8828125f},
    {"ElasticEaseInOut", &E::ElasticEaseInOut, 0.5f, 0.5f},
};

TEST(EasingScriptsTest, ReferenceValues) {
    for (const Sample& s : kReference) {
        EXPECT_NEAR(s.equation(s.t, 0.0f, 1.0f, 1.0f), s.expected, 1e-6f) << s.name << " " << s.t;
    }
}

TEST(EasingScriptsTest, ValuesWorkedOutByHand) {
    for (const Sample& s : kByHand) {
        EXPECT_NEAR(s.equation(s.t, 0.0f, 1.0f, 1.0f), s.expected, 1e-6f) << s.name << " " << s.t;
    }
}

TEST(EasingScriptsTest, StartAndEndOfExpoAndElasticAreExact) {
    EXPECT_EQ(E::ExpoEaseIn(0.0f, 0.0f, 1.0f, 1.0f), 0.0f);
    EXPECT_EQ(E::ElasticEaseOut(1.0f, 0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(E::ElasticEaseIn(1.0f, 0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(E::ElasticEaseInOut(1.0f, 0.0f, 1.0f, 1.0f), 1.0f);
    EXPECT_EQ(E::ElasticEaseOut(0.0f, 0.5f, 1.0f, 1.0f), 0.5f);
    EXPECT_EQ(E::ExpoEaseOut(2.0f, 0.5f, 1.0f, 2.0f), 1.5f);
}

// Samples a curve over [0, 1] at 1/1000 steps and returns the extreme value and where it sits.
std::pair<float, float> Extreme(Equation equation, bool maximum) {
    float bestT = 0.0f;
    float best = equation(0.0f, 0.0f, 1.0f, 1.0f);
    for (int i = 1; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float value = equation(t, 0.0f, 1.0f, 1.0f);
        if (maximum ? value > best : value < best) {
            best = value;
            bestT = t;
        }
    }
    return {best, bestT};
}

TEST(EasingScriptsTest, BackCurvesOvershootByAboutATenth) {
    const auto [peak, peakT] = Extreme(&E::BackEaseOut, true);
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_NEAR(peakT, 0.58f, 0.01f);
    const auto [dip, dipT] = Extreme(&E::BackEaseIn, false);
    EXPECT_NEAR(dip, -0.1f, 1e-3f);
    EXPECT_NEAR(dipT, 0.42f, 0.01f);
}

TEST(EasingScriptsTest, IdentitiesHoldAtEverySample) {
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        SCOPED_TRACE(t);
        EXPECT_EQ(E::LinearEaseNone(t, 0, 1, 1), t);
        EXPECT_EQ(E::LinearEaseIn(t, 0, 1, 1), t);
        EXPECT_EQ(E::LinearEaseOut(t, 0, 1, 1), t);
        EXPECT_EQ(E::LinearEaseInOut(t, 0, 1, 1), t);
        EXPECT_EQ(E::StrongEaseIn(t, 0, 1, 1), E::QuintEaseIn(t, 0, 1, 1));
        EXPECT_EQ(E::StrongEaseOut(t, 0, 1, 1), E::QuintEaseOut(t, 0, 1, 1));
        EXPECT_EQ(E::StrongEaseInOut(t, 0, 1, 1), E::QuintEaseInOut(t, 0, 1, 1));
        EXPECT_NEAR(E::BounceEaseIn(t, 0, 1, 1), 1.0f - E::BounceEaseOut(1.0f - t, 0, 1, 1), 1e-6f);
        // The folded constants are the single-precision values of the overshoot formulas.
        EXPECT_EQ(E::BackEaseIn(t, 0, 1, 1), E::BackEaseInFull(t, 0, 1, 1, 1.70158f));
        EXPECT_EQ(E::BackEaseOut(t, 0, 1, 1), E::BackEaseOutFull(t, 0, 1, 1, 1.70158f));
        EXPECT_EQ(E::BackEaseInOut(t, 0, 1, 1), E::BackEaseInOutFull(t, 0, 1, 1, 1.70158f));
        EXPECT_EQ(E::ElasticEaseIn(t, 0, 1, 1), E::ElasticEaseInFull(t, 0, 1, 1, 0, 0));
        EXPECT_EQ(E::ElasticEaseOut(t, 0, 1, 1), E::ElasticEaseOutFull(t, 0, 1, 1, 0, 0));
        EXPECT_EQ(E::ElasticEaseInOut(t, 0, 1, 1), E::ElasticEaseInOutFull(t, 0, 1, 1, 0, 0));
    }
}

TEST(EasingScriptsTest, ElasticFullFormsTakeAmplitudeAndPeriod) {
    // Period 0.4 puts the out curve's first node at t = 0.1 (see the hand-worked list).
    EXPECT_NEAR(E::ElasticEaseOutFull(0.1f, 0.0f, 1.0f, 1.0f, 0.0f, 0.4f), 1.0f, 1e-6f);
    // An amplitude above |c| keeps its size and shifts the phase by asin(c / a): with a = 2 the
    // shift is p / 2pi * pi/6 = p / 12, so at u = p / 12 the sine is 0 and the curve sits on c.
    const float p = 0.3f;
    EXPECT_NEAR(E::ElasticEaseOutFull(p / 12.0f, 0.0f, 1.0f, 1.0f, 2.0f, p), 1.0f, 1e-6f);
    // An amplitude below |c| falls back to a = c.
    EXPECT_EQ(E::ElasticEaseOutFull(0.25f, 0.0f, 1.0f, 1.0f, 0.5f, 0.0f),
              E::ElasticEaseOut(0.25f, 0.0f, 1.0f, 1.0f));
}

TEST(EasingScriptsTest, TimesPastTheEndRunThroughTheSameFormulas) {
    EXPECT_TRUE(std::isnan(E::CircleEaseIn(1.5f, 0.0f, 1.0f, 1.0f)));
    EXPECT_NEAR(E::LinearEaseNone(2.0f, 0.0f, 1.0f, 1.0f), 2.0f, 1e-6f);
}

TEST(EasingScriptsTest, Constants) {
    EXPECT_EQ(E::_2PI, 6.2831855f);
    EXPECT_EQ(E::_HALF_PI, 1.5707964f);
}

}  // namespace
}  // namespace game
