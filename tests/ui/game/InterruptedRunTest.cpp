// A phone's life in the real gameplay scene, with the HUD and the menus together: the app goes to
// the background with the level over (its result is stored at once, and the panel's button pays
// nothing twice), and the run comes back from a pause (a menu closed, the app in the foreground
// again) only when the player is ready: a countdown, or "Tap to continue" and then the countdown.

#include <gtest/gtest.h>

#include <string>

#include "HudTestScene.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/PlayerControler.h"
#include "scenes/SceneRegistry.h"
#include "ui/ResumeCountdown.h"

namespace {

using game::Constants;
using hudtest::HudScene;

constexpr int kStoredLevel = 3;
constexpr int kStoredCoins = 10;
constexpr int kLevelCoins = 7;
// The countdown, in frames of 1/60 s, with a frame to spare.
constexpr int kCountdownFrames = static_cast<int>(game::ResumeCountdown::kCounts *
                                                  game::ResumeCountdown::kSecondsPerCount * 60.0f) +
                                 2;

class InterruptedRun : public ::testing::Test {
  protected:
    InterruptedRun() : hud(hudtest::StoredLevelAndCoins(kStoredLevel, kStoredCoins)) {
        scenes::RegisterGameScenes(hud.engine.Scenes());
        hud.Start("Brimvale");
        hud.Frames(60);
    }
    // The runner's part of a finished run: its coins in the HUD and the end flag.
    void EndRun(bool completed) {
        hud.Menu().coinCount = kLevelCoins;
        completed ? hud.State().SetLevelComplete(true) : hud.State().SetGameOver(true);
    }
    void ToBackgroundAndBack() {
        hud.engine.SetApplicationPaused(true);
        hud.engine.SetApplicationPaused(false);
    }
    int Level() const { return hud.StoredInt(Constants::s_strCurrentLevelDataString); }
    int Coins() const { return hud.StoredInt(Constants::s_strCoinCountDataString); }
    bool Shown(const char* name) { return hud.Find(name)->ActiveInHierarchy(); }
    const platform::Transform& Runner() {
        return hud.engine.FindObjectOfType<game::PlayerControler>()->GetTransform();
    }
    void StartRun() {
        hud.TapTrack();
        ASSERT_TRUE(hud.State().GameStart());
        hud.Frames(10);
    }

    HudScene hud;
};

struct Ending {
    const char* name;
    bool completed;
    int framesAfterTheEnd;  // before the app goes away: the panel is up after 61
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class ResultOnInterrupt : public InterruptedRun, public ::testing::WithParamInterface<Ending> {};

TEST_P(ResultOnInterrupt, IsStoredOnceAndThePlayerComesBackToTheNextLevel) {
    const Ending& ending = GetParam();
    const char* panel = ending.completed ? "LevelCompletePannel" : "GameOverPannel";
    const int multiplyer = hud.State().Multiplyer();
    EndRun(ending.completed);
    hud.Frames(ending.framesAfterTheEnd);

    ToBackgroundAndBack();
    const int level = kStoredLevel + (ending.completed ? 1 : 0);
    EXPECT_EQ(Coins(), kStoredCoins + kLevelCoins * multiplyer);
    EXPECT_EQ(Level(), level);
    ToBackgroundAndBack();
    EXPECT_EQ(Coins(), kStoredCoins + kLevelCoins * multiplyer) << "a second time pays nothing";

    hud.Frames(70);
    ASSERT_TRUE(Shown(panel));
    hud.TapOn(hud.Find(panel)->GetTransform().Find("Box/Button")->Object());
    EXPECT_EQ(Coins(), kStoredCoins + kLevelCoins * multiplyer) << "the button pays nothing twice";
    EXPECT_EQ(Level(), level);
    hud.Frames(130);
    EXPECT_FALSE(hud.State().GameOver()) << "the button goes on to the level";
    EXPECT_EQ(hud.TextOf("LevelText"), "Level " + std::to_string(level));
}

INSTANTIATE_TEST_SUITE_P(Endings, ResultOnInterrupt,
                         ::testing::Values(Ending{"CompletePanelUp", true, 70},
                                           Ending{"GameOverPanelUp", false, 70},
                                           Ending{"CompletePanelAboutToOpen", true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterruptedRun, NothingIsStoredWhileTheLevelIsOn) {
    StartRun();
    ToBackgroundAndBack();
    EXPECT_EQ(Coins(), kStoredCoins);
    EXPECT_EQ(Level(), kStoredLevel);
}

// A menu that held the run: once it is closed, 3-2-1 and then the run goes on where it was.
struct Menu {
    const char* button;
    const char* panel;
};

void PrintTo(const Menu& m, std::ostream* os) {
    *os << m.panel;
}

class MenuClosedDuringTheRun : public InterruptedRun, public ::testing::WithParamInterface<Menu> {};

TEST_P(MenuClosedDuringTheRun, CountsDownBeforeTheRunGoesOn) {
    StartRun();
    hud.TapOn(*hud.Find(GetParam().button));
    ASSERT_TRUE(Shown(GetParam().panel));
    const float z = Runner().Position().z;
    hud.Frames(30);
    hud.TapOn(hud.Find(GetParam().panel)->GetTransform().Find("Panel/CloseButton")->Object());
    ASSERT_FALSE(Shown(GetParam().panel));
    EXPECT_EQ(hud.engine.Scenes().ActiveScene().Name(), "Brimvale") << "the same level";
    ASSERT_TRUE(Shown("CountDownTimer"));
    EXPECT_EQ(hud.TextOf("CountDownTimer"), "3");
    hud.Frames(kCountdownFrames / 2);
    EXPECT_EQ(hud.TextOf("CountDownTimer"), "2");
    EXPECT_FLOAT_EQ(Runner().Position().z, z) << "the runner waits for the count";
    hud.Frames(kCountdownFrames / 2 + 2);
    EXPECT_FALSE(Shown("CountDownTimer"));
    EXPECT_FALSE(hud.State().Pause());
    hud.Frames(10);
    EXPECT_GT(Runner().Position().z, z) << "the run goes on from where it was";
    EXPECT_TRUE(hud.State().GameStart());
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuClosedDuringTheRun,
                         ::testing::Values(Menu{"SettingsButton", "SettingsPannel"},
                                           Menu{"CartButton", "CartObjectPannel"},
                                           Menu{"PlayerSelectionButton", "PlayerSelectionPannel"}),
                         [](const auto& info) { return std::string(info.param.panel); });

TEST_F(InterruptedRun, MenusClosedBeforeTheRunLetItStartAtOnce) {
    hud.TapOn(*hud.Find("PlayerSelectionButton"));
    ASSERT_TRUE(Shown("PlayerSelectionPannel"));
    hud.TapOn(
        hud.Find("PlayerSelectionPannel")->GetTransform().Find("Panel/CloseButton")->Object());
    EXPECT_FALSE(Shown("PlayerSelectionPannel"));
    EXPECT_FALSE(hud.State().Pause());
    EXPECT_FALSE(Shown("CountDownTimer"));
    hud.Frames(30);
    hud.TapTrack();
    EXPECT_TRUE(hud.State().GameStart());
}

// Back from the background during the run: "Tap to continue"; the tap fires no ball and the
// countdown follows.
TEST_F(InterruptedRun, BackFromTheBackgroundTheRunWaitsForATap) {
    StartRun();
    hud.engine.FindObjectOfType<game::JuggleObjects>()->AddObjects({1, 0, 0, 1}, 3);
    hud.Frames(2);
    const int balls =
        hud.engine.FindObjectOfType<game::JuggleObjects>()->GetTransform().ChildCount();
    hud.engine.SetApplicationPaused(true);
    hud.engine.SetApplicationPaused(false);
    hud.pointer->ReturnToForeground();
    hud.Frames(2);
    ASSERT_TRUE(Shown("TapToContinue"));
    EXPECT_TRUE(hud.State().Pause());
    const float z = Runner().Position().z;
    hud.Frames(120);
    EXPECT_FLOAT_EQ(Runner().Position().z, z) << "it waits as long as it takes";

    hud.TapTrack();
    EXPECT_FALSE(Shown("TapToContinue"));
    EXPECT_TRUE(Shown("CountDownTimer"));
    hud.Frames(kCountdownFrames + 10);
    EXPECT_GT(Runner().Position().z, z);
    EXPECT_EQ(hud.engine.FindObjectOfType<game::JuggleObjects>()->GetTransform().ChildCount(),
              balls)
        << "the tap that continued fired a ball";
}

TEST_F(InterruptedRun, BackFromTheBackgroundBeforeTheRunNothingWaits) {
    hud.pointer->ReturnToForeground();
    hud.Frames(2);
    EXPECT_FALSE(Shown("TapToContinue"));
    hud.TapTrack();
    EXPECT_TRUE(hud.State().GameStart());
}

}  // namespace
