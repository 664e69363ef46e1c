// The bot plays on one data folder and is killed with SIGKILL, at random moments and at chosen
// system calls of the save, then started again on the same folder. Whatever the moment:
// prefs.json loads, the level and the coins never go backwards, and every line of the event log
// is whole. JR_KILL_ROUNDS sets the number of rounds of each kind (`make soak` runs 50).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/ChildGame.h"
#include "platform/core/Log.h"
#include "platform/services/FilePreferenceStore.h"
#include "state/Constants.h"
#include "support/TempDir.h"

namespace {

int Rounds(int byDefault) {
    const char* text = std::getenv("JR_KILL_ROUNDS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : byDefault;
}

struct Progress {
    int level = 0;
    int coins = 0;
};

class KillTest : public ::testing::Test {
  protected:
    KillTest() : random_(std::random_device{}()) {}

    app_test::ChildOptions Options(const std::vector<std::string>& wrapper) {
        app_test::ChildOptions options;
        options.args = {
            "--autoplay", "--frames",       "100000000", "--seed", std::to_string(round_ + 1),
            "--data-dir", dir_.File("data")};
        options.scratchDir = dir_.Path();
        options.wrapper = wrapper;
        ++round_;
        return options;
    }

    // Everything a killed run leaves must hold; returns what was stored.
    Progress CheckWhatIsLeft(const Progress& before) {
        Progress now;
        {
            platform::Log::Capture log;
            platform::FilePreferenceStore stored(dir_.File("data"));
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u) << "prefs.json does not load";
            now.level = stored.GetInt(game::Constants::s_strCurrentLevelDataString);
            now.coins = stored.GetInt(game::Constants::s_strCoinCountDataString);
        }
        EXPECT_FALSE(std::filesystem::exists(dir_.File("data/prefs.json.corrupt-1")));
        EXPECT_GE(now.level, before.level) << "the level went backwards";
        EXPECT_GE(now.coins, before.coins) << "the coins went backwards";

        std::ifstream events(dir_.File("data/events.jsonl"), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(events)),
                               std::istreambuf_iterator<char>());
        EXPECT_TRUE(text.empty() || text.back() == '\n') << "the last event line is torn";
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            EXPECT_TRUE(nlohmann::json::parse(line, nullptr, false).is_object())
                << "events.jsonl:" << number << " is torn: " << line;
        }
        return now;
    }

    platform::testing::TempDir dir_;
    std::mt19937 random_;
    int round_ = 0;
};

TEST_F(KillTest, AtRandomMomentsNothingSavedIsLostOrTorn) {
    const int rounds = Rounds(4);
    Progress progress;
    for (int r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        app_test::ChildGame child(Options({}));
        ASSERT_TRUE(child.Started());
        // Timed from the first save of this round, so a loaded machine does not turn every
        // round into a kill during start-up (the strace rounds reach those writes), and in the
        // child's processor time: up to a level or two on, however slowly it runs.
        const auto saved = std::filesystem::exists(dir_.File("data/prefs.json"))
                               ? std::filesystem::last_write_time(dir_.File("data/prefs.json"))
                               : std::filesystem::file_time_type::min();
        ASSERT_TRUE(child.WaitUntil(
            [&] {
                std::error_code error;
                return std::filesystem::last_write_time(dir_.File("data/prefs.json"), error) >
                       saved;
            },
            app_test::kCpuToFirstSave))
            << "no save after " << child.CpuTime().count() << " ms of processor time\n"
            << child.ErrSoFar();
        const std::chrono::milliseconds more(std::uniform_int_distribution<int>(0, 1200)(random_));
        const std::chrono::milliseconds at = child.CpuTime() + more;
        child.WaitUntil([] { return false; }, at);
        child.Signal(SIGKILL);
        child.Wait();
        ASSERT_EQ(child.KilledBy(), SIGKILL) << "the run ended by itself";
        progress = CheckWhatIsLeft(progress);
    }
    EXPECT_TRUE(std::filesystem::exists(dir_.File("data/prefs.json"))) << "nothing was ever saved";
}

// strace stops the run on entry to the n-th call of one kind: the calls that write the
// temporary file, flush it, and rename it over prefs.json (and the event log's writes).
TEST_F(KillTest, AtTheSystemCallsOfTheSaveNothingSavedIsLostOrTorn) {
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    const char* calls[] = {"write", "fsync", "rename"};
    const int rounds = Rounds(1);
    Progress progress;
    for (int r = 0; r < rounds; ++r) {
        for (const char* call : calls) {
            SCOPED_TRACE(std::string(call) + " round " + std::to_string(r));
            // Saves come at the start of a level and at its end; writes also carry the events.
            const int nth = std::uniform_int_distribution<int>(1, call[0] == 'w' ? 40 : 6)(random_);
            app_test::ChildGame child(Options(
                {"strace", "-f", "-qq", "-o", "/dev/null", "-e", std::string("trace=") + call, "-e",
                 std::string("inject=") + call + ":signal=KILL:when=" + std::to_string(nth)}));
            ASSERT_TRUE(child.Started());
            // The bot finishes a level in about a second of processor time; a call not reached
            // by then is killed by hand, which is another random moment.
            child.WaitUntil([] { return false; }, std::chrono::seconds(3));
            child.Signal(SIGKILL);
            child.Wait();
            progress = CheckWhatIsLeft(progress);
        }
    }
}

}  // namespace
