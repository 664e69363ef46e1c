// HUD costs: one frame with the balance counting up and ten coins in flight, and a whole
// reload of the gameplay scene with its HUD.
#include <benchmark/benchmark.h>

#include <climits>

#include "feedback/Vibration.h"
#include "gameplay/GamePlayControler.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAppEvents.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/ui/EventSystem.h"
#include "scenes/HudScene.h"
#include "scenes/SceneRegistry.h"
#include "state/StaticMethods.h"
#include "ui/CoinAnimation.h"
#include "ui/MainMenuControler.h"
#include "ui/RestartGame.h"

namespace {

// Both benchmarks create an engine, install recording and in-memory services through Services,
// load a scene and step it in fixed 1/60 s frames. The first builds a scene with little but the
// HUD, puts it in the level-complete state and keeps a coin animation going, replacing it off the
// clock whenever it runs empty. The second times loading the full gameplay scene again and again,
// each time with the frame that follows.
constexpr double kFrame = 1.0 / 60.0;

// Services every scene here needs, installed for the benchmark's lifetime.
struct Services {
    // The store and haptics are installed twice, in static pointers and in the engine's service
    // table, because they are reached by both routes. Analytics and app events go into the table
    // only.
    explicit Services(platform::Engine& engine) {
        game::StaticMethods::SetStore(&store);
        game::Vibration::SetHaptics(&haptics);
        platform::Services& s = engine.GetServices();
        s.preferences = &store;
        s.analytics = &analytics;
        s.appEvents = &appEvents;
        s.haptics = &haptics;
    }
    // Static pointers outlive this object, so they are cleared here or the next benchmark would
    // start with dangling ones.
    ~Services() {
        game::Vibration::SetHaptics(nullptr);
        game::StaticMethods::SetStore(nullptr);
    }
    platform::MemoryPreferenceStore store;
    platform::RecordingAnalytics analytics;
    platform::RecordingAppEvents appEvents;
    platform::RecordingHaptics haptics;
};

void BM_HudFrameWithCountUpAndFlyingCoins(benchmark::State& state) {
    platform::Engine engine({.seed = 3, .screenWidth = 1080, .screenHeight = 1920});
    Services services(engine);
    scenes::HudParts parts;
    // The builder fills parts by reference while the scene is built, so parts must outlive the
    // load and is read only after it.
    engine.Scenes().Register("HudOnly", [&parts](platform::SceneBuild& build) {
        platform::Scene& scene = build.GetScene();
        scene.CreateObject("GamePlay").AddComponent<game::GamePlayControler>();
        scene.CreateObject("EventSystem").AddComponent<platform::ui::EventSystem>();
        parts = scenes::BuildHud(scene.CreateObject("Hud"));
    });
    JR_ASSERT(engine.Scenes().LoadSceneNow("HudOnly"), "scene HudOnly is registered");
    engine.Step(kFrame);
    game::MainMenuControler& menu = *parts.menu;
    menu.gameControler->SetLevelComplete(true);
    menu.coinCount = INT_MAX;
    // 70 frames are about 1.17 s of game time, all of it before the timed loop.
    for (int i = 0; i < 70; ++i) {
        engine.Step(kFrame);  // the panel is up and its counter is running
    }
    menu.UpdateCoins(0, INT_MAX, 0.0f);
    platform::Transform& container = parts.coinContainer->GetTransform();
    const platform::TemplatePtr animator = parts.levelCompleteButton->coinAnimator;

    platform::SceneObject* flying = nullptr;
    long coinFrames = 0;
    for (auto _ : state) {
        // Runs on the first iteration and again whenever the last animation has no coins left as
        // children. Timing is paused so that replacing the animation and its first step are not
        // counted.
        if (!flying || flying->GetTransform().ChildCount() == 0) {
            state.PauseTiming();
            if (flying) {
                // The pointer is about to be overwritten, so the spent object is destroyed first;
                // otherwise empty ones would pile up under the container.
                engine.DestroyImmediate(flying);
            }
            flying = engine.Instantiate(animator, &container);
            engine.Step(kFrame);  // throws the first coins
            state.ResumeTiming();
        }
        engine.Step(kFrame);
        // The comparison adds 1 for a frame with the full set of coins and 0 for any other.
        coinFrames +=
            flying->GetTransform().ChildCount() == game::CoinAnimation::kCoinsPerAnimation;
    }
    // The share of timed frames that had the full set: 45 out of 60 gives 0.75. A low value means
    // the timing mostly covers lighter frames.
    state.counters["framesWithTenCoins"] = benchmark::Counter(
        static_cast<double>(coinFrames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HudFrameWithCountUpAndFlyingCoins)->Unit(benchmark::kMicrosecond);

// The first load and step are untimed, so each timed load starts from an engine that already has
// the scene up.
void BM_GameplaySceneReload(benchmark::State& state) {
    platform::Engine engine({.seed = 3, .screenWidth = 1080, .screenHeight = 1920});
    Services services(engine);
    scenes::RegisterGameScenes(engine.Scenes());
    JR_ASSERT(engine.Scenes().LoadSceneNow("Brimvale"), "scene Brimvale is registered");
    engine.Step(kFrame);
    for (auto _ : state) {
        // The load itself and the first frame of the new scene (all its first-frame set-up).
        JR_ASSERT(engine.Scenes().LoadSceneNow("Brimvale"), "scene Brimvale is registered");
        engine.Step(kFrame);
    }
}
BENCHMARK(BM_GameplaySceneReload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
