// Cost of one easing call for a few representative curves: polynomial (Quad, Strong), branching
// (Bounce), transcendental in double (Sine in-out, Elastic). Each iteration sweeps t over [0, 1]
// so branches and exponents vary as in a real tween.

#include <benchmark/benchmark.h>

#include "feedback/EasingScripts.h"

namespace {

using Equation = float (*)(float, float, float, float);

void Ease(benchmark::State& state, Equation equation) {
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(equation(t, 0.0f, 1.0f, 1.0f));
        t += 1.0f / 257.0f;
        if (t > 1.0f) {
            t = 0.0f;
        }
    }
}

BENCHMARK_CAPTURE(Ease, LinearEaseNone, &game::EasingScripts::LinearEaseNone);
BENCHMARK_CAPTURE(Ease, QuadEaseInOut, &game::EasingScripts::QuadEaseInOut);
BENCHMARK_CAPTURE(Ease, StrongEaseOut, &game::EasingScripts::StrongEaseOut);
BENCHMARK_CAPTURE(Ease, BackEaseOut, &game::EasingScripts::BackEaseOut);
BENCHMARK_CAPTURE(Ease, BounceEaseOut, &game::EasingScripts::BounceEaseOut);
BENCHMARK_CAPTURE(Ease, SineEaseInOut, &game::EasingScripts::SineEaseInOut);
BENCHMARK_CAPTURE(Ease, ElasticEaseOut, &game::EasingScripts::ElasticEaseOut);
BENCHMARK_CAPTURE(Ease, ExpoEaseInOut, &game::EasingScripts::ExpoEaseInOut);

}  // namespace

BENCHMARK_MAIN();
