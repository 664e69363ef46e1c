#include "platform/app/WindowLoop.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/app/DeviceInputSource.h"
#include "platform/app/SceneDrawer.h"
#include "platform/app/StopSignals.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/gl/GlContext.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFixedFrameTime = 1.0 / 60.0;

double FramePeriod(const Time& time) {
    const int rate = time.targetFrameRate > 0 ? time.targetFrameRate : 60;
    return 1.0 / static_cast<double>(rate);
}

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

WindowResult RunWindow(Engine& engine, const WindowOptions& options) {
    WindowResult result;
    // One pointer stream: the mouse must not also produce touches (touches still produce mouse
    // events, which the input source ignores by their id).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");

    gl::GlContextOptions contextOptions;
    contextOptions.width = options.width;
    contextOptions.height = options.height;
    contextOptions.vsync = true;
    contextOptions.startHidden = true;
    const Clock::time_point openStart = Clock::now();
    // First without multisampling: a software rasteriser keeps that (4x would cost it a
    // hundred milliseconds and more at start-up and a good share of every frame); a GPU gets
    // its context again with 4x.
    contextOptions.samples = 0;
    std::unique_ptr<gl::GlContext> context = gl::GlContext::Create(contextOptions, &result.error);
    if (context && !context->IsSoftware()) {
        context.reset();
        contextOptions.samples = 4;
        context = gl::GlContext::Create(contextOptions, &result.error);
    }
    if (!context) {
        return result;
    }
    // With the display out of reach SDL falls back to its offscreen driver: a window nobody
    // sees, running until killed. Only take that driver when it was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        result.error = "the display cannot be reached (SDL chose its " + driver + " driver)";
        return result;
    }
    context->Show();
    const Clock::time_point contextReady = Clock::now();
    SceneDrawer& drawer = engine.GetModule<SceneDrawer>();
    if (!drawer.Attach(*context, &result.error)) {
        return result;
    }
    const Clock::time_point rendererReady = Clock::now();
    result.opened = true;
    SDL_Window* window = context->Window();
    SDL_SetWindowMinimumSize(window, 64, 64);
    if (options.fullscreen && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("full screen refused, staying in a window: ") + SDL_GetError());
    }
    Log::Info("window open (" + driver + "): " + context->Description());

    auto device = std::make_shared<DeviceInputSource>();
    if (options.deviceInput) {
        engine.GetInput().SetSource(device);
    }
    Suspension suspension(engine, options.audio);

    bool screenshotDone = false;
    bool quit = false;
    long framesRun = 0;
    Clock::time_point last = Clock::now();
    Clock::time_point deadline = last;
    while (!quit) {
        SDL_Event event;
        bool f12 = false;
        // While suspended, wait for events instead of spinning.
        bool have = suspension.Suspended() ? SDL_WaitEventTimeout(&event, 200) != 0
                                           : SDL_PollEvent(&event) != 0;
        while (have) {
            if (event.type == SDL_QUIT) {
                quit = true;
            } else if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    quit = true;
                }
                suspension.Handle(event.window);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    device->ReleaseAll();
                }
            } else {
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F12 &&
                    !event.key.repeat) {
                    f12 = true;
                }
                device->HandleEvent(event);
            }
            have = SDL_PollEvent(&event) != 0;
        }
        if (quit || StopSignals::Received() != 0) {
            break;
        }
        if (suspension.Suspended()) {
            continue;
        }
        if (suspension.TakeResumed()) {
            last = Clock::now();
            deadline = last;
        }

        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        const int drawableWidth = context->DrawableWidth();
        const int drawableHeight = context->DrawableHeight();
        device->SetSizes(windowWidth, windowHeight, drawableWidth, drawableHeight);
        engine.SetScreenSize(drawableWidth, drawableHeight);

        const long next = engine.FrameCount() + 1;
        if (!options.screenshotFile.empty() && next == options.screenshotFrame) {
            drawer.RequestCapture(options.screenshotFile, [&](bool written) {
                screenshotDone = true;
                result.screenshotFailed = !written;
            });
        } else if (f12) {
            const std::string path = F12ScreenshotPath(options.dataDir, next);
            drawer.RequestCapture(path);
        }

        const Clock::time_point now = Clock::now();
        const double measured = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Step(options.fixedFrameTime ? kFixedFrameTime
                                           : (framesRun == 0 ? kFixedFrameTime : measured));
        context->Present();
        ++framesRun;
        if (framesRun == 1) {
            result.startupMilliseconds = Milliseconds(Clock::now() - options.startedAt);
            auto ms = [](double v) { return std::to_string(static_cast<int>(v)) + " ms"; };
            Log::Info("first frame on screen " + ms(result.startupMilliseconds) +
                      " after start (window and context " +
                      ms(Milliseconds(contextReady - openStart)) + ", renderer " +
                      ms(Milliseconds(rendererReady - contextReady)) + ", first frame " +
                      ms(Milliseconds(Clock::now() - rendererReady)) + ")");
        }
        if (screenshotDone || (options.frames > 0 && framesRun >= options.frames)) {
            break;
        }

        // Pace to the target rate; vsync may already have waited for most of it.
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(FramePeriod(engine.GetTime())));
        deadline += period;
        const Clock::time_point after = Clock::now();
        if (after > deadline + period) {
            deadline = after;  // far behind (a stall): start afresh instead of rushing
        } else if (after < deadline) {
            std::this_thread::sleep_until(deadline);
        }
    }
    result.frames = framesRun;
    if (options.deviceInput && engine.GetInput().Source() == device.get()) {
        engine.GetInput().SetSource(nullptr);
    }
    drawer.Detach();
    return result;
}

}  // namespace platform
