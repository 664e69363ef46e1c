#pragma once
// The desktop's window loop: the frames of WindowFrames run here, paced to the target rate (see
// WindowLoop.h for what a run does). The browser has no such loop; the browser paces its frames.

#include "platform/app/WindowLoop.h"

namespace platform {

// Runs the frames here, paced, until the run ends.
WindowResult RunWindow(Engine& engine, const WindowOptions& options);

}  // namespace platform
