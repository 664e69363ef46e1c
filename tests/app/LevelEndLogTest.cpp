// What the log says about a level's end: how long it took, where and by what it ended, the ring
// at the finish, the balls, the multiplier shown and paid, the payout and the balance; and the
// fields every line of the file carries.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameProcess.h"
#include "gameplay/GamePlayControler.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"
#include "support/TempDir.h"

namespace {

const platform::AppEventCall* Find(const std::vector<platform::AppEventCall>& calls,
                                   const std::string& name) {
    for (const auto& call : calls) {
        if (call.name == name) {
            return &call;
        }
    }
    return nullptr;
}

TEST(LevelEndLog, ACompletedLevelSaysHowItEndedAndWhatWasPaid) {
    testsupport::GameplayFixture f(11);
    f.store.SetInt(game::Constants::s_strCurrentLevelDataString, 1);
    f.store.SetInt(game::Constants::s_strCoinCountDataString, 7);
    f.engine.GetInput().SetSource(scenes::MakeAutoplay(f.engine));
    f.Load();
    for (int frame = 0; frame < 3000 && !Find(f.appEvents.Calls(), "level_restart"); ++frame) {
        f.Step();
    }
    const platform::AppEventCall* complete = Find(f.appEvents.Calls(), "level_complete");
    const platform::AppEventCall* restart = Find(f.appEvents.Calls(), "level_restart");
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(complete->params, (platform::AppEventParams{{"Level Numer", 1}}));
    const nlohmann::ordered_json& end = complete->fields;
    EXPECT_EQ(end["endedBy"], "finish");
    EXPECT_GT(end["ringAtFinish"].get<int>(), 0);
    EXPECT_GT(end["balls"].get<int>(), 10);
    EXPECT_GT(end["runSeconds"].get<double>(), 5.0);
    EXPECT_GT(end["finishSeconds"].get<double>(), 0.0);
    EXPECT_NEAR(end["seconds"].get<double>(),
                end["runSeconds"].get<double>() + end["finishSeconds"].get<double>(), 0.002);
    EXPECT_GT(end["endZ"].get<double>(), 100.0) << "past the finish line";
    const int shown = end["multiplierShown"];
    EXPECT_EQ(end["payout"], end["balls"].get<int>() * shown);
    EXPECT_EQ(end["balanceAfter"], 7 + end["payout"].get<int>());

    const nlohmann::ordered_json& paid = restart->fields;
    EXPECT_EQ(paid["outcome"], "complete");
    EXPECT_EQ(paid["balls"], end["balls"]);
    EXPECT_EQ(paid["payout"], paid["balls"].get<int>() * paid["multiplierPaid"].get<int>());
    EXPECT_EQ(paid["balanceAfter"], 7 + paid["payout"].get<int>());
    EXPECT_EQ(f.store.GetInt(game::Constants::s_strCoinCountDataString), paid["balanceAfter"]);
}

TEST(LevelEndLog, ALostRunSaysWhereAndByWhichHazard) {
    // Stage 3 has a static block across the middle lane at z = 40; a runner that never steers
    // runs into it.
    testsupport::GameplayFixture f(3);
    f.store.SetInt(game::Constants::s_strCurrentLevelDataString, 3);
    f.Load();
    f.Step(5);
    f.Tap({270.0f, 300.0f});
    for (int frame = 0; frame < 1200 && !Find(f.appEvents.Calls(), "level_failed"); ++frame) {
        f.Step();
    }
    const platform::AppEventCall* failed = Find(f.appEvents.Calls(), "level_failed");
    ASSERT_NE(failed, nullptr);
    const nlohmann::ordered_json& end = failed->fields;
    EXPECT_EQ(end["endedBy"], "static block");
    EXPECT_NEAR(end["endX"].get<double>(), 0.0, 0.5);
    EXPECT_NEAR(end["endZ"].get<double>(), 39.0, 1.5);
    EXPECT_EQ(end["ringAtFinish"], -1) << "never reached the finish";
    EXPECT_EQ(end["finishSeconds"], 0.0);
    EXPECT_EQ(end["multiplierShown"], 1);
}

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    for (const std::string& text :
         platform::testing::SplitLines(platform::testing::ReadFile(path))) {
        lines.push_back(nlohmann::json::parse(text));
    }
    return lines;
}

// Every line says when, which install, which session and build; lines of a level say its
// stage and attempt. The install is the same in the next run on the folder, the session not.
// --attempts ends the run once that many levels have been paid out.
TEST(LevelEndLog, EveryLineCarriesTheSessionAndAttemptsEndTheRun) {
    platform::testing::TempDir dir;
    const std::vector<std::string> headless = {"-u DISPLAY", "-u WAYLAND_DISPLAY",
                                               "ALSOFT_DRIVERS=null"};
    for (int run = 0; run < 2; ++run) {
        app_test::GameRun game = app_test::RunGameProcess(
            {"--headless", "--autoplay", "--seed", "5", "--frames", "20000", "--attempts", "1",
             "--data-dir", dir.File("data"), "--summary"},
            headless, dir.Path());
        ASSERT_EQ(game.exitCode, 0) << game.err;
        EXPECT_LT(game.Summary()["frame"].get<long>(), 2500) << "stopped after the payout";
    }
    const std::vector<nlohmann::json> lines = ReadLines(dir.File("data/events.jsonl"));
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> sessions;
    std::vector<std::string> events;
    for (const nlohmann::json& line : lines) {
        EXPECT_EQ(line["install"], lines[0]["install"]);
        EXPECT_EQ(line["build"], JR_VERSION);
        EXPECT_EQ(line["utc"].get<std::string>().size(), 24u) << line;
        if (sessions.empty() || sessions.back() != line["session"]) {
            sessions.push_back(line["session"]);
        }
        const std::string event = line["event"];
        events.push_back(event);
        if (event == "level_started") {
            EXPECT_EQ(line["stage"], line["params"]["Level Numer"]) << "levels 1 and 2";
            EXPECT_EQ(line["attempt"], 1) << line;
        }
    }
    EXPECT_EQ(sessions.size(), 2u);
    EXPECT_EQ(events.front(), "session_start");
    EXPECT_EQ(events.back(), "session_end");
    EXPECT_EQ(std::count(events.begin(), events.end(), "level_restart"), 2);
}

}  // namespace
