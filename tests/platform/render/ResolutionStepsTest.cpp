// The steps between drawing every screen pixel and fewer, taken from the frame periods seen.

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ResolutionSteps.h"

namespace platform {
namespace {

constexpr double kSmooth = 1.0 / 60.0;
constexpr double kSlow = 1.0 / 30.0;

// Feeds whole windows of frames, each after the frames left out at the start and after a step.
struct Frames {
    ResolutionSteps steps;
    bool settling = true;

    // One window of frames of `seconds` each; true when the scale changed.
    bool Window(double seconds) {
        for (int i = 0; settling && i < ResolutionSteps::kSettleFrames; ++i) {
            steps.AddFrame(seconds);
        }
        settling = false;
        for (int i = 0; i < ResolutionSteps::kWindowFrames; ++i) {
            settling = steps.AddFrame(seconds) || settling;
        }
        return settling;
    }
};

TEST(ResolutionSteps, FollowsTheFramePeriodsOfEachWindow) {
    struct Case {
        const char* name;
        std::vector<double> windows;  // the frame period of each window in turn
        double scale;                 // the scale after them
    };
    const int patience = ResolutionSteps::kFirstSmoothWindowsToStepUp;
    auto then = [](std::vector<double> windows, int count, double period) {
        windows.insert(windows.end(), static_cast<size_t>(count), period);
        return windows;
    };
    const Case cases[] = {
        {"smooth frames keep every pixel", {kSmooth, kSmooth, kSmooth}, 1.0},
        {"a slow window steps down once", {kSlow}, 0.75},
        {"slow windows step down to the cheapest and no further",
         {kSlow, kSlow, kSlow, kSlow},
         0.5},
        {"a spell of smooth windows steps back up", then({kSlow}, patience, kSmooth), 1.0},
        {"a shorter spell does not", then({kSlow}, patience - 1, kSmooth), 0.75},
        {"in between neither slow nor smooth: stays", {kSlow, 1.0 / 53.0, 1.0 / 53.0}, 0.75},
        // Up, found slow, down: the next step up waits twice as long.
        {"a failed step up doubles the wait",
         then(then(then({kSlow}, patience, kSmooth), 1, kSlow), patience, kSmooth), 0.75},
        {"and steps up after it",
         then(then(then({kSlow}, patience, kSmooth), 1, kSlow), 2 * patience, kSmooth), 1.0},
    };
    for (const Case& c : cases) {
        Frames frames;
        for (double period : c.windows) {
            frames.Window(period);
        }
        EXPECT_DOUBLE_EQ(frames.steps.Scale(), c.scale) << c.name;
    }
}

TEST(ResolutionSteps, StartingCheapItStepsUpWhileFramesKeepUp) {
    Frames frames{ResolutionSteps(ResolutionSteps::kCheapestLevel)};
    EXPECT_DOUBLE_EQ(frames.steps.Scale(), 0.5);
    for (int i = 0; i < ResolutionSteps::kFirstSmoothWindowsToStepUp; ++i) {
        frames.Window(kSmooth);
    }
    EXPECT_DOUBLE_EQ(frames.steps.Scale(), 0.75);
    EXPECT_DOUBLE_EQ(ResolutionSteps(99).Scale(), 0.5)
        << "a start past the cheapest is the cheapest";
}

TEST(ResolutionSteps, JudgesTheMedianFrameNotTheLongestOne) {
    ResolutionSteps steps;
    for (int i = 0; i < ResolutionSteps::kSettleFrames; ++i) {
        steps.AddFrame(1.0);  // loading: left out
    }
    bool changed = false;
    for (int i = 0; i < ResolutionSteps::kWindowFrames; ++i) {
        // A hitch every few frames (a save, a collection) does not make the window slow.
        changed = steps.AddFrame(i % 5 == 0 ? 0.25 : kSmooth) || changed;
    }
    EXPECT_FALSE(changed);
    EXPECT_DOUBLE_EQ(steps.Scale(), 1.0);
}

TEST(ResolutionSteps, FramesRightAfterAStepAreLeftOut) {
    Frames frames;
    ASSERT_TRUE(frames.Window(kSlow));
    ResolutionSteps& steps = frames.steps;
    // The resize makes the next frames slow; they must not count as the new scale's.
    for (int i = 0; i < ResolutionSteps::kSettleFrames; ++i) {
        EXPECT_FALSE(steps.AddFrame(0.5));
    }
    for (int i = 0; i < ResolutionSteps::kWindowFrames; ++i) {
        EXPECT_FALSE(steps.AddFrame(1.0 / 55.0));
    }
    EXPECT_DOUBLE_EQ(steps.Scale(), 0.75);
}

}  // namespace
}  // namespace platform
