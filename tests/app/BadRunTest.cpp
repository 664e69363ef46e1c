// Runs that cannot do what was asked: each says why in one message and ends with the right code,
// 2 for a bad flag or file before anything ran, 1 for what failed while running.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/ChildGame.h"
#include "app/GameProcess.h"
#include "support/TempDir.h"

namespace {

using app_test::GameRun;
using app_test::RunGameProcess;

const std::vector<std::string> kHeadless = {"-u DISPLAY", "-u WAYLAND_DISPLAY",
                                            "ALSOFT_DRIVERS=null"};

struct BadRunCase {
    const char* name;
    // "DIR" in an argument stands for the test's own folder.
    std::vector<std::string> args;
    int exitCode;
    const char* message;
};

void PrintTo(const BadRunCase& c, std::ostream* os) {
    *os << c.name;
}

class BadRunTest : public ::testing::TestWithParam<BadRunCase> {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkfifo(dir_.File("fifo").c_str(), 0644), 0);
        std::ofstream(dir_.File("file")) << "x";
        std::ofstream(dir_.File("big-seed.jsonl"))
            << R"({"replay":1,"version":")" << JR_VERSION << R"(","seed":4294967301})" << '\n';
        std::ofstream(dir_.File("later.jsonl"))
            << R"({"replay":3,"version":")" << JR_VERSION << R"(","seed":1})" << '\n';
        std::ofstream(dir_.File("cut.jsonl"))
            << R"({"replay":2,"version":")" << JR_VERSION << R"(","seed":1})" << '\n'
            << R"({"frame":3,"type":"down","x":0.5,"y":0.5})" << '\n';
        std::ofstream(dir_.File("far.jsonl"))
            << R"({"frame":9223372036854775808,"type":"down","x":0.5,"y":0.5})" << '\n';
    }
    platform::testing::TempDir dir_;
};

TEST_P(BadRunTest, SaysWhyAndEndsWithItsCode) {
    std::vector<std::string> args = GetParam().args;
    for (std::string& a : args) {
        if (a.rfind("DIR", 0) == 0) {
            a = dir_.Path() + a.substr(3);
        }
    }
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
        args.insert(args.end(), {"--data-dir", dir_.File("data")});
    }
    GameRun run = RunGameProcess(args, kHeadless, dir_.Path());
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BadRunTest,
    ::testing::Values(
        // Empty would otherwise quietly mean the player's own folder.
        BadRunCase{"EmptyDataDir", {"--data-dir", ""}, 2, "--data-dir: must name a folder"},
        BadRunCase{"DataDirUnderAFile",
                   {"--data-dir", "DIR/file/data"},
                   2,
                   "/file is a file, not a folder"},
        BadRunCase{"DataDirTakingNoFiles",
                   {"--data-dir", "/proc/sys"},
                   2,
                   "cannot use the data folder /proc/sys: no file can be saved in it: this file "
                   "system does not allow new files here"},
        BadRunCase{"HugeFrameCount",
                   {"--frames", "9223372036854775808"},
                   2,
                   "must be a whole number from 1 to 999999999999, not \"9223372036854775808\""},
        BadRunCase{"HugeScreenshotFrame",
                   {"--screenshot", "DIR/s.png", "--at-frame", "99999999999999999999"},
                   2,
                   "from 1 to 999999999999"},
        BadRunCase{"FifoAsInput", {"--input", "DIR/fifo"}, 2, "/fifo: a FIFO, not a regular file"},
        BadRunCase{"ReplaySeedBeyondTheRange",
                   {"--replay", "DIR/big-seed.jsonl"},
                   2,
                   "big-seed.jsonl:1: field 'seed' must be a whole number from 0 to 2147483647"},
        BadRunCase{"RecordOntoAFullDisk",
                   {"--record", "/dev/full", "--frames", "5"},
                   2,
                   "--record: /dev/full: cannot write: No space left on device"},
        // An empty name would quietly turn the option off.
        BadRunCase{"EmptyRecord", {"--record", ""}, 2, "--record: must name a file, not be empty"},
        BadRunCase{"EmptyScreenshot",
                   {"--screenshot", "", "--at-frame", "3"},
                   2,
                   "--screenshot: must name a file, not be empty"},
        BadRunCase{"EmptyScene", {"--scene", ""}, 2, "--scene: must name a scene, not be empty"},
        BadRunCase{"EmptyFrameHashes",
                   {"--frame-hashes", ""},
                   2,
                   "--frame-hashes: must name a file, not be empty"},
        BadRunCase{"FrameHashesOntoAFullDisk",
                   {"--frame-hashes", "/dev/full", "--frames", "5"},
                   1,
                   "--frame-hashes: cannot write the frame hashes to /dev/full: No space left"},
        BadRunCase{"ReplayOfALaterFormat",
                   {"--replay", "DIR/later.jsonl"},
                   2,
                   "later.jsonl:1: field 'replay': the replay is of format 3, newer than this "
                   "build reads (2)"},
        BadRunCase{"ReplayCutAtALineEnd",
                   {"--replay", "DIR/cut.jsonl"},
                   2,
                   "cut.jsonl:2: field 'replayEnd' is missing: the replay was cut short"},
        BadRunCase{"InputFrameBeyondTheRange",
                   {"--input", "DIR/far.jsonl"},
                   2,
                   "far.jsonl:1: field 'frame' must be a whole number from 1 to 999999999999"},
        BadRunCase{"RecordIntoAMissingFolder",
                   {"--record", "DIR/none/r.jsonl", "--frames", "5"},
                   2,
                   "r.jsonl: cannot open the file for writing: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The saves fail through the whole run (a folder stands where each file's temporary or the file
// itself would go): the run plays on, then ends with code 1 and says what was lost.
TEST(BadRunTest, SavesThatFailAllRunEndWithCodeOne) {
    struct Case {
        const char* name;
        const char* blocked;
        const char* message;
    };
    const Case cases[] = {
        {"Preferences", "prefs.json.tmp", "the progress of this run could not be saved to"},
        {"Events", "events.jsonl", "events of this run could not be written to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TempDir dir;
        std::filesystem::create_directory(dir.File(c.blocked));
        GameRun run = RunGameProcess(
            {"--autoplay", "--frames", "300", "--seed", "2", "--data-dir", dir.Path(), "--summary"},
            kHeadless, dir.Path());
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.Summary()["frame"], 300) << "the run itself plays to its end";
    }
}

// A replay that fills the disk part way is reported at the end, not taken for a whole one.
TEST(BadRunTest, ARecordingCutShortEndsWithCodeOne) {
    platform::testing::TempDir dir;
    app_test::ChildOptions options;
    options.args = {"--autoplay", "--frames",          "3000",       "--seed",        "2",
                    "--record",   dir.File("r.jsonl"), "--data-dir", dir.File("data")};
    options.scratchDir = dir.Path();
    // Room for the header and some frames, about half of what the run records. (The limit holds
    // for every file the run writes; the event log may fail too, the messages fit.)
    options.fileSizeLimit = 1024;
    app_test::ChildGame child(options);
    ASSERT_TRUE(child.Started());
    GameRun run = child.Wait();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("--record: the replay is incomplete: " + dir.File("r.jsonl") +
                           ": cannot write: File too large"),
              std::string::npos)
        << run.err;
}

TEST(BadRunTest, AScreenshotThatCannotBeWrittenSaysWhy) {
    platform::testing::TempDir dir;
    const std::string png = dir.File("none/shot.png");
    GameRun run = RunGameProcess(
        {"--headless", "--data-dir", dir.File("data"), "--screenshot", png, "--at-frame", "3"},
        kHeadless, dir.Path());
    if (run.err.find("cannot draw without a display") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << run.err;
    }
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot write " + png + ": No such file or directory"),
              std::string::npos)
        << run.err;
}

// Two games on one folder would undo each other's saves: the second is turned away in one line,
// before it reads or writes anything there, and the first plays on and saves.
TEST(BadRunTest, ASecondGameOnTheSameFolderIsTurnedAway) {
    platform::testing::TempDir dir;
    const std::string data = dir.File("data");
    app_test::ChildOptions options;
    options.args = {"--autoplay", "--frames", "100000000", "--data-dir", data};
    options.scratchDir = dir.Path();
    app_test::ChildGame first(options);
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitUntil([&] { return std::filesystem::exists(data + "/prefs.json"); },
                                app_test::kCpuToFirstSave))
        << first.ErrSoFar();

    GameRun second = RunGameProcess({"--frames", "5", "--data-dir", data}, kHeadless, dir.Path());
    EXPECT_EQ(second.exitCode, 2) << second.err;
    EXPECT_EQ(second.err, "juggle-runner: cannot use the data folder " + data +
                              ": another juggle-runner (process " + std::to_string(first.Pid()) +
                              ") is using it\n");
    first.Signal(SIGTERM);
    GameRun run = first.Wait();
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
