// What the window costs: frames of a scene with many meshes drawn offscreen at 540 x 960 through
// the engine's render phase (bridge + GL + finish), the bridge's CPU time alone, and start-up
// of the level to its first drawn frame. JR_BENCH_SAMPLES=4 measures with multisampling (the
// default here is none, as the window picks on software rasterisers).

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "feedback/Vibration.h"
#include "platform/app/SceneRenderer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/SceneRegistry.h"
#include "state/StaticMethods.h"

namespace {

using namespace platform;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::unique_ptr<gl::GlContext> MakeContext(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    gl::GlContextOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.vsync = false;
    const char* samples = std::getenv("JR_BENCH_SAMPLES");
    options.samples = samples ? std::atoi(samples) : 0;
    std::string error;
    auto context = gl::GlContext::Create(options, &error);
    if (!context) {
        state.SkipWithError(("no GL context: " + error).c_str());
    }
    return context;
}

// A field of lit boxes in rows along a track, a light, a camera behind and above, and a HUD.
void BuildManyMeshes(Engine& engine, int count) {
    SceneObject& cameraObject = engine.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 7, -9});
    cameraObject.GetTransform().SetEulerAngles({25, 0, 0});
    cameraObject.AddComponent<Camera>();
    engine.CreateObject("Sun").AddComponent<Light>();
    auto track = std::make_shared<Material>("Track", Color{0.95f, 0.9f, 0.8f, 1});
    track->SetFloat("_Tiling", 14);
    SceneObject& ground = engine.CreateObject("Track");
    ground.GetTransform().SetPosition({0, 0, 60});
    ground.GetTransform().SetLocalScale({0.6f, 1, 14});
    ground.AddComponent<MeshRenderer>(MeshKind::Plane)->SetSharedMaterial(track);
    const Color palette[] = {colors::red, colors::green, colors::blue, colors::yellow};
    for (int i = 0; i < count; ++i) {
        SceneObject& o = engine.CreateObject("Box");
        o.GetTransform().SetPosition(
            {static_cast<float>(i % 5 - 2) * 1.2f, 0.5f, static_cast<float>(i / 5) * 1.5f});
        auto* r = o.AddComponent<MeshRenderer>(i % 3 == 0 ? MeshKind::Sphere : MeshKind::Box);
        r->SetSharedMaterial(std::make_shared<Material>("Box", palette[i % 4]));
    }
    SceneObject& canvas = ui::UiLayout::CreateCanvas(engine, "Hud");
    for (int i = 0; i < 10; ++i) {
        SceneObject& item =
            ui::UiLayout::CreateAt(canvas, "Item", {0.1f * i + 0.05f, 0.95f}, {90, 90});
        ui::UiLayout::AddImage(item, {1, 1, 1, 0.8f});
    }
    SceneObject& label = ui::UiLayout::CreateAt(canvas, "Level", {0.5f, 0.9f}, {600, 100});
    ui::UiLayout::AddText(label, "Level 12", 64);
}

void BM_WindowFrameManyMeshes(benchmark::State& state) {
    auto context = MakeContext(state);
    if (!context) {
        return;
    }
    Engine engine({.seed = 1, .screenWidth = kWidth, .screenHeight = kHeight});
    BuildManyMeshes(engine, static_cast<int>(state.range(0)));
    SceneDrawer& drawer = engine.GetModule<SceneDrawer>();
    std::string attachError;
    if (!drawer.Attach(*context, &attachError)) {
        state.SkipWithError(("the renderer cannot start: " + attachError).c_str());
        return;
    }
    engine.Step(1.0 / 60);
    glFinish();
    double bridge = 0;
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        glFinish();
        bridge += drawer.LastFillSeconds();
    }
    const double n = static_cast<double>(state.iterations());
    // Time is wall-clock ms per frame (a software rasteriser draws on threads of its own).
    state.counters["fps"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["bridge_us"] = bridge / n * 1e6;
    drawer.Detach();
}
BENCHMARK(BM_WindowFrameManyMeshes)
    ->Arg(200)
    ->Arg(1000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The bridge alone: walking the scene and filling the draw list, no GL.
void BM_BridgeFill(benchmark::State& state) {
    Engine engine({.seed = 1, .screenWidth = kWidth, .screenHeight = kHeight});
    BuildManyMeshes(engine, static_cast<int>(state.range(0)));
    engine.Step(1.0 / 60);
    SceneRenderer bridge;
    RenderFrame frame;
    for (auto _ : state) {
        bridge.Fill(engine, frame);
        benchmark::DoNotOptimize(frame.meshes.data());
    }
}
BENCHMARK(BM_BridgeFill)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The level, as the game starts it: context, renderer, scene load, first frame drawn.
void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto context = MakeContext(state);
        if (!context) {
            return;
        }
        MemoryPreferenceStore store;
        NullAudioDevice audio;
        {
            Engine engine({.seed = 1, .screenWidth = kWidth, .screenHeight = kHeight});
            game::StaticMethods::SetStore(&store);
            engine.GetServices().preferences = &store;
            engine.GetServices().audio = &audio;
            SceneDrawer& drawer = engine.GetModule<SceneDrawer>();
            std::string attachError;
            if (!drawer.Attach(*context, &attachError)) {
                state.SkipWithError(("the renderer cannot start: " + attachError).c_str());
                return;
            }
            scenes::RegisterGameScenes(engine.Scenes());
            JR_ASSERT(engine.Scenes().LoadSceneNow("Brimvale"), "scene Brimvale is registered");
            engine.Step(1.0 / 60);
            glFinish();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            drawer.Detach();
            engine.Scenes().UnloadAll();
            game::StaticMethods::SetStore(nullptr);
        }
    }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
