#pragma once
// Chooses how finely a screen is drawn from the frame periods seen: a window of frames whose
// median period is slow steps down to fewer pixels; a spell of smooth windows steps back up. A
// step up that turns out slow doubles the spell the next one waits for, so a scene on the edge
// settles instead of swinging between two sizes. The first frames after a start or a step are
// left out: loading work and the resize make them slow. Used where drawing is paid per pixel on
// the processor (software WebGL).

#include <array>
#include <cstddef>

namespace platform {

class ResolutionSteps {
  public:
    // Drawn pixels per screen pixel along each side, from sharpest to cheapest.
    static constexpr std::array<double, 3> kScales = {1.0, 0.75, 0.5};
    static constexpr int kSettleFrames = 30;
    static constexpr int kWindowFrames = 60;
    static constexpr int kFirstSmoothWindowsToStepUp = 4;
    // Median frame periods above this are slow (below 50 frames a second), and below this keep
    // up with a 60 Hz display.
    static constexpr double kSlowSeconds = 1.0 / 50.0;
    static constexpr double kSmoothSeconds = 1.0 / 57.0;

    // Starts at kScales[startLevel] (clamped to the cheapest).
    explicit ResolutionSteps(int startLevel = 0);

    static constexpr int kCheapestLevel = static_cast<int>(kScales.size()) - 1;

    // Takes the time since the previous frame; true when the scale changed with it.
    bool AddFrame(double seconds);
    double Scale() const { return kScales[static_cast<std::size_t>(level_)]; }

  private:
    void StepTo(int level);

    int level_ = 0;
    int settling_ = kSettleFrames;
    int count_ = 0;
    std::array<double, kWindowFrames> periods_{};
    int smoothWindows_ = 0;
    int smoothWindowsToStepUp_ = kFirstSmoothWindowsToStepUp;
    bool justSteppedUp_ = false;
};

}  // namespace platform
