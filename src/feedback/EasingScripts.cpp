/*
 * Evaluates each easing curve as a closed formula, grouped by family. The in-out forms run v from
 * 0 to 2 or split at d / 2, and their two branches meet at b + c / 2. Some functions lean on
 * others: the short elastic forms call the Full ones, the other bounces are built from
 * BounceEaseOut, and Strong forwards to Quint. The short Back forms instead carry their own
 * constants, so an edit to a Full form does not reach them.
 */
#include "feedback/EasingScripts.h"

#include <cmath>

// Notation: u = t / d, w = u - 1, v = t / (d * 0.5) for the in-out forms and x = v - 2 in their
// second half. Products are evaluated left to right as written; keep the order when editing, the
// curves are meant to be bit-identical across targets.

namespace game {

namespace {

// Transcendentals in double on the float argument, rounded back to float.
float Pow2(float exponent) {
    // The casts select the double overload; the float one could round the last bit differently and
    // change the curves.
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}
float Sin(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}
float Cos(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}
// Needs an argument in [-1, 1]. The elastic curves ensure it by replacing an amplitude below |c|
// before they divide c by it.
float Asin(float value) {
    return static_cast<float>(std::asin(static_cast<double>(value)));
}

constexpr double kPiDouble = 3.141592653589793;

}  // namespace

// ---- Back --------------------------------------------------------------------------------------

float EasingScripts::BackEaseIn(float t, float b, float c, float d) {
    // 2.70158 is the overshoot 1.70158 plus 1, which makes the bracket equal 1 at u = 1. While the
    // bracket is negative the curve runs backwards, reaching about -0.1 c near u = 0.42.
    const float u = t / d;
    return c * u * u * (2.70158f * u - 1.70158f) + b;
}

float EasingScripts::BackEaseOut(float t, float b, float c, float d) {
    // The ease-in mirrored: w runs from -1 to 0. At u = 0.5, w = -0.5 gives 0.25 * 0.35079 + 1,
    // about 1.088, already past the end value.
    const float w = t / d - 1.0f;
    return c * (w * w * (2.70158f * w + 1.70158f) + 1.0f) + b;
}

float EasingScripts::BackEaseInOut(float t, float b, float c, float d) {
    // 2.5949094 is 1.70158 * 1.525, the same scaling that BackEaseInOutFull applies to its s.
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * v * v * (3.5949094f * v - 2.5949094f) + b;
    }
    const float x = v - 2.0f;
    return c * 0.5f * (x * x * (3.5949094f * x + 2.5949094f) + 2.0f) + b;
}

// With s = 0 this reduces to the cubic ease-in, without any backward swing.
float EasingScripts::BackEaseInFull(float t, float b, float c, float d, float s) {
    const float u = t / d;
    return c * u * u * ((s + 1.0f) * u - s) + b;
}

float EasingScripts::BackEaseOutFull(float t, float b, float c, float d, float s) {
    const float w = t / d - 1.0f;
    return c * (w * w * ((s + 1.0f) * w + s) + 1.0f) + b;
}

float EasingScripts::BackEaseInOutFull(float t, float b, float c, float d, float s) {
    const float overshoot = s * 1.525f;
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * v * v * ((overshoot + 1.0f) * v - overshoot) + b;
    }
    const float x = v - 2.0f;
    return c * 0.5f * (x * x * ((overshoot + 1.0f) * x + overshoot) + 2.0f) + b;
}

// ---- Bounce ------------------------------------------------------------------------------------

float EasingScripts::BounceEaseOut(float t, float b, float c, float d) {
    // Four parabolas with the common factor 7.5625 = 2.75 * 2.75. The first climbs to 1 at u = 1 /
    // 2.75; the others dip to 0.75, 0.9375 and 0.984375 at their centres and return to 1 at their
    // edges. Each test relies on the earlier ones having excluded smaller u, so the order matters.
    const float u = t / d;
    if (u < 0.36363637f) {  // 1 / 2.75
        return c * 7.5625f * u * u + b;
    }
    // 2 / 2.75, compared in double on purpose: the float breakpoint would move the step.
    if (static_cast<double>(u) < 0.7272727272727273) {
        const float r = u - 0.54545456f;  // 1.5 / 2.75
        return c * (7.5625f * r * r + 0.75f) + b;
    }
    if (u < 0.90909094f) {               // 2.5 / 2.75
        const float r = u - 0.8181818f;  // 2.25 / 2.75
        return c * (7.5625f * r * r + 0.9375f) + b;
    }
    const float r = u - 0.95454544f;  // 2.625 / 2.75
    return c * (7.5625f * r * r + 0.984375f) + b;
}

float EasingScripts::BounceEaseIn(float t, float b, float c, float d) {
    // BounceEaseOut run backwards in time and subtracted from c. It is called with a start of 0,
    // since passing b would subtract the offset; b is added once at the end.
    return c - BounceEaseOut(d - t, 0.0f, c, d) + b;
}

float EasingScripts::BounceEaseInOut(float t, float b, float c, float d) {
    // Each half plays a whole bounce at double speed and half height. At t = d / 4 the call gets d
    // / 2 and returns 0.765625 c, so the result is 0.1171875 c + b.
    if (t < d * 0.5f) {
        return (c - BounceEaseOut(d - 2.0f * t, 0.0f, c, d)) * 0.5f + b;
    }
    return BounceEaseOut(2.0f * t - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

// ---- Circle ------------------------------------------------------------------------------------

float EasingScripts::CircleEaseIn(float t, float b, float c, float d) {
    // A quarter circle: u = 0.6 gives a root of 0.8 and so a progress of 0.2.
    const float u = t / d;
    return b - c * (std::sqrt(1.0f - u * u) - 1.0f);
}

float EasingScripts::CircleEaseOut(float t, float b, float c, float d) {
    const float w = t / d - 1.0f;
    return c * std::sqrt(1.0f - w * w) + b;
}

float EasingScripts::CircleEaseInOut(float t, float b, float c, float d) {
    // Both halves are quarter arcs at half height: v = 0.6 gives 0.1 and v = 1.4 gives 0.9.
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return -(c * 0.5f) * (std::sqrt(1.0f - v * v) - 1.0f) + b;
    }
    const float x = v - 2.0f;
    return c * 0.5f * (std::sqrt(1.0f - x * x) + 1.0f) + b;
}

// ---- Cubic -------------------------------------------------------------------------------------

float EasingScripts::CubicEaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u + b;
}

float EasingScripts::CubicEaseOut(float t, float b, float c, float d) {
    // w is negative until the end and the odd power keeps its sign, so adding 1 lifts the range
    // from [-1, 0] to [0, 1]; w = -0.5 gives 0.875.
    const float w = t / d - 1.0f;
    return c * (w * w * w + 1.0f) + b;
}

float EasingScripts::CubicEaseInOut(float t, float b, float c, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * v * v * v + b;
    }
    const float x = v - 2.0f;
    return c * 0.5f * (x * x * x + 2.0f) + b;
}

// ---- Elastic -----------------------------------------------------------------------------------

float EasingScripts::ElasticEaseIn(float t, float b, float c, float d) {
    return ElasticEaseInFull(t, b, c, d, 0.0f, 0.0f);
}

float EasingScripts::ElasticEaseOut(float t, float b, float c, float d) {
    return ElasticEaseOutFull(t, b, c, d, 0.0f, 0.0f);
}

float EasingScripts::ElasticEaseInOut(float t, float b, float c, float d) {
    return ElasticEaseInOutFull(t, b, c, d, 0.0f, 0.0f);
}

// The first and last samples are caught only when the time hits them exactly.
float EasingScripts::ElasticEaseInFull(float t, float b, float c, float d, float a, float p) {
    // Returns the start exactly: with the default amplitude and period the formula would leave
    // about -0.0005 c here.
    if (t == 0.0f) {
        return b;
    }
    const float u = t / d;
    if (u == 1.0f) {
        return b + c;
    }
    // Must come before the shift, which is a fraction of p.
    if (p == 0.0f) {
        p = d * 0.3f;
    }
    float shift;
    // The shift makes a * sin(shift * 2 pi / p) equal c, so the wave lands on the target. An
    // amplitude below |c| could not reach it, so it becomes c, sign included, with a
    // quarter-period shift; a = 2c gives an arcsine of pi / 6 and a shift of p / 12.
    if (a == 0.0f || a < std::fabs(c)) {
        a = c;
        shift = p / 4.0f;
    } else {
        shift = p / _2PI * Asin(c / a);
    }
    const float w = u - 1.0f;
    return b + a * Pow2(10.0f * w) * Sin((w * d - shift) * -_2PI / p);
}

float EasingScripts::ElasticEaseOutFull(float t, float b, float c, float d, float a, float p) {
    if (t == 0.0f) {
        return b;
    }
    const float u = t / d;
    // The decaying wave has not quite died out here; with the default amplitude and period it
    // would miss the target by about 0.0005 c.
    if (u == 1.0f) {
        return b + c;
    }
    if (p == 0.0f) {
        p = d * 0.3f;
    }
    float shift;
    if (a == 0.0f || a < std::fabs(c)) {
        a = c;
        shift = p / 4.0f;
    } else {
        shift = p / _2PI * Asin(c / a);
    }
    // The wave swings around b + c. At t = 0 it equals -c, which cancels the added c and starts
    // the curve at b.
    return a * Pow2(-10.0f * u) * Sin((u * d - shift) * _2PI / p) + c + b;
}

float EasingScripts::ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p) {
    if (t == 0.0f) {
        return b;
    }
    const float v = t / (d * 0.5f);
    if (v == 2.0f) {
        return b + c;
    }
    if (p == 0.0f) {
        p = d * 0.45000002f;  // 0.3 * 1.5 in float
    }
    float shift;
    if (a == 0.0f || a < std::fabs(c)) {
        a = c;
        shift = p / 4.0f;
    } else {
        shift = p / _2PI * Asin(c / a);
    }
    // y runs from -1 to 1 and the wave equals -c at y = 0. The factor -0.5 in the first half and
    // 0.5 plus c in the second both give c / 2 there, so the halves join.
    const float y = v - 1.0f;
    const float angle = (y * d - shift) * _2PI / p;
    if (v < 1.0f) {
        return b + a * Pow2(10.0f * y) * Sin(angle) * -0.5f;
    }
    return a * Pow2(-10.0f * y) * Sin(angle) * 0.5f + c + b;
}

// ---- Expo --------------------------------------------------------------------------------------

float EasingScripts::ExpoEaseIn(float t, float b, float c, float d) {
    // At t = 0 the power is 1 / 1024, not quite cancelled by the 0.001 c taken off below, so the
    // start is returned directly.
    if (t == 0.0f) {
        return b;
    }
    return c * Pow2(10.0f * (t / d - 1.0f)) + b - 0.001f * c;
}

float EasingScripts::ExpoEaseOut(float t, float b, float c, float d) {
    // Without this the curve would stop at 1 - 1 / 1024 of the way. It needs t to equal d exactly.
    if (t == d) {
        return b + c;
    }
    return c * (1.0f - Pow2(-10.0f * t / d)) + b;
}

float EasingScripts::ExpoEaseInOut(float t, float b, float c, float d) {
    if (t == 0.0f) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * Pow2(10.0f * (v - 1.0f)) + b;
    }
    return c * 0.5f * (2.0f - Pow2(-10.0f * (v - 1.0f))) + b;
}

// ---- Linear ------------------------------------------------------------------------------------

float EasingScripts::LinearEaseNone(float t, float b, float c, float d) {
    // The product is formed before the division; t / d * c can differ in the last bit.
    return t * c / d + b;
}

float EasingScripts::LinearEaseIn(float t, float b, float c, float d) {
    return t * c / d + b;
}

float EasingScripts::LinearEaseOut(float t, float b, float c, float d) {
    return t * c / d + b;
}

float EasingScripts::LinearEaseInOut(float t, float b, float c, float d) {
    return t * c / d + b;
}

// ---- Quad --------------------------------------------------------------------------------------

float EasingScripts::QuadEaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u + b;
}

float EasingScripts::QuadEaseOut(float t, float b, float c, float d) {
    const float u = t / d;
    // u * (u - 2) falls from 0 to -1, so subtracting it rises: u = 0.5 gives 0.75.
    return b - c * u * (u - 2.0f);
}

float EasingScripts::QuadEaseInOut(float t, float b, float c, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * v * v + b;
    }
    // The bracket goes from -1 at v = 1 to -2 at v = 2, which is half and then all of c.
    return -(c * 0.5f) * ((v - 1.0f) * (v - 3.0f) - 1.0f) + b;
}

// ---- Quart -------------------------------------------------------------------------------------

float EasingScripts::QuartEaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u + b;
}

float EasingScripts::QuartEaseOut(float t, float b, float c, float d) {
    const float w = t / d - 1.0f;
    // An even power loses the sign of w, hence the subtraction where the cubic and fifth-power
    // forms add; w = -0.5 gives 0.9375.
    return b - c * (w * w * w * w - 1.0f);
}

float EasingScripts::QuartEaseInOut(float t, float b, float c, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * v * v * v * v + b;
    }
    const float x = v - 2.0f;
    return -(c * 0.5f) * (x * x * x * x - 2.0f) + b;
}

// ---- Quint -------------------------------------------------------------------------------------

float EasingScripts::QuintEaseIn(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u * u + b;
}

// StrongEaseOut forwards here, so an edit also changes tweens that ask for that name.
float EasingScripts::QuintEaseOut(float t, float b, float c, float d) {
    const float w = t / d - 1.0f;
    return c * (w * w * w * w * w + 1.0f) + b;
}

float EasingScripts::QuintEaseInOut(float t, float b, float c, float d) {
    const float v = t / (d * 0.5f);
    if (v < 1.0f) {
        return c * 0.5f * v * v * v * v * v + b;
    }
    const float x = v - 2.0f;
    return c * 0.5f * (x * x * x * x * x + 2.0f) + b;
}

// ---- Sine --------------------------------------------------------------------------------------

float EasingScripts::SineEaseIn(float t, float b, float c, float d) {
    // The angle covers a quarter turn, over which the cosine falls from 1 to 0.
    return c - c * Cos(t / d * _HALF_PI) + b;
}

float EasingScripts::SineEaseOut(float t, float b, float c, float d) {
    return c * Sin(t / d * _HALF_PI) + b;
}

// The angle is formed in double with pi in double, unlike the other two sine curves.
float EasingScripts::SineEaseInOut(float t, float b, float c, float d) {
    // Here the angle covers half a turn. Using the float constants from the header would round it
    // differently and change the samples.
    const double angle = static_cast<double>(t) * kPiDouble / static_cast<double>(d);
    return -(c * 0.5f) * (static_cast<float>(std::cos(angle)) - 1.0f) + b;
}

// ---- Strong ------------------------------------------------------------------------------------

float EasingScripts::StrongEaseIn(float t, float b, float c, float d) {
    return QuintEaseIn(t, b, c, d);
}

float EasingScripts::StrongEaseOut(float t, float b, float c, float d) {
    return QuintEaseOut(t, b, c, d);
}

float EasingScripts::StrongEaseInOut(float t, float b, float c, float d) {
    return QuintEaseInOut(t, b, c, d);
}

}  // namespace game
