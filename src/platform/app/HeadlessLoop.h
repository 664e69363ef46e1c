#pragma once
// Runs frames without a window at a fixed 1/60 s per frame, so a run is reproducible. A stop
// signal (see StopSignals) ends the loop after the frame under way, and the app goes to the
// background (EnterBackground) as with a closed window.

#include <functional>

namespace platform {

class Engine;

struct HeadlessOptions {
    long frames = 0;  // stop after this many frames
    // Called after each frame; returning false stops the loop early.
    std::function<bool(long frame)> afterFrame;
};

void RunHeadless(Engine& engine, const HeadlessOptions& options);

}  // namespace platform
