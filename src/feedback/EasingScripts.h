#pragma once
// Robert Penner's easing equations in single precision. Each maps an elapsed time t in [0, d] to
// a value going from the start value b (at t = 0) to b + c (at t = d); d must be greater than 0.
// The tweens call them with b = 0 and c = 1 to get a progress value.
//
// The arithmetic is fixed to the float operations written in EasingScripts.cpp so that curves are
// the same on every target: powers of two, sines, cosines and the arcsine are evaluated in double
// on the float argument and rounded back, square roots in float. Times outside [0, d] run through
// the same formulas (the circle curves then give NaN). Pure functions: no state, no allocation.

namespace game {

class EasingScripts {
  public:
    EasingScripts() = delete;

    static constexpr float _2PI = 6.2831855f;
    static constexpr float _HALF_PI = 1.5707964f;

    // s is the overshoot; the short forms use 1.70158.
    static float BackEaseIn(float t, float b, float c, float d);
    static float BackEaseOut(float t, float b, float c, float d);
    static float BackEaseInOut(float t, float b, float c, float d);
    static float BackEaseInFull(float t, float b, float c, float d, float s);
    static float BackEaseOutFull(float t, float b, float c, float d, float s);
    static float BackEaseInOutFull(float t, float b, float c, float d, float s);

    static float BounceEaseOut(float t, float b, float c, float d);
    static float BounceEaseIn(float t, float b, float c, float d);
    static float BounceEaseInOut(float t, float b, float c, float d);

    static float CircleEaseIn(float t, float b, float c, float d);
    static float CircleEaseOut(float t, float b, float c, float d);
    static float CircleEaseInOut(float t, float b, float c, float d);

    static float CubicEaseIn(float t, float b, float c, float d);
    static float CubicEaseOut(float t, float b, float c, float d);
    static float CubicEaseInOut(float t, float b, float c, float d);

    // a is the amplitude and p the period; 0 selects the default for either. The short forms
    // pass a = 0 and p = 0.
    static float ElasticEaseIn(float t, float b, float c, float d);
    static float ElasticEaseOut(float t, float b, float c, float d);
    static float ElasticEaseInOut(float t, float b, float c, float d);
    static float ElasticEaseInFull(float t, float b, float c, float d, float a, float p);
    static float ElasticEaseOutFull(float t, float b, float c, float d, float a, float p);
    static float ElasticEaseInOutFull(float t, float b, float c, float d, float a, float p);

    // ExpoEaseIn ends at b + 0.999 c, not b + c.
    static float ExpoEaseIn(float t, float b, float c, float d);
    static float ExpoEaseOut(float t, float b, float c, float d);
    static float ExpoEaseInOut(float t, float b, float c, float d);

    // The four linear equations are identical.
    static float LinearEaseNone(float t, float b, float c, float d);
    static float LinearEaseIn(float t, float b, float c, float d);
    static float LinearEaseOut(float t, float b, float c, float d);
    static float LinearEaseInOut(float t, float b, float c, float d);

    static float QuadEaseIn(float t, float b, float c, float d);
    static float QuadEaseOut(float t, float b, float c, float d);
    static float QuadEaseInOut(float t, float b, float c, float d);

    static float QuartEaseIn(float t, float b, float c, float d);
    static float QuartEaseOut(float t, float b, float c, float d);
    static float QuartEaseInOut(float t, float b, float c, float d);

    static float QuintEaseIn(float t, float b, float c, float d);
    static float QuintEaseOut(float t, float b, float c, float d);
    static float QuintEaseInOut(float t, float b, float c, float d);

    static float SineEaseIn(float t, float b, float c, float d);
    static float SineEaseOut(float t, float b, float c, float d);
    static float SineEaseInOut(float t, float b, float c, float d);

    // The Strong curves are the fifth-power (Quint) curves.
    static float StrongEaseIn(float t, float b, float c, float d);
    static float StrongEaseOut(float t, float b, float c, float d);
    static float StrongEaseInOut(float t, float b, float c, float d);
};

}  // namespace game
