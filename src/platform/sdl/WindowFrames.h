#pragma once
// One window's frames, shared by the desktop loop (WindowLoop.cpp, which paces them itself)
// and the browser's (browser/BrowserLoop.cpp, where the browser calls one per display frame):
// opening the window, its context and the renderer, then per frame the events, suspension,
// the engine step, screenshots and the present. See WindowLoop.h for what a run does.

#include <memory>

#include "platform/app/WindowLoop.h"

namespace platform {

namespace gl {
class GlContext;
}

class WindowFrames {
  public:
    enum class Outcome {
        Ran,        // a frame ran and is on screen
        Resumed,    // the first frame after a suspension ran: pacing starts afresh
        Suspended,  // no frame: the game is suspended (focus lost, minimised)
        Over,       // the run is over: the window closed, the last frame ran or was captured
    };

    WindowFrames(Engine& engine, const WindowOptions& options);
    ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // Opens the window and the renderer; false (the reason in the result's error) when it
    // cannot.
    bool Open();
    // Takes the pending events, then runs one frame unless the game is suspended. With
    // `waitWhileSuspended` a suspended game waits up to 200 ms for an event before returning.
    Outcome Frame(bool waitWhileSuspended);
    // Seconds one frame should take at the engine's target rate.
    double FramePeriod() const;
    // The window's context from Open to Close (null otherwise).
    const gl::GlContext* Context() const;
    // Detaches the renderer and the input source and closes the window; the run's result.
    WindowResult Close();

  private:
    struct State;
    Engine& engine_;
    WindowOptions options_;
    std::unique_ptr<State> state_;
};

}  // namespace platform
