// What lies on top takes the press: in the real gameplay scene, with the HUD and the menus
// together, a result panel, an open settings panel or shop keep the buttons under them from
// acting, while the opening curtain lets them act; a double tap on a button that closes its
// screen acts once and its second tap starts nothing; a tap that reaches the level before it
// was ever shown does not start the run.

#include <gtest/gtest.h>

#include <string>

#include "HudTestScene.h"
#include "gameplay/PlayerControler.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StartupScene.h"

namespace {

using game::Constants;
using hudtest::HudScene;

// The real gameplay scene (stage, runner, HUD and menus) on a stored level and balance, with
// its opening curtain gone.
class RealScene {
  public:
    RealScene(int level, int coins) : hud(hudtest::StoredLevelAndCoins(level, coins)) {
        scenes::RegisterGameScenes(hud.engine.Scenes());
        hud.Start("Brimvale");
        hud.Frames(60);
    }
    bool Shown(const char* name) { return hud.Find(name)->ActiveInHierarchy(); }
    void Tap(const char* name) { hud.TapOn(*hud.Find(name)); }
    void Escape() {
        hud.pointer->PressKey(platform::Key::Escape);
        hud.Frames(2);
    }
    // The runner's part of a finished run: its coins in the HUD and the end flag.
    void EndRun(bool completed, int coins) {
        hud.Menu().coinCount = coins;
        if (completed) {
            hud.State().SetLevelComplete(true);
        } else {
            hud.State().SetGameOver(true);
        }
        hud.Frames(62);
    }
    std::string SceneName() { return hud.engine.Scenes().ActiveScene().Name(); }

    HudScene hud;
};

struct MenuDoor {
    const char* button;
    const char* panel;
};

void PrintTo(const MenuDoor& d, std::ostream* os) {
    *os << d.button;
}

const MenuDoor kDoors[] = {{"PlayerSelectionButton", "PlayerSelectionPannel"},
                           {"SettingsButton", "SettingsPannel"},
                           {"CartButton", "CartObjectPannel"}};

class UnderAResultPanel : public ::testing::TestWithParam<MenuDoor> {};

TEST_P(UnderAResultPanel, MenuButtonsDoNothingAndOnlyThePanelsButtonPaysOut) {
    for (bool completed : {true, false}) {
        RealScene scene(3, 10);
        const char* panelName = completed ? "LevelCompletePannel" : "GameOverPannel";
        scene.EndRun(completed, 7);
        ASSERT_TRUE(scene.Shown(panelName));
        scene.Tap(GetParam().button);
        scene.hud.Frames(2);
        EXPECT_FALSE(scene.Shown(GetParam().panel)) << panelName;
        scene.Escape();
        EXPECT_FALSE(scene.Shown("SettingsPannel")) << "Escape under " << panelName;

        scene.Tap(GetParam().button);  // the same spot again, before the panel's button
        scene.hud.TapOn(scene.hud.Find(panelName)->GetTransform().Find("Box/Button")->Object());
        EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCoinCountDataString),
                  10 + 7 * scene.hud.State().Multiplyer())
            << panelName;
        EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCurrentLevelDataString), completed ? 4 : 3);
        scene.hud.Frames(130);
        EXPECT_EQ(scene.SceneName(), "Brimvale") << "the panel's button reloads the level";
    }
}

INSTANTIATE_TEST_SUITE_P(MenuButtons, UnderAResultPanel, ::testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(OpenMenuPanels, AnOpenPanelKeepsTheOtherMenuButtonsAndEscapeAway) {
    RealScene scene(3, 10);
    scene.Tap("SettingsButton");
    ASSERT_TRUE(scene.Shown("SettingsPannel"));
    scene.Tap("CartButton");
    scene.Tap("PlayerSelectionButton");
    EXPECT_FALSE(scene.Shown("CartObjectPannel")) << "the cart under the settings";
    EXPECT_FALSE(scene.Shown("PlayerSelectionPannel")) << "LOOKS under the settings";
    scene.Escape();
    EXPECT_FALSE(scene.Shown("SettingsPannel")) << "Escape closes the open settings";
    EXPECT_FALSE(scene.hud.State().Pause());

    scene.Tap("CartButton");
    ASSERT_TRUE(scene.Shown("CartObjectPannel"));
    scene.Escape();
    EXPECT_FALSE(scene.Shown("SettingsPannel")) << "Escape under the shop";
    scene.Tap("SettingsButton");
    EXPECT_FALSE(scene.Shown("SettingsPannel")) << "the gear under the shop";
    EXPECT_TRUE(scene.Shown("CartObjectPannel"));
    // The shop holds the run while it is open; nothing it kept away holds it once it closes.
    scene.hud.TapOn(
        scene.hud.Find("CartObjectPannel")->GetTransform().Find("Panel/CloseButton")->Object());
    EXPECT_FALSE(scene.hud.State().Pause());
}

TEST(OpenMenuPanels, ClosingTheShopShowsTapToStartOnlyBeforeTheRun) {
    RealScene scene(3, 10);
    const auto closeShop = [&scene] {
        scene.hud.TapOn(
            scene.hud.Find("CartObjectPannel")->GetTransform().Find("Panel/CloseButton")->Object());
    };
    scene.Tap("CartButton");
    EXPECT_FALSE(scene.Shown("StartupContainer"));
    closeShop();
    EXPECT_TRUE(scene.Shown("StartupContainer")) << "before the first tap";
    scene.hud.TapTrack();
    ASSERT_TRUE(scene.hud.State().GameStart());
    scene.hud.Frames(2);
    scene.Tap("CartButton");
    closeShop();
    scene.hud.Frames(2);
    EXPECT_FALSE(scene.Shown("StartupContainer")) << "during the run";
}

// A press belongs to what was under the finger when it went down. The opening curtain covers the
// first 0.8 s of every level, and of the level Retry loads again: a tap on a menu button under it
// opens that menu and does not start the run.
TEST(OpeningCurtain, MenuButtonsUnderItOpenTheirMenusAndNeverStartTheRun) {
    for (bool afterRetry : {false, true}) {
        RealScene scene(3, 100);
        if (afterRetry) {
            scene.EndRun(false, 0);
            scene.hud.TapOn(
                scene.hud.Find("GameOverPannel")->GetTransform().Find("Box/Button")->Object());
            scene.hud.Frames(125);
            ASSERT_FALSE(scene.hud.State().GameOver()) << "Retry loaded the level again";
        } else {
            scene.hud.Start("Brimvale");
        }
        scene.hud.Frames(4);
        for (const MenuDoor& door : kDoors) {
            ASSERT_TRUE(scene.Shown("StartOverlay")) << door.button;
            scene.Tap(door.button);
            EXPECT_TRUE(scene.Shown(door.panel))
                << door.button << (afterRetry ? " after Retry" : "");
            EXPECT_FALSE(scene.hud.State().GameStart()) << door.button;
            scene.hud.Find(door.panel)->SetActive(false);
            scene.hud.State().SetPause(false);
            scene.hud.Frames(2);
        }
        scene.hud.Frames(60);
        scene.hud.TapTrack();
        EXPECT_TRUE(scene.hud.State().GameStart()) << "a tap on the track starts it";
    }
}

// The second tap of a double tap (70 ms after the first) on a button that closes its panel or
// leaves its scene lands on the screen that follows: it belongs to the button, reaches nothing
// there and does not start the run. A tap made a moment later does.
struct DoubleTap {
    const char* name;
    // Brings the button up and returns where it is on the screen.
    platform::Vector2 (*prepare)(RealScene&);
    const char* sceneAfter;
};

void PrintTo(const DoubleTap& d, std::ostream* os) {
    *os << d.name;
}

platform::Vector2 CentreOf(const platform::SceneObject& object) {
    return object.GetComponent<platform::ui::RectTransform>()->WorldRect().Center();
}

platform::Vector2 InScene(RealScene& scene, const char* sceneName, const char* button) {
    EXPECT_TRUE(scene.hud.engine.Scenes().LoadSceneNow(sceneName));
    scene.hud.Frames(60);
    return CentreOf(*scene.hud.engine.Scenes().ActiveScene().FindByName(button));
}

platform::Vector2 InPanel(RealScene& scene, const char* opener, const char* panel) {
    scene.Tap(opener);
    scene.hud.Frames(30);
    return CentreOf(scene.hud.Find(panel)->GetTransform().Find("Panel/CloseButton")->Object());
}

const DoubleTap kDoubleTaps[] = {
    {"SettingsClose", [](RealScene& s) { return InPanel(s, "SettingsButton", "SettingsPannel"); },
     "Brimvale"},
    {"ShopClose", [](RealScene& s) { return InPanel(s, "CartButton", "CartObjectPannel"); },
     "Brimvale"},
    {"Skip", [](RealScene& s) { return CentreOf(*s.hud.Find("SkipButton")); }, "MainGamePlay"},
    {"PlaygroundBack", [](RealScene& s) { return InScene(s, "Splatter2D", "BackButton"); },
     "Brimvale"},
    {"ShowroomBack", [](RealScene& s) { return InScene(s, "Kestrelmoor", "BackButton"); },
     "Brimvale"},
};

class SecondTapOfADoubleTap : public ::testing::TestWithParam<DoubleTap> {};

TEST_P(SecondTapOfADoubleTap, DoesNotStartTheRunOnTheScreenThatFollows) {
    RealScene scene(3, 200);
    const platform::Vector2 at = GetParam().prepare(scene);
    scene.hud.TapAt(at);
    scene.hud.Frames(3);
    scene.hud.TapAt(at);  // 4 frames, 67 ms, after the first
    scene.hud.Frames(5);
    ASSERT_EQ(scene.SceneName(), GetParam().sceneAfter);
    EXPECT_FALSE(scene.hud.State().GameStart());
    EXPECT_FALSE(scene.hud.State().Pause());
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCurrentLevelDataString),
              std::string(GetParam().name) == "Skip" ? 4 : 3)
        << "one skip";
    scene.hud.Frames(60);
    scene.hud.TapTrack();
    EXPECT_TRUE(scene.hud.State().GameStart()) << "a tap of its own starts it";
}

INSTANTIATE_TEST_SUITE_P(ClosingButtons, SecondTapOfADoubleTap, ::testing::ValuesIn(kDoubleTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkipDoubleTap, ADoubleTapSkipsOneLevelAndChargesOnce) {
    RealScene scene(3, 200);
    scene.Tap("SkipButton");
    scene.hud.Frames(8);  // the second tap 150 ms after the first
    scene.Tap("SkipButton");
    scene.hud.Frames(2);
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCurrentLevelDataString), 4);
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCoinCountDataString), 150);
    // A second of frantic tapping: a skip only once each new level has been up half a second.
    for (int i = 0; i < 60; ++i) {
        scene.Tap("SkipButton");
    }
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCurrentLevelDataString), 6);
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCoinCountDataString), 50);
}

TEST(LevelAfterLoading, ATapThatReachesTheLevelBeforeItIsShownDoesNotStartTheRun) {
    HudScene hud(hudtest::StoredLevelAndCoins(1, 0));
    scenes::RegisterGameScenes(hud.engine.Scenes());
    ASSERT_TRUE(hud.engine.Scenes().LoadSceneNow(scenes::kStartupSceneName));
    // The player taps all through the loading screen; the last tap reaches the level in its
    // first frame, as a tap made during the slow frame that swaps the scenes does.
    for (int frame = 0; frame < 600 && !hud.engine.FindObjectOfType<game::GamePlayControler>();
         ++frame) {
        hud.TapTrack();
    }
    ASSERT_NE(hud.engine.FindObjectOfType<game::GamePlayControler>(), nullptr);
    hud.TapTrack();
    hud.Frames(5);
    EXPECT_FALSE(hud.State().GameStart());
    EXPECT_TRUE(hud.Find("StartupContainer")->ActiveInHierarchy()) << "Tap to start shows";
    hud.Frames(60);
    hud.TapTrack();
    EXPECT_TRUE(hud.State().GameStart()) << "a tap on the shown level starts it";
}

// A menu opened during the run holds the runner until it is closed, so nothing happens on the
// track behind it; the settings do so by their pause, the shop and the look selection alike.
struct HeldRun {
    const char* button;
    const char* panel;
    // The panel's button that goes back to the track.
    const char* closeButton;
};

void PrintTo(const HeldRun& r, std::ostream* os) {
    *os << r.panel;
}

class MenuDuringTheRun : public ::testing::TestWithParam<HeldRun> {};

TEST_P(MenuDuringTheRun, HoldsTheRunnerUntilItIsClosed) {
    RealScene scene(3, 10);
    scene.hud.TapTrack();
    ASSERT_TRUE(scene.hud.State().GameStart());
    scene.hud.Frames(10);
    const platform::Transform& runner =
        scene.hud.engine.FindObjectOfType<game::PlayerControler>()->GetTransform();

    scene.Tap(GetParam().button);
    ASSERT_TRUE(scene.Shown(GetParam().panel));
    const float z = runner.Position().z;
    scene.hud.Frames(180);
    EXPECT_FLOAT_EQ(runner.Position().z, z) << "the runner ran on behind the panel";
    EXPECT_FALSE(scene.hud.State().GameOver());

    if (GetParam().closeButton) {
        scene.hud.TapOn(scene.hud.Find(GetParam().panel)
                            ->GetTransform()
                            .Find(GetParam().closeButton)
                            ->Object());
        ASSERT_FALSE(scene.Shown(GetParam().panel));
        scene.hud.Frames(150);  // through the countdown
        EXPECT_GT(runner.Position().z, z) << "the run goes on once the panel is closed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    MenuButtons, MenuDuringTheRun,
    ::testing::Values(HeldRun{"SettingsButton", "SettingsPannel", "Panel/CloseButton"},
                      HeldRun{"CartButton", "CartObjectPannel", "Panel/CloseButton"},
                      HeldRun{"PlayerSelectionButton", "PlayerSelectionPannel",
                              "Panel/CloseButton"}),
    [](const auto& info) { return std::string(info.param.panel); });

// The steering pad under a panel that owns the screen: the finger that was steering when the
// panel came up keeps it no longer, a press on the panel's dimmed surroundings brings none, and
// once play resumes a press on the track shows it again.
struct PadCover {
    const char* panel;
    // Brings the panel up while the finger is held on the track.
    void (*openWhileHeld)(RealScene&);
    // Closes it again; null where the panel's button goes on to the next level.
    void (*close)(RealScene&);
};

void PrintTo(const PadCover& c, std::ostream* os) {
    *os << c.panel;
}

class SteeringPadUnder : public ::testing::TestWithParam<PadCover> {
  protected:
    bool PadShown() {
        platform::SceneObject* area =
            scene.hud.engine.Scenes().ActiveScene().FindByName("StickArea");
        return area && area->GetTransform().Find("Background")->Object().ActiveInHierarchy();
    }
    void Press(platform::Vector2 at) {
        scene.hud.pointer->Next(true, false, at);
        scene.hud.Frames(2);
    }
    void Release(platform::Vector2 at) {
        scene.hud.pointer->Next(false, true, at);
        scene.hud.Frames(2);
    }

    RealScene scene{3, 10};
    const platform::Vector2 track{540, 700};
    const platform::Vector2 besideThePanel{540, 150};
};

TEST_P(SteeringPadUnder, APanelHidesItUntilPlayResumes) {
    scene.hud.TapTrack();
    ASSERT_TRUE(scene.hud.State().GameStart());
    Press(track);
    ASSERT_TRUE(PadShown()) << "steering";

    GetParam().openWhileHeld(scene);
    ASSERT_TRUE(scene.Shown(GetParam().panel));
    EXPECT_FALSE(PadShown()) << "the finger still held";
    Release(track);
    Press(besideThePanel);
    EXPECT_FALSE(PadShown()) << "a press beside the panel";
    Release(besideThePanel);

    if (GetParam().close) {
        GetParam().close(scene);
        ASSERT_FALSE(scene.Shown(GetParam().panel));
        Press(track);
        EXPECT_TRUE(PadShown()) << "back in play";
        Release(track);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ModalPanels, SteeringPadUnder,
    ::testing::Values(PadCover{"GameOverPannel", [](RealScene& s) { s.EndRun(false, 3); }, nullptr},
                      PadCover{"LevelCompletePannel", [](RealScene& s) { s.EndRun(true, 3); },
                               nullptr},
                      PadCover{"SettingsPannel", [](RealScene& s) { s.Escape(); },
                               [](RealScene& s) { s.Escape(); }},
                      PadCover{"CartObjectPannel",
                               [](RealScene& s) {
                                   s.hud.TapOn(*s.hud.Find("CartButton"));
                                   s.hud.Frames(2);
                               },
                               [](RealScene& s) {
                                   s.hud.TapOn(s.hud.Find("CartObjectPannel")
                                                   ->GetTransform()
                                                   .Find("Panel/CloseButton")
                                                   ->Object());
                                   s.hud.Frames(2);
                               }}),
    [](const auto& info) { return std::string(info.param.panel); });

}  // namespace
