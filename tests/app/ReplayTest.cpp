// Replays reach the same final state as the run they were recorded from, in a window or not.
// The window runs use SDL's offscreen video driver with DISPLAY set, so the executable takes
// its window path (paced frames, device events polled) without needing a display.

#include <gtest/gtest.h>

#include <fstream>

#include "app/GameProcess.h"
#include "support/TempDir.h"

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

namespace {

// A run begun in a scene of its own is replayed in that scene without naming it again; naming
// another one is refused, and a replay naming no known scene says which file and field.
TEST(ReplayScene, TheReplayBeginsInTheSceneItWasRecordedIn) {
    platform::testing::TempDir dir;
    const std::string replay = dir.File("run.jsonl");
    const std::string frames = "200";
    GameRun recorded =
        RunGameProcess({"--autoplay", "--scene", "Brimvale", "--seed", "3", "--frames", frames,
                        "--data-dir", dir.File("rec"), "--record", replay, "--summary"},
                       kHeadless, dir.Path());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    GameRun replayed = RunGameProcess(
        {"--replay", replay, "--frames", frames, "--data-dir", dir.File("play"), "--summary"},
        kHeadless, dir.Path());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(recorded.Summary(), replayed.Summary());
    EXPECT_EQ(replayed.Summary()["scene"], "Brimvale");

    GameRun sameScene = RunGameProcess({"--replay", replay, "--scene", "Brimvale", "--frames",
                                        frames, "--data-dir", dir.File("same"), "--summary"},
                                       kHeadless, dir.Path());
    ASSERT_EQ(sameScene.exitCode, 0) << sameScene.err;
    EXPECT_EQ(recorded.Summary(), sameScene.Summary());

    GameRun conflict = RunGameProcess({"--replay", replay, "--scene", "Startup", "--frames", frames,
                                       "--data-dir", dir.File("other")},
                                      kHeadless, dir.Path());
    EXPECT_EQ(conflict.exitCode, 2);
    EXPECT_NE(conflict.err.find("conflicts with the replay"), std::string::npos) << conflict.err;
    EXPECT_NE(conflict.err.find("\"Brimvale\""), std::string::npos) << conflict.err;

    const std::string unknown = dir.File("unknown.jsonl");
    {
        std::ofstream out(unknown);
        out << R"({"replay":1,"version":")" << JR_VERSION << R"(","seed":3,"scene":"Nowhere"})"
            << '\n';
    }
    GameRun missing =
        RunGameProcess({"--replay", unknown, "--frames", "10", "--data-dir", dir.File("missing")},
                       kHeadless, dir.Path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("unknown.jsonl: field 'scene': there is no scene named"),
              std::string::npos)
        << missing.err;
}

}  // namespace
