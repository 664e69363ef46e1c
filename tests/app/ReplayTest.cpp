// Replays reach the same final state as the run they were recorded from, in a window or not.
// The window runs use SDL's offscreen video driver with DISPLAY set, so the executable takes
// its window path (paced frames, device events polled) without needing a display.

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "platform/services/TempDir.h"

namespace {

using app_test::GameRun;
using app_test::RunGameProcess;

const std::vector<std::string> kHeadless = {"-u DISPLAY", "-u WAYLAND_DISPLAY",
                                            "ALSOFT_DRIVERS=null"};
const std::vector<std::string> kWindow = {"DISPLAY=:jr-test", "-u WAYLAND_DISPLAY",
                                          "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};

struct ReplayCase {
    const char* name;
    const std::vector<std::string>* recordIn;
    const std::vector<std::string>* replayIn;
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayTest, ReplayReproducesTheRecordedRunsSummary) {
    const ReplayCase& c = GetParam();
    platform::testing::TempDir dir;
    const std::string replay = dir.File("run.jsonl");
    // Two seconds of the bot playing, so the replay holds presses, drags and releases.
    const std::string frames = "150";
    GameRun recorded =
        RunGameProcess({"--autoplay", "--seed", "11", "--frames", frames, "--data-dir",
                        dir.File("rec"), "--record", replay, "--summary"},
                       *c.recordIn, dir.Path());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    GameRun replayed = RunGameProcess(
        {"--replay", replay, "--frames", frames, "--data-dir", dir.File("play"), "--summary"},
        *c.replayIn, dir.Path());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;

    const nlohmann::json before = recorded.Summary();
    const nlohmann::json after = replayed.Summary();
    ASSERT_TRUE(before.is_object()) << recorded.out;
    ASSERT_TRUE(after.is_object()) << replayed.out;
    EXPECT_EQ(before, after);
    EXPECT_EQ(after["frame"], 150);
    EXPECT_EQ(after["seed"], 11) << "the replay carries the recorded seed";

    const bool windowUsed = c.recordIn == &kWindow || c.replayIn == &kWindow;
    const std::string log = recorded.err + replayed.err;
    EXPECT_EQ(windowUsed, log.find("window open") != std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Paths, ReplayTest,
                         ::testing::Values(ReplayCase{"HeadlessToHeadless", &kHeadless, &kHeadless},
                                           ReplayCase{"HeadlessToWindow", &kHeadless, &kWindow},
                                           ReplayCase{"WindowToHeadless", &kWindow, &kHeadless}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
