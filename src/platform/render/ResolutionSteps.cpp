/*
 * Collects frame periods into a fixed window, judges a full window by its median, and moves the
 * level by one step at most.
 */
#include "platform/render/ResolutionSteps.h"

#include <algorithm>

namespace platform {

ResolutionSteps::ResolutionSteps(int startLevel)
    : level_(std::clamp(startLevel, 0, kCheapestLevel)) {}

bool ResolutionSteps::AddFrame(double seconds) {
    if (settling_ > 0) {
        --settling_;
        return false;
    }
    periods_[static_cast<std::size_t>(count_++)] = seconds;
    if (count_ < kWindowFrames) {
        return false;
    }
    count_ = 0;
    auto middle = periods_.begin() + kWindowFrames / 2;
    // Puts the 31st smallest of the 60 periods at middle, so a few long hitches cannot force a
    // step.
    std::nth_element(periods_.begin(), middle, periods_.end());
    const double median = *middle;
    const int level = level_;
    if (median > kSlowSeconds) {
        if (justSteppedUp_) {
            // The first window after a step up was slow, so the wait doubles, from 4 smooth
            // windows to 8.
            smoothWindowsToStepUp_ *= 2;
        }
        smoothWindows_ = 0;
        StepTo(std::min(level_ + 1, kCheapestLevel));
    } else if (median < kSmoothSeconds && ++smoothWindows_ >= smoothWindowsToStepUp_ &&
               level_ > 0) {
        smoothWindows_ = 0;
        StepTo(level_ - 1);
        justSteppedUp_ = true;
        return true;
    } else if (median >= kSmoothSeconds) {
        smoothWindows_ = 0;
    }
    justSteppedUp_ = false;
    return level_ != level;
}

void ResolutionSteps::StepTo(int level) {
    // A slow window at the cheapest level lands here unchanged and starts no new settling.
    if (level != level_) {
        level_ = level;
        settling_ = kSettleFrames;
    }
}

}  // namespace platform
