#include "platform/app/HeadlessLoop.h"

#include "platform/app/Background.h"
#include "platform/app/StopSignals.h"
#include "platform/core/Engine.h"

namespace platform {

void RunHeadless(Engine& engine, const HeadlessOptions& options) {
    constexpr double kFrameTime = 1.0 / 60.0;
    for (long i = 0; i < options.frames && StopSignals::Received() == 0; ++i) {
        engine.Step(kFrameTime);
        if (options.afterFrame && !options.afterFrame(engine.FrameCount())) {
            break;
        }
    }
    if (StopSignals::Received() != 0) {
        EnterBackground(engine);  // stopped from outside, as a closed window is
    }
}

}  // namespace platform
