#include "platform/desktop/DesktopLoop.h"

#include <thread>

#include "platform/sdl/WindowFrames.h"

namespace platform {

WindowResult RunWindow(Engine& engine, const WindowOptions& options) {
    using Clock = std::chrono::steady_clock;
    WindowFrames frames(engine, options);
    if (!frames.Open()) {
        return frames.Close();
    }
    Clock::time_point deadline = Clock::now();
    for (;;) {
        const WindowFrames::Outcome outcome = frames.Frame(/*waitWhileSuspended=*/true);
        if (outcome == WindowFrames::Outcome::Over) {
            break;
        }
        if (outcome == WindowFrames::Outcome::Suspended) {
            continue;
        }
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(frames.FramePeriod()));
        const Clock::time_point after = Clock::now();
        if (outcome == WindowFrames::Outcome::Resumed) {
            deadline = after;
        }
        // Pace to the target rate; vsync may already have waited for most of it.
        deadline += period;
        if (after > deadline + period) {
            deadline = after;  // far behind (a stall): start afresh instead of rushing
        } else if (after < deadline) {
            std::this_thread::sleep_until(deadline);
        }
    }
    return frames.Close();
}

void StartWindow(Engine& engine, const WindowOptions& options,
                 std::function<void(const WindowResult&)> finished) {
    const WindowResult result = RunWindow(engine, options);
    finished(result);
}

}  // namespace platform
