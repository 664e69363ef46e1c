#pragma once
// Runs the game in an SDL2 window drawn with OpenGL: a portrait, resizable, high-DPI aware
// window, frames paced to Time::targetFrameRate (60 by default) with vsync where the driver
// offers it, and the measured frame time fed to Engine::Step (the engine caps one frame at 1/3 s).
//
// - Losing focus or being minimised suspends the game (no frames, so game time stands still)
//   and pauses the sound; coming back resumes both, without counting the time away.
// - Closing the window or a stop signal (see StopSignals) ends the loop; the caller saves and
//   shuts down.
// - Device input (mouse, touch, keys) drives Input unless a script, replay or bot already does;
//   a recording or a replay steps a fixed 1/60 s per frame, as headless runs do, so the same
//   input reaches the same state in a window and without one.
// - F12 writes a screenshot into the data folder (the path is logged); --screenshot captures
//   one given frame and ends the run.

#include <chrono>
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

WindowResult RunWindow(Engine& engine, const WindowOptions& options);

}  // namespace platform
