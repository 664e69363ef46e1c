// Frame-loop costs of the engine core: updates, spawning and destroying, waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

using platform::Component;
using platform::Engine;
using platform::Routine;

constexpr double kFrame = 1.0 / 60.0;

struct Empty : Component {
    void OnUpdate() override { benchmark::DoNotOptimize(this); }
};

struct Waiter : Component {
    Routine Wait() {
        while (true) {
            co_await platform::WaitForSeconds{1000.0f};
        }
    }
};

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("o").AddComponent<Empty>();
    }
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
    }
    // items/s inverted gives the cost of one updated component.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SpawnAndDestroy(benchmark::State& state) {
    Engine engine;
    auto ball = platform::MakeTemplate("Ball", [](platform::SceneObject& root) {
        root.AddComponent<Empty>();
        root.GetEngine().CreateObject("Mesh", &root.GetTransform());
    });
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            engine.Destroy(engine.Instantiate(ball, {0, 0, 0}, {1, 0, 0, 0}));
        }
        engine.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpawnAndDestroy)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Thousands of still splats lie on the track; one goes each frame. The frame must not pay for
// the rest.
void BM_OneOfManySiblingsGoesEachFrame(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine.CreateObject("splat");
    }
    engine.Step(kFrame);
    for (auto _ : state) {
        // Keep the count: one made and one (the oldest) destroyed per frame.
        engine.CreateObject("splat");
        engine.Destroy(&engine.Scenes().ActiveScene().GetRoot(0));
        engine.Step(kFrame);
    }
}
BENCHMARK(BM_OneOfManySiblingsGoesEachFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* w = engine.CreateObject("w").AddComponent<Waiter>();
        w->StartRoutine(w->Wait());
    }
    for (auto _ : state) {
        engine.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
