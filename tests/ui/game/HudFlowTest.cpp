// The HUD through whole levels: first frame, the first tap, the two endings and their panels.

#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "platform/ui/Image.h"

namespace {

using hudtest::HudScene;
using platform::HapticKind;
using platform::ProgressionStatus;

// With nothing stored the level shows as 1, while score, best and coins show 0. The start-up texts
// are checked with ActiveInHierarchy, since an inactive parent would hide them too; the panels are
// checked with ActiveSelf, so it is their own switch that must be off.
TEST(HudFirstFrame, EmptyStoreShowsLevelOneAndReportsItsStart) {
    HudScene hud;
    hud.Start();
    game::MainMenuControler& menu = hud.Menu();
    EXPECT_EQ(menu.levelText->text, "Level 1");
    EXPECT_EQ(menu.curLevel->text, "1");
    EXPECT_EQ(hud.TextOf("ScoreText"), "0");
    EXPECT_EQ(hud.TextOf("BestText"), "best:0");
    EXPECT_EQ(menu.coinCountMainText->text, "0");
    EXPECT_TRUE(menu.startupContainer->ActiveInHierarchy());
    EXPECT_TRUE(menu.instructionsText->ActiveInHierarchy());
    EXPECT_FALSE(menu.gameOverPannel->ActiveSelf());
    EXPECT_FALSE(menu.levelCompletePannel->ActiveSelf());

    auto progressions = hud.Progressions();
    // An ASSERT, because indexing an empty list below would be undefined behaviour; an EXPECT
    // would carry on into it.
    ASSERT_EQ(progressions.size(), 1u);
    EXPECT_EQ(progressions[0].status, ProgressionStatus::Start);
    EXPECT_EQ(progressions[0].level, "1");
    EXPECT_TRUE(hud.Events().empty()) << "no app event before the first tap";
}

// The level must reach both the label and the progression report, so 7 is looked for in each.
TEST(HudFirstFrame, ShowsTheStoredBalanceAndBestScore) {
    platform::PreferenceValues stored = hudtest::StoredLevelAndCoins(7, 321);
    stored[game::Constants::s_strHighScoreDataString] = 40;
    HudScene hud(stored);
    hud.Start();
    EXPECT_EQ(hud.Menu().levelText->text, "Level 7");
    EXPECT_EQ(hud.Menu().coinCountMainText->text, "321");
    EXPECT_EQ(hud.TextOf("BestText"), "best:40");
    EXPECT_EQ(hud.Progressions().at(0).level, "7");
}

// Levels come in groups of five and shown is the place within the group: 7 is the second of 6 to
// 10, so two markers appear. A stored level 0 is expected to look like level 1.
struct MarkerCase {
    int level;
    int shown;  // markers 1..shown pop in, the last of them orange
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the same namespace as MarkerCase.
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class ProgressMarkers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(ProgressMarkers, PopInUpToTheCurrentLevelOfTheGroup) {
    const MarkerCase c = GetParam();
    HudScene hud(hudtest::StoredLevelAndCoins(c.level, 0));
    hud.Start();
    // Five slots take 5 frames and the last tween about 60, so 80 leaves some 15 frames to spare
    // before the scales are compared with 1.
    hud.Frames(80);  // one slot per frame, then a 1 s pop-in tween
    const game::MainMenuControler& menu = hud.Menu();
    platform::Transform& slots = menu.levelProgressContainer->GetTransform();
    ASSERT_EQ(slots.ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        // The slot itself is not tested: its first child is the marker that is switched on or off.
        platform::SceneObject& marker = slots.GetChild(i).GetChild(0).Object();
        SCOPED_TRACE("marker " + std::to_string(i + 1));
        EXPECT_EQ(marker.ActiveSelf(), i < c.shown);
        // Scale and colour are checked on shown markers only. For level 7, marker 1 must not be
        // orange and marker 2 must be.
        if (i < c.shown) {
            EXPECT_NEAR(marker.GetTransform().LocalScale().x, 1.0f, 1e-5f);
            const bool orange = marker.GetComponent<platform::ui::Image>()->color ==
                                game::MainMenuControler::kCurrentMarkerColor;
            EXPECT_EQ(orange, i == c.shown - 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ProgressMarkers,
                         ::testing::Values(MarkerCase{1, 1}, MarkerCase{7, 2}, MarkerCase{10, 5},
                                           MarkerCase{11, 1}, MarkerCase{0, 1}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs each to be unique, so the text from PrintTo, which
                             // has a space, would not do.
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(HudProgressPlace, WrapsEveryFiveLevels) {
    // The expected places follow (level - 1) % 5 + 1: 10 gives 9 % 5 + 1 = 5 and 11 gives 1. The
    // largest int gives 2147483646 % 5 + 1 = 2, which also catches arithmetic that overflows by
    // adding to the level first.
    const int expected[][2] = {{1, 1}, {5, 5}, {6, 1}, {10, 5}, {11, 1}, {2147483647, 2}};
    for (const auto& e : expected) {
        EXPECT_EQ(game::MainMenuControler::ProgressPlace(e[0]), e[1]) << "level " << e[0];
    }
}

TEST(HudStart, FirstTapReportsLevelStartedAndClosesTheStartUpGroup) {
    HudScene hud;
    hud.Start();
    hud.Frames(3);
    EXPECT_TRUE(hud.Events().empty());
    hud.TapTrack();
    hud.Frame();  // the watcher sees GameStart in the same frame or the next
    auto events = hud.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_started");
    EXPECT_FLOAT_EQ(events[0].value, 1.0f);
    EXPECT_EQ(events[0].params, (platform::AppEventParams{{"Level Numer", 1}}));
    EXPECT_FALSE(hud.Menu().startupContainer->ActiveSelf());
    EXPECT_FALSE(hud.Menu().instructionsText->ActiveSelf());
    // A second tap during play must not report the start again.
    hud.TapTrack();
    hud.Frames(2);
    EXPECT_EQ(hud.Events().size(), 1u) << "reported once per scene load";
}

TEST(HudStart, StartGameButtonStartsPlayBeforeAnyTap) {
    HudScene hud;
    hud.Start();
    // The handler is called directly, with no pointer press, so play can only have started through
    // it.
    hud.Menu().StartGameButton();
    hud.Frame();
    EXPECT_TRUE(hud.State().GameStart());
    EXPECT_FALSE(hud.Menu().startupContainer->ActiveSelf());
    ASSERT_EQ(hud.Events().size(), 1u);
    EXPECT_EQ(hud.Events()[0].name, "level_started");
}

// Level 4 in play, the recorders emptied of its start. The runner's part in an ending is played by
// the test: it raises the flag and writes the coins between two frames, as the runner does
// within one.
class HudEnding : public ::testing::Test {
  protected:
    // The extra frame lets the HUD report the start before the recorders are cleared. Cleared
    // sooner, level_started could land among the events an ending test counts.
    void SetUp() override {
        hud.Start();
        hud.TapTrack();
        hud.Frame();
        hud.analytics.Clear();
        hud.appEvents.Clear();
        hud.haptics.Clear();
    }
    HudScene hud{hudtest::StoredLevelAndCoins(4, 0)};
};

TEST_F(HudEnding, GameOverReportsFailThenOpensThePanelAndCountsTheCoins) {
    game::MainMenuControler& menu = hud.Menu();
    // A text the counter never writes, so a counter that has not begun can be told from one
    // already showing 0.
    menu.gameOverCoinCountText->text = "-";

    hud.State().SetGameOver(true);
    menu.coinCount = 12;
    hud.Frame();  // the HUD sees the flag in this frame
    EXPECT_EQ(hud.HapticCount(HapticKind::Failure), 1);
    auto progressions = hud.Progressions();
    ASSERT_EQ(progressions.size(), 1u);
    EXPECT_EQ(progressions[0].status, ProgressionStatus::Fail);
    EXPECT_EQ(progressions[0].level, "4");
    auto events = hud.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_failed");
    EXPECT_FLOAT_EQ(events[0].value, 4.0f);
    EXPECT_EQ(events[0].params, (platform::AppEventParams{{"Level Numer", 4}}));

    // With 60 frames to the second, 59 frames after the flag was seen is about 0.98 s, and the
    // next one reaches 1.0 s.
    hud.Frames(59);
    EXPECT_FALSE(menu.gameOverPannel->ActiveSelf()) << "still within waitOffset";
    hud.Frame();
    EXPECT_TRUE(menu.gameOverPannel->ActiveSelf()) << "open 1.0 s after the HUD saw the flag";
    EXPECT_FALSE(menu.levelCompletePannel->ActiveSelf());

    // 29 frames after the panel opened is just short of 0.5 s. The loop's first frame is the 30th
    // and shows 0; each later one adds a coin, so 12 is reached on the 13th.
    hud.Frames(29);
    EXPECT_EQ(menu.gameOverCoinCountText->text, "-") << "the counter waits 0.5 s";
    for (int expected = 0; expected <= 12; ++expected) {
        hud.Frame();
        EXPECT_EQ(menu.gameOverCoinCountText->text, std::to_string(expected));
    }
    // Extra frames would reveal a counter that runs past its target or an ending reported twice.
    hud.Frames(5);
    EXPECT_EQ(menu.gameOverCoinCountText->text, "12");
    EXPECT_EQ(hud.HapticCount(HapticKind::Failure), 1) << "the latch holds";
    EXPECT_EQ(hud.Events().size(), 1u);
    EXPECT_EQ(hud.Progressions().size(), 1u);
}

TEST_F(HudEnding, LevelCompleteShowsTheMultiplierAndCountsToTheCoins) {
    game::MainMenuControler& menu = hud.Menu();

    // The multiplier is set before the frame in which the HUD sees the flag. It is only displayed:
    // the counter below ends at 8, not 24.
    hud.State().SetMultiplyer(3);
    hud.State().SetLevelComplete(true);
    menu.coinCount = 8;
    hud.Frame();
    EXPECT_EQ(menu.coinMultiplyerText->text, "x3");
    EXPECT_EQ(hud.HapticCount(HapticKind::Failure), 1) << "a finished level buzzes as a failure";
    EXPECT_EQ(hud.HapticCount(HapticKind::Success), 0);
    ASSERT_EQ(hud.Progressions().size(), 1u);
    EXPECT_EQ(hud.Progressions()[0].status, ProgressionStatus::Complete);
    EXPECT_EQ(hud.Progressions()[0].level, "4");
    ASSERT_EQ(hud.Events().size(), 1u);
    EXPECT_EQ(hud.Events()[0].name, "level_complete");
    EXPECT_EQ(hud.Events()[0].params, (platform::AppEventParams{{"Level Numer", 4}}));

    // 60 frames until the panel opens, 30 until the counter starts and 9 to count from 0 to 8,
    // which leaves 11 spare.
    hud.Frames(60 + 30 + 20);
    EXPECT_TRUE(menu.levelCompletePannel->ActiveSelf());
    EXPECT_FALSE(menu.gameOverPannel->ActiveSelf());
    EXPECT_EQ(menu.levelCompleteCoinCountText->text, "8");
}

// No multiplier is set here, so the label must show x1, and a count with nothing to add must still
// write its 0.
TEST(HudLevelComplete, ZeroCoinsShowZero) {
    HudScene hud;
    hud.Start();
    hud.State().SetLevelComplete(true);
    hud.Frames(100);
    EXPECT_EQ(hud.Menu().levelCompleteCoinCountText->text, "0");
    EXPECT_EQ(hud.Menu().coinMultiplyerText->text, "x1");
}

// At half speed each frame adds 1/120 s of game time: 100 frames give about 0.83 s, still short of
// the delay, and 125 give about 1.04 s.
TEST(HudPanels, SlowMotionStretchesTheDelayInRealTime) {
    HudScene hud;
    hud.Start();
    hud.engine.GetTime().timeScale = 0.5f;
    hud.State().SetGameOver(true);
    hud.Frame();
    hud.Frames(100);
    EXPECT_FALSE(hud.Menu().gameOverPannel->ActiveSelf()) << "1 s of game time is 2 s here";
    hud.Frames(25);
    EXPECT_TRUE(hud.Menu().gameOverPannel->ActiveSelf());
}

// From 120 to 100 there is nothing to count up, so the text goes straight to 100 instead of
// stepping down or staying at 120.
TEST(HudCoins, CountUpShowsTheTargetWhenItIsBelowTheStart) {
    HudScene hud;
    hud.Start();
    hud.Menu().UpdateCoins(120, 100, 0.0f);
    EXPECT_EQ(hud.Menu().coinCountMainText->text, "0") << "keeps its value until the next frame";
    hud.Frame();
    EXPECT_EQ(hud.Menu().coinCountMainText->text, "100");
}

TEST(HudTouch, PlaysTheSelectionHaptic) {
    HudScene hud;
    hud.Start();
    // Drops whatever start-up recorded, so the single selection haptic can only come from the call
    // below.
    hud.haptics.Clear();
    hud.Menu().PlayTouchSound();
    EXPECT_EQ(hud.HapticCount(HapticKind::Selection), 1);
}

TEST(HudEnemies, FillAndLabel) {
    HudScene hud;
    hud.Start();
    game::MainMenuControler& menu = hud.Menu();
    menu.UpdateEnimyCount(2, 5);
    // The parts are reached by child order, the fill first and the label second, so rearranging
    // the bar's children breaks these checks. The fill is 2 / 5 = 0.4.
    platform::Transform& bar = menu.enimyCountObject->GetTransform().GetChild(0);
    EXPECT_FLOAT_EQ(bar.GetChild(0).Object().GetComponent<platform::ui::Image>()->FillAmount(),
                    0.4f);
    EXPECT_EQ(bar.GetChild(1).Object().GetComponent<platform::ui::Text>()->text, "2/5");
    EXPECT_FALSE(menu.enimyCountObject->ActiveSelf()) << "the count does not show the display";
}

}  // namespace
