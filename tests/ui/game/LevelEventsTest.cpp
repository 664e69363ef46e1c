// The level events: the app-event table of LogLevelEvent and what a name outside it sends.

#include <gtest/gtest.h>

#include "HudTestScene.h"

namespace {

using hudtest::HudScene;
using platform::AppEventParams;

// Each row pairs the name a caller passes with the name the app-event service must receive, so a
// new level event needs a row here as well.
TEST(LogLevelEvent, SendsTheTableNamesWithTheLevelAsValue) {
    struct Case {
        const char* passed;
        const char* sent;
    };
    const Case table[] = {{"Level Started", "level_started"},
                          {"Level Complete", "level_complete"},
                          {"Level Failed", "level_failed"},
                          {"Level Restart", "level_restart"},
                          {"Level Skipped", "level_skipped"}};
    HudScene hud;
    hud.Start();
    for (const Case& c : table) {
        // Clearing before each call leaves only this row's event in the recorder, which is what
        // lets the size check expect exactly one.
        hud.appEvents.Clear();
        hud.Menu().LogLevelEvent(std::string(c.passed), 3, 0);
        auto events = hud.Events();
        ASSERT_EQ(events.size(), 1u) << c.passed;
        EXPECT_EQ(events[0].name, c.sent);
        EXPECT_FLOAT_EQ(events[0].value, 3.0f);
        // With a score of 0 the params hold the level alone. The key is compared letter for
        // letter, so its spelling here has to match what LogLevelEvent sends.
        EXPECT_EQ(events[0].params, (AppEventParams{{"Level Numer", 3}}));
    }
}

TEST(LogLevelEvent, PositiveScoreAddsTheHudCoinsNotTheScore) {
    HudScene hud;
    hud.Start();
    // The coin count (7) and the score (250) differ on purpose: the Score entry of 7 shows that
    // the score only decides whether coins are sent. The call with -4 gets no Score entry.
    hud.Menu().coinCount = 7;
    hud.Menu().LogLevelEvent("Level Complete", 3, 250);
    hud.Menu().LogLevelEvent("Level Complete", 3, -4);
    auto events = hud.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].params, (AppEventParams{{"Level Numer", 3}, {"Score", 7}}));
    EXPECT_EQ(events[1].params, (AppEventParams{{"Level Numer", 3}}));
}

TEST(LogLevelEvent, NamesOutsideTheTableSendNothing) {
    HudScene hud;
    hud.Start();
    // These are near misses in case, length, trailing space and the already converted form, so the
    // lookup has to be an exact match on the passed name.
    for (const char* name :
         {"level complete", "Level complete", "level_started", "", "Level", "Level Started "}) {
        hud.Menu().LogLevelEvent(std::string(name), 2, 0);
    }
    // The cast gives the null a pointer type, so this exercises the const char* form rather than a
    // std::string.
    hud.Menu().LogLevelEvent(static_cast<const char*>(nullptr), 2, 0);
    EXPECT_TRUE(hud.Events().empty());
}

TEST(LogLevelEvent, NoAppEventServiceIsHarmless) {
    HudScene hud;
    // Both services are removed before Start, so the load, the direct call and the ending all run
    // without them.
    hud.engine.GetServices().appEvents = nullptr;
    hud.engine.GetServices().analytics = nullptr;
    hud.Start();
    hud.Menu().LogLevelEvent("Level Started", 1, 0);
    hud.State().SetGameOver(true);
    hud.Frames(62);
    EXPECT_TRUE(hud.Menu().gameOverPannel->ActiveSelf()) << "the level goes on to its panel";
}

// A whole level as the services see it, in order: start, the tap, the ending, the button.
TEST(LevelReports, ComeInTheirOrderAcrossALevel) {
    HudScene hud(hudtest::StoredLevelAndCoins(4, 0));
    hud.Start();
    hud.TapTrack();
    hud.Frame();
    hud.State().SetGameOver(true);
    hud.Menu().coinCount = 2;
    hud.Frames(62);
    hud.TapOn(hud.Menu().gameOverPannel->GetTransform().Find("Box/Button")->Object());

    std::vector<std::string> seen;
    for (const auto& call : hud.analytics.Calls()) {
        if (call.kind == platform::AnalyticsCall::Kind::Progression) {
            seen.push_back(std::string("progression ") +
                           platform::ProgressionStatusName(call.status) + " " + call.level);
        }
    }
    // The value is a float; the cast makes it read "4" instead of "4.000000".
    for (const auto& call : hud.Events()) {
        seen.push_back(call.name + " " + std::to_string(static_cast<int>(call.value)));
    }
    // Progressions first, then app events: each list is in its own order, and the fail
    // progression precedes level_failed within the same frame (checked in HudGameOver).
    const std::vector<std::string> expected = {"progression start 4", "progression fail 4",
                                               "level_started 4", "level_failed 4",
                                               "level_restart 4"};
    // The restart still carries level 4, because a failed level does not move the stored level on.
    EXPECT_EQ(seen, expected);
}

}  // namespace
