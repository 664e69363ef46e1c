// The game's course is reproducible: the state hash of every frame (objects, clock, random
// state, ring and game state) is the same in two runs with one seed, and in a recording and
// its replay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "support/TempDir.h"

namespace {

using app_test::GameRun;
using app_test::RunGameProcess;

const std::vector<std::string> kHeadless = {"-u DISPLAY", "-u WAYLAND_DISPLAY",
                                            "ALSOFT_DRIVERS=null"};

std::vector<std::string> Lines(const std::string& path) {
    return platform::testing::SplitLines(platform::testing::ReadFile(path));
}

// Empty when both files hold the same frames; otherwise the first pair of lines that differ.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::vector<std::string> first = Lines(a);
    const std::vector<std::string> second = Lines(b);
    for (size_t i = 0; i < first.size() || i < second.size(); ++i) {
        const std::string x = i < first.size() ? first[i] : "<no frame>";
        const std::string y = i < second.size() ? second[i] : "<no frame>";
        if (x != y) {
            return "line " + std::to_string(i + 1) + ": \"" + x + "\" vs \"" + y + "\"";
        }
    }
    return "";
}

// Enough frames for the bot to start the run, steer, gather a ring and lose some of it.
const std::string kFrames = "400";

TEST(Determinism, TwoRunsWithOneSeedAgreeOnEveryFrame) {
    platform::testing::TempDir dir;
    std::vector<GameRun> runs;
    for (const char* name : {"a", "b"}) {
        runs.push_back(RunGameProcess(
            {"--autoplay", "--seed", "21", "--frames", kFrames, "--data-dir", dir.File(name),
             "--frame-hashes", dir.File(std::string(name) + ".hashes"), "--summary"},
            kHeadless, dir.Path()));
        ASSERT_EQ(runs.back().exitCode, 0) << runs.back().err;
    }
    EXPECT_EQ(Lines(dir.File("a.hashes")).size(), 400u);
    EXPECT_EQ(FirstDifference(dir.File("a.hashes"), dir.File("b.hashes")), "");
    EXPECT_EQ(runs[0].Summary()["stateTrail"], runs[1].Summary()["stateTrail"]);
    EXPECT_TRUE(runs[0].Summary()["stateHash"].is_string()) << runs[0].out;
}

TEST(Determinism, AReplayAgreesWithItsRecordingOnEveryFrame) {
    platform::testing::TempDir dir;
    const std::string replay = dir.File("run.jsonl");
    GameRun recorded = RunGameProcess(
        {"--autoplay", "--seed", "4", "--frames", kFrames, "--data-dir", dir.File("rec"),
         "--record", replay, "--frame-hashes", dir.File("rec.hashes")},
        kHeadless, dir.Path());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    GameRun replayed = RunGameProcess({"--replay", replay, "--frames", kFrames, "--data-dir",
                                       dir.File("play"), "--frame-hashes", dir.File("play.hashes")},
                                      kHeadless, dir.Path());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(FirstDifference(dir.File("rec.hashes"), dir.File("play.hashes")), "");
}

TEST(Determinism, ADifferentSeedTakesADifferentCourse) {
    platform::testing::TempDir dir;
    std::vector<std::string> hashes;
    for (const char* seed : {"1", "2"}) {
        GameRun run = RunGameProcess({"--autoplay", "--seed", seed, "--frames", "120", "--data-dir",
                                      dir.File(seed), "--summary"},
                                     kHeadless, dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Without --frame-hashes the summary has the last frame's hash and no trail.
        EXPECT_FALSE(run.Summary().contains("stateTrail")) << run.out;
        hashes.push_back(run.Summary()["stateHash"]);
    }
    EXPECT_NE(hashes[0], hashes[1]) << "the hash must see the random state";
}

}  // namespace
