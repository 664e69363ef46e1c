// Cost of one physics step: moving trigger zones among many static colliders, and a heap of
// dropped balls. Reports microseconds per step.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// Two scenes are filled with colliders and handed to RunSteps, which times whole engine steps with
// its own clock and reports their mean. In the first, Sweeper moves kinematic trigger spheres over
// a grid of static boxes: x swings between -8 and 8, z advances 20 units a second and y stays put.
// In the second, balls get a starting velocity above a wide box and are left to the simulation.
class Sweeper : public Component {
  public:
    // Elapsed seconds plus a starting offset. The sine doubles it, so one full swing takes about
    // 3.14 s.
    float phase = 0.0f;
    void OnUpdate() override {
        phase += GetTime().deltaTime;
        Vector3 p = GetTransform().Position();
        GetTransform().SetPosition(
            {std::sin(phase * 2.0f) * 8.0f, p.y, p.z + 20.0f * GetTime().deltaTime});
    }
};

// Steps the engine at 50 Hz so every frame holds exactly one physics step.
void RunSteps(benchmark::State& state, Engine& engine) {
    // The first step after building the scene is left untimed, so its one-off set-up does not
    // distort the mean.
    engine.Step(0.02);
    double seconds = 0.0;
    long steps = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.Step(0.02);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    // The mean in microseconds: 0.5 s over 1000 steps gives 500. With no steps it reports 0
    // instead of dividing by zero.
    state.counters["us_per_step"] = steps ? seconds * 1e6 / static_cast<double>(steps) : 0.0;
}

void MovingTriggersAmongStatics(benchmark::State& state) {
    Engine engine;
    // A grid of 20 by 20. The integer division picks the row before the cast: i = 45 is column 5,
    // row 2, so x = -5 and z = 6.
    for (int i = 0; i < 400; ++i) {
        SceneObject& o = engine.CreateObject("Block");
        o.GetTransform().SetPosition(
            {static_cast<float>(i % 20) - 10.0f, 0.5f, static_cast<float>(i / 20) * 3.0f});
        o.AddComponent<BoxCollider>()->size = {0.8f, 1, 0.8f};
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = engine.CreateObject("Zone");
        o.GetTransform().SetPosition({0, 0.5f, static_cast<float>(i) * 0.5f});
        auto* sphere = o.AddComponent<SphereCollider>();
        sphere->radius = 0.4f;
        sphere->isTrigger = true;
        o.AddComponent<Rigidbody>()->isKinematic = true;
        // Different starting phases keep the zones from swinging in unison.
        o.AddComponent<Sweeper>()->phase = static_cast<float>(i);
    }
    RunSteps(state, engine);
}

void DroppedBalls(benchmark::State& state) {
    Engine engine;
    SceneObject& ground = engine.CreateObject("Ground");
    // Half the box's height below zero, which puts its top face at y = 0.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->size = {60, 1, 60};
    // Twenty layers of 15 balls. The z offset repeats every 7, so layers do not line up: ball 0
    // has z = 0, while ball 15, right above it, has z = 0.3.
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = engine.CreateObject("Ball");
        o.GetTransform().SetPosition({static_cast<float>(i % 15) - 7.0f,
                                      1.0f + static_cast<float>(i / 15),
                                      static_cast<float>(i % 7) * 0.3f});
        o.AddComponent<SphereCollider>()->radius = 0.25f;
        o.AddComponent<Rigidbody>()->SetVelocity({0, 5, 15});
    }
    RunSteps(state, engine);
}

}  // namespace

BENCHMARK(MovingTriggersAmongStatics)->Unit(benchmark::kMicrosecond);
BENCHMARK(DroppedBalls)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
