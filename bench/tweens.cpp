// Cost of the tween routines: one frame of an engine running N size tweens, against the same
// frame without tweens, so the difference is what the tweens cost. Reported per tween.

#include <benchmark/benchmark.h>

#include <vector>

#include "feedback/EaseObjectScript.h"
#include "platform/core/Engine.h"

namespace {

using platform::Vector3;

constexpr double kFrame = 1.0 / 60.0;
// Long enough that no tween ends while the benchmark runs.
constexpr float kEndless = 1.0e6f;

// An engine with `objects` tweened objects and, when `tweens` is set, one size tween on each.
struct TweenScene {
    TweenScene(int objects, bool tweens) {
        platform::Component& owner =
            *engine.CreateObject("Owner").AddComponent<platform::Component>();
        for (int i = 0; i < objects; ++i) {
            platform::SceneObject& target = engine.CreateObject("Block");
            if (tweens) {
                game::EaseObjectScript::EasyEaseSize(owner, &target, Vector3(0.95f), Vector3(1.0f),
                                                     kEndless, 0.0f, "BackEaseOut");
            }
        }
        engine.Step(kFrame);  // past the wait: every tween is easing
    }
    platform::Engine engine;
};

void RunFrames(benchmark::State& state, int objects, bool tweens) {
    TweenScene scene(objects, tweens);
    for (auto _ : state) {
        scene.engine.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

// A frame with tweens on every object; items/s gives the per-tween rate.
void BM_FrameWithSizeTweens(benchmark::State& state) {
    RunFrames(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_FrameWithSizeTweens)->Arg(1)->Arg(1000);

// The same objects without tweens: the engine's own frame cost, to subtract.
void BM_FrameWithoutTweens(benchmark::State& state) {
    RunFrames(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_FrameWithoutTweens)->Arg(1)->Arg(1000);

// One tween step on its own: the scheduler resuming the routine, the curve and the write.
void BM_TweenStep(benchmark::State& state) {
    platform::Engine engine;
    platform::Component& owner = *engine.CreateObject("Owner").AddComponent<platform::Component>();
    platform::SceneObject& target = engine.CreateObject("Block");
    game::EaseObjectScript::EasyEaseSize(owner, &target, Vector3(0.95f), Vector3(1.0f), kEndless,
                                         0.0f, "BackEaseOut");
    engine.Step(kFrame);
    engine.GetTime().frameCount += 1;
    for (auto _ : state) {
        // Only the routine pass of a frame: a new frame number makes the tween due again.
        engine.GetTime().frameCount += 1;
        engine.Routines().ResumeDue();
    }
    benchmark::DoNotOptimize(target.GetTransform().LocalScale());
}
BENCHMARK(BM_TweenStep);

// Making and starting a tween: the one allocation a tween is allowed.
void BM_StartSizeTween(benchmark::State& state) {
    platform::Engine engine;
    platform::Component& owner = *engine.CreateObject("Owner").AddComponent<platform::Component>();
    platform::SceneObject& target = engine.CreateObject("Block");
    for (auto _ : state) {
        auto handle = game::EaseObjectScript::EasyEaseSize(
            owner, &target, Vector3(0.0f), Vector3(1.0f), 1.0f, 0.0f, "BackEaseOut");
        engine.Routines().Stop(handle);
        engine.Routines().ResumeDue();  // drops the stopped record, as a frame would
    }
}
BENCHMARK(BM_StartSizeTween);

}  // namespace

BENCHMARK_MAIN();
