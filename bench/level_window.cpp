// The real level drawn as the window draws it: the bot plays Brimvale offscreen at 540 x 960
// without multisampling (as the window picks on a software rasteriser), and every frame is drawn
// and finished. Reported per phase (waiting at the start, running, the finish zone): the median
// frame's wall time and its frames per second, the median frame's processor time (all threads,
// the rasteriser's included: steadier than wall time on a busy machine) and the most draw calls
// of a frame.
// Pin it as a phone would be: `taskset -c 0,1 build/default/bench/bench_level_window`.
// `JR_BENCH_SHOTS=DIR` also writes a picture of each phase into DIR.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "gameplay/GamePlayControler.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "scenes/ProcessObjects.h"
#include "scenes/SceneRegistry.h"
#include "state/GameControler.h"
#include "state/StaticMethods.h"

namespace {

using namespace platform;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr long kMaxFrames = 60 * 90;
// The bot starts the run after two seconds at the start, as a player looks before tapping.
constexpr long kWaitFrames = 120;

enum Phase { kStart, kRun, kFinish, kPhases };
const char* const kPhaseNames[kPhases] = {"start", "run", "finish"};

struct PhaseFrames {
    std::vector<double> milliseconds;     // wall time
    std::vector<double> cpuMilliseconds;  // all threads of the process (the rasteriser's too)
    int maxDrawCalls = 0;
};

double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Phase PhaseOf(Engine& engine) {
    auto* play = engine.FindObjectOfType<game::GamePlayControler>();
    const game::GameControler* state = play ? play->gameControler.get() : nullptr;
    if (!state || !state->GameStart()) {
        return kStart;
    }
    return state->PreLevelComplete() || state->LevelComplete() ? kFinish : kRun;
}

void BM_LevelWindowFrames(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    gl::GlContextOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.headless = true;
    options.vsync = false;
    options.samples = 0;
    std::string error;
    auto context = gl::GlContext::Create(options, &error);
    if (!context) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    const char* shots = std::getenv("JR_BENCH_SHOTS");
    PhaseFrames phases[kPhases];
    for (auto _ : state) {
        MemoryPreferenceStore store;
        NullAudioDevice audio;
        Engine engine({.seed = 7, .screenWidth = kWidth, .screenHeight = kHeight});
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
        scenes::BringUpProcessObjects(engine);
        JR_ASSERT(engine.Scenes().LoadSceneNow("Brimvale"), "scene Brimvale is registered");
        bool shot[kPhases] = {};
        for (long frame = 0; frame < kMaxFrames; ++frame) {
            const Phase phase = PhaseOf(engine);
            const std::string capture =
                shots && !shot[phase] && phases[phase].milliseconds.size() == 10
                    ? std::string(shots) + "/level-" + kPhaseNames[phase] + ".png"
                    : std::string();
            if (!capture.empty()) {
                drawer.RequestCapture(capture);
                shot[phase] = true;
            }
            if (frame == kWaitFrames) {
                engine.GetInput().SetSource(scenes::MakeAutoplay(engine));
            }
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ProcessCpuMilliseconds();
            engine.Step(1.0 / 60);
            glFinish();
            const double cpu = ProcessCpuMilliseconds() - cpuStart;
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            if (frame > 2 && capture.empty()) {
                phases[phase].milliseconds.push_back(ms);
                phases[phase].cpuMilliseconds.push_back(cpu);
                phases[phase].maxDrawCalls =
                    std::max(phases[phase].maxDrawCalls, drawer.LastDrawCalls());
            }
            auto* play = engine.FindObjectOfType<game::GamePlayControler>();
            if (play && play->gameControler && play->gameControler->LevelComplete() &&
                phases[kFinish].milliseconds.size() > 120) {
                break;
            }
        }
        drawer.Detach();
        engine.Scenes().UnloadAll();
        game::StaticMethods::SetStore(nullptr);
    }
    for (int p = 0; p < kPhases; ++p) {
        const double ms = Median(phases[p].milliseconds);
        const std::string name = kPhaseNames[p];
        state.counters[name + "_ms"] = ms;
        state.counters[name + "_fps"] = ms > 0.0 ? 1000.0 / ms : 0.0;
        state.counters[name + "_cpu_ms"] = Median(phases[p].cpuMilliseconds);
        state.counters[name + "_calls"] = phases[p].maxDrawCalls;
        state.counters[name + "_frames"] = static_cast<double>(phases[p].milliseconds.size());
    }
}
BENCHMARK(BM_LevelWindowFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
