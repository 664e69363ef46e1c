#include "platform/sdl/WindowFrames.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/app/Background.h"
#include "platform/app/StopSignals.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/FontBake.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/sdl/DeviceInputSource.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFixedFrameTime = 1.0 / 60.0;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Focus and minimising decide whether the game runs.
class Suspension {
  public:
    Suspension(Engine& engine, AudioDevice* audio) : engine_(engine), audio_(audio) {}

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                minimised_ = false;
                break;
            default:
                return;
        }
        const bool suspend = !focused_ || minimised_;
        if (suspend == suspended_) {
            return;
        }
        suspended_ = suspend;
        justResumed_ = !suspend;
        if (audio_) {
            suspend ? audio_->PauseAll() : audio_->ResumeAll();
        }
        if (suspend) {
            EnterBackground(engine_);
        }
        Log::Info(std::string("game ") + (suspend ? "suspended" : "resumed") + " at frame " +
                  std::to_string(engine_.FrameCount()));
    }

    bool Suspended() const { return suspended_; }
    // True once after a resume: the next frame must not count the time away.
    bool TakeResumed() {
        const bool r = justResumed_;
        justResumed_ = false;
        return r;
    }

  private:
    Engine& engine_;
    AudioDevice* audio_;
    bool focused_ = true;
    bool minimised_ = false;
    bool suspended_ = false;
    bool justResumed_ = false;
};

std::string F12ScreenshotPath(const std::string& dataDir, long frame) {
    std::string dir = dataDir.empty() ? "." : dataDir;
    return dir + "/screenshot-frame-" + std::to_string(frame) + ".png";
}

}  // namespace

struct WindowFrames::State {
    State(Engine& engine, AudioDevice* audio) : suspension(engine, audio) {}

    WindowResult result;
    FontBake fonts;  // baked while the context comes up
    std::unique_ptr<gl::GlContext> context;
    SceneDrawer* drawer = nullptr;
    std::shared_ptr<DeviceInputSource> device = std::make_shared<DeviceInputSource>();
    Suspension suspension;
    bool screenshotDone = false;
    Clock::time_point last;
    // For the start-up line in the log.
    double contextMilliseconds = 0.0;
    double rendererMilliseconds = 0.0;
    Clock::time_point rendererReady;
};

WindowFrames::WindowFrames(Engine& engine, const WindowOptions& options)
    : engine_(engine), options_(options), state_(std::make_unique<State>(engine, options.audio)) {}

WindowFrames::~WindowFrames() = default;

bool WindowFrames::Open() {
    WindowResult& result = state_->result;
    // One pointer stream: the mouse must not also produce touches (touches still produce mouse
    // events, which the input source ignores by their id).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");

    gl::GlContextOptions contextOptions;
    contextOptions.width = options_.width;
    contextOptions.height = options_.height;
    contextOptions.vsync = true;
    contextOptions.startHidden = true;
#if defined(__EMSCRIPTEN__)
    contextOptions.preferEs = true;  // WebGL 2 is OpenGL ES 3.0
    contextOptions.title.clear();    // the page keeps its own title
#endif
    const Clock::time_point openStart = Clock::now();
    // SDL's video start may fork: D-Bus runs its launcher where no session bus is. A fork while
    // the font threads allocate can leave the child stuck on an allocator lock (the sanitizers'
    // allocator has no fork handler), and SDL then waits on it for ever. So the bakes start
    // once video is up; the context comes up after them, which is where the time goes.
    const bool videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    state_->fonts.Start();
    std::unique_ptr<gl::GlContext>& context = state_->context;
    context = gl::GlContext::CreateForGame(contextOptions, &result.error);
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the context holds video started while it lives
    }
    if (!context) {
        return false;
    }
    // With the display out of reach SDL falls back to its offscreen driver: a window nobody
    // sees, running until killed. Only take that driver when it was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        result.error = "the display cannot be reached (SDL chose its " + driver + " driver)";
        return false;
    }
    context->Show();
    const Clock::time_point contextReady = Clock::now();
    SceneDrawer& drawer = engine_.GetModule<SceneDrawer>();
    if (!drawer.Attach(*context, &result.error, &state_->fonts)) {
        return false;
    }
    state_->drawer = &drawer;
    const Clock::time_point rendererReady = Clock::now();
    result.opened = true;
    SDL_Window* window = context->Window();
    SDL_SetWindowMinimumSize(window, 64, 64);
    if (options_.fullscreen &&
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("full screen refused, staying in a window: ") + SDL_GetError());
    }
    Log::Info("window open (" + driver + "): " + context->Description());
    state_->contextMilliseconds = Milliseconds(contextReady - openStart);
    state_->rendererReady = rendererReady;
    state_->rendererMilliseconds = Milliseconds(rendererReady - contextReady);
    if (options_.deviceInput) {
        engine_.GetInput().SetSource(state_->device);
    }
    state_->last = Clock::now();
    return true;
}

WindowFrames::Outcome WindowFrames::Frame(bool waitWhileSuspended) {
    State& s = *state_;
    WindowResult& result = s.result;
    DeviceInputSource& device = *s.device;
    SDL_Event event;
    bool f12 = false;
    bool quit = false;
    // While suspended, wait for events instead of spinning.
    bool have = s.suspension.Suspended() && waitWhileSuspended
                    ? SDL_WaitEventTimeout(&event, 200) != 0
                    : SDL_PollEvent(&event) != 0;
    while (have) {
        if (event.type == SDL_QUIT) {
            quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                quit = true;
            }
            s.suspension.Handle(event.window);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                device.ReleaseAll();
            }
        } else {
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 &&
                !event.key.repeat) {
                f12 = true;
            }
            device.HandleEvent(event);
        }
        have = SDL_PollEvent(&event) != 0;
    }
    if (quit || StopSignals::Received() != 0) {
        // Closed by the player or stopped: the app may be gone before anything else runs.
        EnterBackground(engine_);
        return Outcome::Over;
    }
    if (s.suspension.Suspended()) {
        return Outcome::Suspended;
    }
    const bool resumed = s.suspension.TakeResumed();
    if (resumed) {
        s.last = Clock::now();
    }
    // A frame runs: the app is in the foreground again (also after a page was hidden or left
    // and shown again without the window hearing of it).
    if (engine_.ApplicationPaused()) {
        engine_.SetApplicationPaused(false);
        device.NoteReturnToForeground();
    }

    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(s.context->Window(), &windowWidth, &windowHeight);
    const int drawableWidth = s.context->DrawableWidth();
    const int drawableHeight = s.context->DrawableHeight();
    device.SetSizes(windowWidth, windowHeight, drawableWidth, drawableHeight);
    engine_.SetScreenSize(drawableWidth, drawableHeight);

    const long next = engine_.FrameCount() + 1;
    if (!options_.screenshotFile.empty() && next == options_.screenshotFrame) {
        s.drawer->RequestCapture(options_.screenshotFile, [&s](bool written) {
            s.screenshotDone = true;
            s.result.screenshotFailed = !written;
        });
    } else if (f12) {
        s.drawer->RequestCapture(F12ScreenshotPath(options_.dataDir, next));
    }

    const Clock::time_point now = Clock::now();
    const double measured = std::chrono::duration<double>(now - s.last).count();
    s.last = now;
    const bool first = result.frames == 0;
    engine_.Step(options_.fixedFrameTime || first ? kFixedFrameTime : measured);
    s.context->Present();
    ++result.frames;
    if (first) {
        result.startupMilliseconds = Milliseconds(Clock::now() - options_.startedAt);
        auto ms = [](double v) { return std::to_string(static_cast<int>(v)) + " ms"; };
        Log::Info("first frame on screen " + ms(result.startupMilliseconds) +
                  " after start (window and context " + ms(s.contextMilliseconds) + ", renderer " +
                  ms(s.rendererMilliseconds) + ", first frame " +
                  ms(Milliseconds(Clock::now() - s.rendererReady)) + ")");
    }
    if (s.screenshotDone || (options_.frames > 0 && result.frames >= options_.frames)) {
        return Outcome::Over;
    }
    return resumed ? Outcome::Resumed : Outcome::Ran;
}

double WindowFrames::FramePeriod() const {
    const int rate = engine_.GetTime().targetFrameRate > 0 ? engine_.GetTime().targetFrameRate : 60;
    return 1.0 / static_cast<double>(rate);
}

const gl::GlContext* WindowFrames::Context() const {
    return state_->context.get();
}

WindowResult WindowFrames::Close() {
    State& s = *state_;
    if (options_.deviceInput && engine_.GetInput().Source() == s.device.get()) {
        engine_.GetInput().SetSource(nullptr);
    }
    if (s.drawer) {
        s.drawer->Detach();
        s.drawer = nullptr;
    }
    s.context.reset();
    return s.result;
}

}  // namespace platform
