#pragma once
// Runs the game in an SDL2 window drawn with OpenGL: a portrait, resizable, high-DPI aware
// window, frames paced to Time::targetFrameRate (60 by default) with vsync where the driver
// offers it, and the measured frame time fed to Engine::Step (the engine caps one frame at 1/3 s).
//
// - Losing focus or being minimised suspends the game (no frames, so game time stands still)
//   and pauses the sound; coming back resumes both, without counting the time away. The game
//   hears both (EnterBackground, then Input::ReturnedToForeground in the first frame back).
// - Closing the window or a stop signal (see StopSignals) ends the loop, the game having heard
//   it go to the background first; the caller saves and shuts down.
// - Device input (mouse, touch, keys) drives Input unless a script, replay or bot already does;
//   a recording or a replay steps a fixed 1/60 s per frame, as headless runs do, so the same
//   input reaches the same state in a window and without one.
// - F12 writes a screenshot into the data folder (the path is logged); --screenshot captures
//   one given frame and ends the run.
// - In the browser the same frames run once per display frame, called by the browser
//   (emscripten_set_main_loop), which also paces them: see StartWindow.

#include <chrono>
#include <functional>
#include <string>

namespace platform {

class Engine;
class AudioDevice;

struct WindowOptions {
    int width = 540;  // window size in screen coordinates
    int height = 960;
    bool fullscreen = false;
    long frames = 0;              // stop after this many frames; 0: until the window closes
    bool fixedFrameTime = false;  // step 1/60 s per frame instead of the measured time
    bool deviceInput = true;      // false when Input already has a source
    std::string screenshotFile;   // captured at screenshotFrame, then the run ends
    long screenshotFrame = 0;
    std::string dataDir;  // where F12 screenshots go
    AudioDevice* audio = nullptr;
    // The run's state as the --summary JSON; the browser page offers it to its scripts.
    std::function<std::string()> summary;
    // When the process started, for the start-up time in the log.
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

struct WindowResult {
    bool opened = false;  // false: no window or GL context could be made (see error)
    std::string error;
    bool screenshotFailed = false;
    long frames = 0;
    double startupMilliseconds = 0.0;  // process start to the first frame on screen
};

// Runs the frames and hands the result to `finished` when the run ends. On the desktop
// (desktop/DesktopLoop.cpp) that is RunWindow, and `finished` runs before this returns. In the
// browser this returns at once and the browser calls each frame afterwards, so the engine and all
// the frames use must outlive this call: let `finished` own them (it is released right after it
// ran).
void StartWindow(Engine& engine, const WindowOptions& options,
                 std::function<void(const WindowResult&)> finished);

}  // namespace platform
