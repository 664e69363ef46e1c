// The HUD in the real gameplay scene, with a player who taps once and never steers: on level 1
// that finishes the track, on level 3 it runs into an obstacle. The HUD referees both endings
// and its button moves on as in play.

#include <gtest/gtest.h>

#include <memory>

#include "HudTestScene.h"
#include "scenes/SceneRegistry.h"

namespace {

using game::Constants;
using hudtest::HudScene;
using platform::ProgressionStatus;

struct StraightRun {
    int level;
    bool completes;
    ProgressionStatus status;
    const char* event;
};

void PrintTo(const StraightRun& r, std::ostream* os) {
    *os << "level " << r.level;
}

class RealLevel : public ::testing::TestWithParam<StraightRun> {};

TEST_P(RealLevel, EndingIsReportedPaidOutAndReloaded) {
    const StraightRun run = GetParam();
    HudScene hud(hudtest::StoredLevelAndCoins(run.level, 3));
    scenes::RegisterGameScenes(hud.engine.Scenes());
    hud.Start("Brimvale");
    hud.Frames(10);
    hud.TapTrack();
    for (int frame = 0; frame < 60 * 90; ++frame) {
        if (hud.State().GameOver() || hud.State().LevelComplete()) {
            break;
        }
        hud.Frame();
    }
    ASSERT_EQ(hud.State().LevelComplete(), run.completes);
    ASSERT_EQ(hud.State().GameOver(), !run.completes);
    hud.Frame();

    const std::string level = std::to_string(run.level);
    auto progressions = hud.Progressions();
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[1].status, run.status);
    EXPECT_EQ(progressions[1].level, level);
    auto events = hud.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "level_started");
    EXPECT_EQ(events[1].name, run.event);
    EXPECT_FLOAT_EQ(events[1].value, static_cast<float>(run.level));

    game::MainMenuControler& menu = hud.Menu();
    const int coins = menu.coinCount;
    EXPECT_GT(coins, 0) << "the runner wrote the balls it caught";
    const int payout = coins * hud.State().Multiplyer();
    platform::SceneObject& panel =
        run.completes ? *menu.levelCompletePannel.Get() : *menu.gameOverPannel.Get();
    // 1 s of game time; a crash's hit-stop holds game time back for a few frames more.
    for (int frame = 0; frame < 60 + 8 && !panel.ActiveSelf(); ++frame) {
        hud.Frame();
    }
    hud.Frames(2);  // the button takes clicks from its first frame on
    ASSERT_TRUE(panel.ActiveSelf());
    hud.TapOn(panel.GetTransform().Find("Box/Button")->Object());
    const int nextLevel = run.level + (run.completes ? 1 : 0);
    EXPECT_EQ(hud.StoredInt(Constants::s_strCoinCountDataString), 3 + payout);
    EXPECT_EQ(hud.StoredInt(Constants::s_strCurrentLevelDataString), nextLevel);
    ASSERT_EQ(hud.Events().size(), 3u);
    EXPECT_EQ(hud.Events()[2].name, "level_restart");
    EXPECT_EQ(hud.Events()[2].params.at("Level Numer"), nextLevel);

    hud.Frames(122);
    ASSERT_EQ(hud.Progressions().size(), 3u) << "the reloaded level reports its start again";
    EXPECT_EQ(hud.Progressions()[2].level, std::to_string(nextLevel));
    EXPECT_EQ(hud.Menu().coinCountMainText->text, std::to_string(3 + payout));
}

INSTANTIATE_TEST_SUITE_P(
    Straight, RealLevel,
    ::testing::Values(StraightRun{1, true, ProgressionStatus::Complete, "level_complete"},
                      StraightRun{3, false, ProgressionStatus::Fail, "level_failed"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Every load of the level adds a summary provider holding that level's game state; the ones of
// levels gone must go with them, or each reload keeps one more.
TEST(RealLevelReloads, KeepNoSummaryProviderOfALevelGone) {
    HudScene hud(hudtest::StoredLevelAndCoins(1, 0));
    scenes::RegisterGameScenes(hud.engine.Scenes());
    hud.Start("Brimvale");
    hud.Frames(2);
    const size_t first = hud.engine.SummaryProviderCount();
    for (int load = 0; load < 5; ++load) {
        ASSERT_TRUE(hud.engine.Scenes().LoadScene("Brimvale"));
        hud.Frames(2);
    }
    EXPECT_EQ(hud.engine.SummaryProviderCount(), first);
}

}  // namespace
