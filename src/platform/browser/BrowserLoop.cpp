// StartWindow in the browser. The frames are the desktop's (WindowFrames), one per display
// frame: emscripten_set_main_loop hands RunOneFrame to requestAnimationFrame, which paces it, so
// nothing here waits or spins. After every frame the data folder is synced to IndexedDB if a file
// in it changed. The page's scripts reach the run through two exported calls: jr_page_summary()
// (the --summary JSON of the state now, or at the end once the run is over) and
// jr_page_to_background() (the page is hidden or left); and, through
// Module.onFirstFrame and Module.onRunEnded, when the first frame is drawn and when the run ends.
#include <emscripten.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/app/Background.h"
#include "platform/app/WindowLoop.h"
#include "platform/browser/CanvasResolution.h"
#include "platform/browser/DataFolderSync.h"
#include "platform/browser/SafeAreaInsets.h"
#include "platform/core/Log.h"
#include "platform/render/gl/GlContext.h"
#include "platform/sdl/WindowFrames.h"

namespace platform {

namespace {

// clang-format off
EM_JS(void, jr_page_first_frame, (), {
    Module.firstFrameAt = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, jr_page_run_ended, (), {
    Module.runEnded = true;
    if (Module.onRunEnded) Module.onRunEnded();
});

// Browsers start audio suspended until the user acts on the page. Emscripten's OpenAL resumes
// its contexts on a touchstart, which mobile browsers do not count as acting: resume on the end
// of the first touch (and on a click or a key), until every context runs.
EM_JS(void, jr_resume_audio_on_first_touch, (), {
    var events = ['touchend', 'pointerup', 'mousedown', 'keydown'];
    var resume = function() {
        var waiting = false;
        var contexts = typeof AL !== 'undefined' && AL.contexts ? AL.contexts : {};
        for (var id in contexts) {
            var audio = contexts[id] && contexts[id].audioCtx;
            if (audio && audio.state === 'suspended') {
                audio.resume();
                waiting = true;
            }
        }
        if (!waiting) {
            events.forEach(function(type) { document.removeEventListener(type, resume, true); });
        }
    };
    events.forEach(function(type) { document.addEventListener(type, resume, true); });
});
// clang-format on

// The one run of the page. The browser calls the frames with this as their argument; the
// exported summary call below is the only other way in, which is why it is kept here.
struct BrowserRun {
    BrowserRun(Engine& engine, const WindowOptions& options,
               std::function<void(const WindowResult&)> done)
        : engine(engine),
          frames(engine, options),
          finished(std::move(done)),
          summary(options.summary),
          data(options.dataDir) {}

    Engine& engine;
    WindowFrames frames;
    std::function<void(const WindowResult&)> finished;
    std::function<std::string()> summary;
    browser::DataFolderSync data;
    browser::CanvasResolution resolution;
    std::string lastSummary;
    bool firstFrameSeen = false;
};

BrowserRun* g_pageRun = nullptr;

void EndRun(BrowserRun& run) {
    emscripten_cancel_main_loop();
    const WindowResult result = run.frames.Close();
    if (run.summary) {
        run.lastSummary = run.summary();
    }
    run.finished(result);
    // The session goes with the callback: the last save is written now.
    run.finished = nullptr;
    run.summary = nullptr;
    run.data.SyncNow();
    Log::Info("run over after " + std::to_string(result.frames) + " frames");
    jr_page_run_ended();
}

void RunOneFrame(void* argument) {
    BrowserRun& run = *static_cast<BrowserRun*>(argument);
    run.resolution.Apply();
    browser::ApplySafeAreaInsets(run.engine);
    const WindowFrames::Outcome outcome = run.frames.Frame(/*waitWhileSuspended=*/false);
    run.resolution.FrameDone(outcome != WindowFrames::Outcome::Suspended);
    if (outcome != WindowFrames::Outcome::Suspended && !run.firstFrameSeen) {
        run.firstFrameSeen = true;
        jr_page_first_frame();
    }
    run.data.Check();
    if (outcome == WindowFrames::Outcome::Over) {
        EndRun(run);
    }
}

}  // namespace

void StartWindow(Engine& engine, const WindowOptions& options,
                 std::function<void(const WindowResult&)> finished) {
    if (g_pageRun != nullptr) {
        Log::Error("a second window in one page is not supported");
        finished(WindowResult{.error = "the page already runs the game"});
        return;
    }
    auto run = std::make_unique<BrowserRun>(engine, options, std::move(finished));
    if (!run->frames.Open()) {
        const WindowResult result = run->frames.Close();
        run->finished(result);
        return;
    }
    run->resolution.Start(run->frames.Context()->IsSoftware());
    jr_resume_audio_on_first_touch();
    g_pageRun = run.release();  // lives as long as the page
    // 0: at the display's rate through requestAnimationFrame; false: return now, the frames
    // run from the browser's event loop after main() has returned.
    emscripten_set_main_loop_arg(RunOneFrame, g_pageRun, 0, false);
}

}  // namespace platform

// The --summary JSON of the run, for the page's scripts (Module.summary()): the state now, or
// the state at the end once the run is over. The text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* jr_page_summary() {
    using platform::g_pageRun;
    if (g_pageRun == nullptr) {
        return "";
    }
    if (g_pageRun->summary) {
        g_pageRun->lastSummary = g_pageRun->summary();
    }
    return g_pageRun->lastSummary.c_str();
}

// The page is hidden or being left (web/page.js calls this on visibilitychange and pagehide): a
// phone may end a background tab without warning, and no frame may run again. What must not be
// lost is stored (a result panel's coins and level) and the data folder is synced now; the next
// frame that runs brings the game back to the foreground.
extern "C" EMSCRIPTEN_KEEPALIVE void jr_page_to_background() {
    using platform::g_pageRun;
    if (g_pageRun == nullptr || !g_pageRun->finished) {
        return;  // not started, or over and saved
    }
    platform::EnterBackground(g_pageRun->engine);
    g_pageRun->data.SyncNow();
}
