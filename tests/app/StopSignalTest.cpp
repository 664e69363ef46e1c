// SIGTERM and SIGINT end a run as closing the window does, headless or in a window: the frame
// under way finishes, the preferences are saved and the summary printed.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/ChildGame.h"
#include "support/TempDir.h"

namespace {

// The name serves twice: it is the text expected after "stopped by " in the log and the first part
// of the test's name.
struct StopCase {
    const char* name;
    int signal;
    bool window;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopSignalTest : public ::testing::TestWithParam<StopCase> {};

// Waits for the first save, sends the signal, then reads the exit code, summary and log of the
// finished child.
TEST_P(StopSignalTest, EndsTheRunWithTheSaveAndTheSummary) {
    platform::testing::TempDir dir;
    app_test::ChildOptions options;
    // The frame limit is far beyond what the test waits for, so only the signal can end the run;
    // the check on the summary's frame below confirms it.
    options.args = {"--autoplay", "--frames",   "100000000",      "--seed",
                    "3",          "--data-dir", dir.File("data"), "--summary"};
    if (GetParam().window) {
        options.environment = {"DISPLAY=:jr-test", "-u WAYLAND_DISPLAY",
                               "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    }
    options.scratchDir = dir.Path();
    app_test::ChildGame child(options);
    ASSERT_TRUE(child.Started());
    // Signalled once it plays: the first save happens when the level starts.
    ASSERT_TRUE(
        child.WaitUntil([&] { return std::filesystem::exists(dir.File("data/prefs.json")); },
                        app_test::kCpuToFirstSave))
        << "no save after " << child.CpuTime().count() << " ms of processor time\n"
        << child.ErrSoFar();
    child.Signal(GetParam().signal);
    app_test::GameRun run = child.Wait();

    // Exit code 0 shows that the signal was handled. Left to its default action, it would kill the
    // process, and KilledBy names the signal in the failure text.
    ASSERT_EQ(run.exitCode, 0) << "killed by signal " << child.KilledBy() << "\n" << run.err;
    // Checked after the exit code, so a run that opened no window must still have stopped properly
    // before the case is skipped.
    if (GetParam().window && run.err.find("window open") == std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << run.err;
    }
    const nlohmann::json summary = run.Summary();
    ASSERT_TRUE(summary.is_object()) << run.out;
    EXPECT_LT(summary["frame"].get<long>(), 100000000);
    EXPECT_NE(run.err.find(std::string("stopped by ") + GetParam().name), std::string::npos)
        << run.err;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         ::testing::Values(StopCase{"SIGTERM", SIGTERM, false},
                                           StopCase{"SIGINT", SIGINT, false},
                                           StopCase{"SIGTERM", SIGTERM, true}),
                         [](const auto& info) {
                             // SIGTERM is listed twice and GoogleTest needs unique names, so the
                             // mode is appended: SIGTERMHeadless and SIGTERMInAWindow.
                             return std::string(info.param.name) +
                                    (info.param.window ? "InAWindow" : "Headless");
                         });

}  // namespace
