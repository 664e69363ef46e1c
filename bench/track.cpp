// Frame costs of the track pieces: thousands of fading paint splats, and a frame in the finish
// zone with multiplier blocks, obstacles, enemy groups and about 300 splats alive.
#include <benchmark/benchmark.h>

#include <memory>

#include "gameplay/Ball.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/Multiplier.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Splatter.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "scenes/GameplayTemplates.h"
#include "scenes/TrackPieces.h"
#include "state/StaticMethods.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Splats of alpha 1 live 600 frames; rebuild well before that so the count holds.
constexpr int kFramesPerBuild = 400;

void SpawnSplats(platform::Engine& engine, int count) {
    const platform::TemplatePtr splat = scenes::SplatTemplate();
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % 60) * 0.1f - 3.0f;
        const float y = static_cast<float>(i / 60) * 0.1f;
        platform::SceneObject* copy = engine.Instantiate(splat, {x, y, 20}, {1, 0, 0, 0});
        copy->GetComponent<game::Splatter>()->randomColor = false;
        copy->GetComponent<game::Splatter>()->splatColor = {1, 0, 0, 1};
    }
}

void BM_FadingSplats(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<platform::Engine> engine;
    int frame = kFramesPerBuild;
    for (auto _ : state) {
        if (frame == kFramesPerBuild) {
            state.PauseTiming();
            engine = std::make_unique<platform::Engine>();
            SpawnSplats(*engine, count);
            engine->Step(kFrame);
            frame = 0;
            state.ResumeTiming();
        }
        engine->Step(kFrame);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel("us per frame = Time");
}
BENCHMARK(BM_FadingSplats)->Arg(3000)->Unit(benchmark::kMicrosecond);

// The whole life of the splats, from instantiation to the last one gone.
void BM_SplatLifetime(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    long frames = 0;
    for (auto _ : state) {
        platform::Engine engine;
        SpawnSplats(engine, count);
        do {
            engine.Step(kFrame);
            ++frames;
        } while (engine.LiveComponentCount() > 0);
    }
    // Seconds per frame, shown by the counter as an inverted rate.
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplatLifetime)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);

struct FinishZone {
    platform::MemoryPreferenceStore store;
    std::unique_ptr<platform::Engine> engine;

    FinishZone() {
        game::StaticMethods::SetStore(&store);
        engine = std::make_unique<platform::Engine>();
        engine->GetModule<platform::Physics>();
        platform::Transform& stage = engine->CreateObject("Stage").GetTransform();
        std::vector<game::Multiplier*> blocks;
        for (int i = 0; i < 3; ++i) {
            for (int base = 1; base <= 3; ++base) {
                const float x = static_cast<float>(base - 2) * 2.8f;
                blocks.push_back(
                    scenes::AddMultiplierBlock(
                        stage, {.position = {x, 0.0f + 2.7f * i, 60}, .baseValue = base})
                        .GetComponent<game::Multiplier>());
            }
        }
        scenes::AddObstacle(stage, {.position = {-3, 0, 50}, .strength = 40});
        scenes::AddObstacle(stage, {.position = {3, 0, 50}, .strength = 40, .colorKind = 1});
        scenes::AddEnemyGroup(stage, {.position = {0, 0, 45}, .enemyCount = 15});
        scenes::AddClosingWall(stage, {.position = {0, 0, 70}});
        engine->Step(kFrame);
        // 27 hits paint 11 splats each: 297 splats on the blocks.
        for (int hit = 0; hit < 27; ++hit) {
            platform::SceneObject& ball = engine->CreateObject("Shot");
            ball.SetTag("BallObject");
            ball.GetTransform().SetPosition({0, 1, 58});
            auto* b = ball.AddComponent<game::Ball>();
            b->shoot = true;
            b->ballType = hit % 3;
            blocks[static_cast<size_t>(hit % 9)]->HandleContact(ball);
        }
        engine->Step(kFrame);
    }
    ~FinishZone() {
        engine.reset();
        game::StaticMethods::SetStore(nullptr);
    }
};

void BM_FinishZoneFrameWith300Splats(benchmark::State& state) {
    std::unique_ptr<FinishZone> zone;
    int frame = kFramesPerBuild;
    for (auto _ : state) {
        if (frame == kFramesPerBuild) {
            state.PauseTiming();
            zone.reset();
            zone = std::make_unique<FinishZone>();
            frame = 0;
            state.ResumeTiming();
        }
        zone->engine->Step(kFrame);
        ++frame;
    }
    state.SetLabel("us per frame = Time");
}
BENCHMARK(BM_FinishZoneFrameWith300Splats)->Unit(benchmark::kMicrosecond);

// A scene where little changes: 200 static trigger colliders, 200 fading splats and a ring of
// 100 balls at rest (laid out, then its ring component switched off). The frame should pay for
// the splats that fade, not for every collider and component there is.
std::unique_ptr<platform::Engine> StillScene() {
    auto engine = std::make_unique<platform::Engine>();
    engine->GetModule<platform::Physics>();
    for (int i = 0; i < 200; ++i) {
        platform::SceneObject& o = engine->CreateObject("Pickup");
        o.GetTransform().SetPosition(
            {static_cast<float>(i % 10) - 5.0f, 0.5f, 10.0f + static_cast<float>(i / 10) * 2.0f});
        o.AddComponent<platform::BoxCollider>()->isTrigger = true;
    }
    SpawnSplats(*engine, 200);
    platform::SceneObject& ring = engine->CreateObject("Ring");
    ring.GetTransform().SetPosition({0, 3, -20});
    auto* juggle = ring.AddComponent<game::JuggleObjects>();
    juggle->ballObject = scenes::RingBallTemplate();
    juggle->shootBall = scenes::ShotBallTemplate();
    engine->Step(kFrame);
    juggle->AddObjects(platform::colors::red, 100);
    for (int i = 0; i < 10; ++i) {
        engine->Step(kFrame);
    }
    juggle->SetEnabled(false);
    engine->Step(kFrame);
    return engine;
}

void BM_StillSceneTriggersSplatsAndRing(benchmark::State& state) {
    platform::MemoryPreferenceStore store;
    game::StaticMethods::SetStore(&store);
    std::unique_ptr<platform::Engine> engine;
    int frame = kFramesPerBuild;
    for (auto _ : state) {
        if (frame == kFramesPerBuild) {
            state.PauseTiming();
            engine.reset();
            engine = StillScene();
            frame = 0;
            state.ResumeTiming();
        }
        engine->Step(kFrame);
        ++frame;
    }
    engine.reset();
    game::StaticMethods::SetStore(nullptr);
    state.SetLabel("us per frame = Time");
}
BENCHMARK(BM_StillSceneTriggersSplatsAndRing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
