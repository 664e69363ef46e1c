// Frame cost of the gameplay scene: waiting at the start, mid-run with a 50-ball ring, and rings
// of 10 to 2000 balls.

#include <benchmark/benchmark.h>

#include "feedback/Vibration.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/PlayerControler.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "scenes/SceneRegistry.h"
#include "state/StaticMethods.h"

namespace {

// Each benchmark builds its own Game, which wires an in-memory store and a null audio device into
// an engine, loads the scene and steps it once. StartWithRing can then start the run and enlarge
// the ring before the engine goes to Run. Run times one 1/60 s step per iteration, so loading and
// set-up stay outside the measured loop.
struct Game {
    Game() {
        game::StaticMethods::SetStore(&store);
        engine.GetServices().preferences = &store;
        engine.GetServices().audio = &audio;
        scenes::RegisterGameScenes(engine.Scenes());
        JR_ASSERT(engine.Scenes().LoadSceneNow("Brimvale"), "scene Brimvale is registered");
        engine.Step(1.0 / 60);
    }
    // The scenes go while the store is still installed, so their teardown can still use it. The
    // static pointer is cleared before the store itself is destroyed.
    ~Game() {
        engine.Scenes().UnloadAll();
        game::StaticMethods::SetStore(nullptr);
    }
    void StartWithRing(int balls) {
        engine.FindObjectOfType<game::GamePlayControler>()->gameControler->SetGameStart(true);
        auto* runner = engine.FindObjectOfType<game::PlayerControler>();
        runner->jo->AddObjects(platform::colors::red, balls);
        engine.Step(1.0 / 60);
    }
    // Members are destroyed in reverse order, so the engine goes before the store and audio device
    // it points to. Keep it last.
    platform::MemoryPreferenceStore store;
    platform::NullAudioDevice audio;
    platform::Engine engine;
};

void Run(benchmark::State& state, Game& game) {
    for (auto _ : state) {
        game.engine.Step(1.0 / 60);
    }
    // Iterations per second, inverted, gives seconds per frame: 1000 frames in 0.25 s give
    // 0.00025, printed as 250u.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GameplayStart(benchmark::State& state) {
    Game game;
    Run(state, game);
}

void BM_GameplayMidRunRing50(benchmark::State& state) {
    Game game;
    game.StartWithRing(50);
    // 120 steps are two seconds of game time, run untimed to get past the start.
    for (int i = 0; i < 120; ++i) {
        game.engine.Step(1.0 / 60);
    }
    Run(state, game);
}

// A ring of state.range(0) balls; the cost per ball should not grow with the ring.
void BM_GameplayRing(benchmark::State& state) {
    Game game;
    const int balls = static_cast<int>(state.range(0));
    game.StartWithRing(balls);
    Run(state, game);
    state.counters["us_per_ball"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * balls,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_GameplayStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameplayMidRunRing50)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_GameplayRing)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);
BENCHMARK_MAIN();
