/*
 * Taps through the settings panel in a full menu scene and checks what each tap leaves in the game
 * state, the preference store, the haptics and the sound player. Stored switches are written
 * before Start, since the scene applies them as it comes up. A toggle first changes its setting
 * and then gives its click feedback, so the feedback already obeys the new value. Several tests
 * rest on that order.
 */
#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "ui/SettingsButton.h"
#include "ui/SettingsContainer.h"

namespace menutest {
namespace {

class SettingsPanelTest : public ::testing::Test {
  protected:
    // Opens the panel and discards the sound and haptic of that tap, so later checks see just what
    // follows.
    void Open() {
        world.TapOn(world.Menus().settings.button);
        world.TouchSoundPlayed();
        world.haptics.Clear();
    }
    SceneObject& Panel() const { return world.Menus().settings.panel->Owner(); }
    // Each toggle's second child is the image that is active while the setting is on.
    bool StateImageShown(const platform::Ref<platform::ui::Button>& toggle) const {
        return ChildObject(toggle.Get(), 1).ActiveSelf();
    }
    game::SettingsContainer& Container() const { return *world.Menus().settings.panel; }

    MenuScene world;
};

TEST_F(SettingsPanelTest, GearOpensAndPausesCloseResumesAndPlayCanStart) {
    world.Start();
    EXPECT_FALSE(Panel().ActiveSelf());

    world.TapOn(world.Menus().settings.button);
    EXPECT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_TRUE(world.State().Pause());
    EXPECT_TRUE(world.TouchSoundPlayed());
    EXPECT_EQ(world.Haptics(), std::vector<HapticKind>{HapticKind::Selection});

    // A tap on the panel's background neither closes it nor starts play.
    world.TapAt({540, 1700});
    EXPECT_TRUE(world.State().Pause());
    EXPECT_FALSE(world.State().GameStart());

    world.TapOn(Container().closeButton.Get());
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_FALSE(world.State().Pause());
    EXPECT_TRUE(world.TouchSoundPlayed());

    // With the panel gone the next tap outside the UI starts play.
    world.TapAt({540, 900});
    world.Frame();
    EXPECT_TRUE(world.State().GameStart());
    EXPECT_TRUE(world.State().GameStarted());
}

// A missing key reads as on, and opening the panel writes nothing. The first click therefore turns
// the sound off and creates the key, and the second stores 1 and is heard again.
TEST_F(SettingsPanelTest, EmptyStoreShowsBothOnAndFirstSoundClickStoresZero) {
    world.Start();
    Open();
    EXPECT_TRUE(StateImageShown(Container().soundButton));
    EXPECT_TRUE(StateImageShown(Container().hapticButton));
    EXPECT_FALSE(world.store.HasKey("SoundStatus"));
    EXPECT_FALSE(world.store.HasKey("HapticStatus"));

    world.TapOn(Container().soundButton.Get());
    EXPECT_TRUE(world.store.HasKey("SoundStatus"));
    EXPECT_EQ(world.store.GetInt("SoundStatus"), 0);
    EXPECT_FALSE(StateImageShown(Container().soundButton));
    // Sound is already off when the click's own feedback plays: no click, but the haptic.
    EXPECT_FALSE(world.TouchSoundPlayed());
    EXPECT_EQ(world.Haptics(), std::vector<HapticKind>{HapticKind::Selection});

    world.TapOn(Container().soundButton.Get());
    EXPECT_EQ(world.store.GetInt("SoundStatus"), 1);
    EXPECT_TRUE(StateImageShown(Container().soundButton));
    EXPECT_TRUE(world.TouchSoundPlayed());
}

TEST_F(SettingsPanelTest, StoredHapticOffIsAppliedAtStartAndOneClickSwitchesThePackageOn) {
    world.store.SetInt("HapticStatus", 0);
    world.Start();
    // What the panel shows is what the package does from the start.
    EXPECT_FALSE(world.haptics.HapticsActive());
    Open();
    EXPECT_FALSE(StateImageShown(Container().hapticButton));
    EXPECT_TRUE(StateImageShown(Container().soundButton));

    world.TapOn(Container().hapticButton.Get());
    EXPECT_EQ(world.store.GetInt("HapticStatus"), 1);
    EXPECT_TRUE(world.haptics.HapticsActive());
    EXPECT_TRUE(StateImageShown(Container().hapticButton));
    // Success comes from switching haptics on, Selection from the click's feedback. The second
    // arrives because haptics are already active when the feedback runs.
    EXPECT_EQ(world.Haptics(),
              (std::vector<HapticKind>{HapticKind::Success, HapticKind::Selection}));
}

// The reverse order of events: haptics are off before the feedback runs, so nothing is delivered,
// while the sound has its own switch and still plays.
TEST_F(SettingsPanelTest, SwitchingVibrationOffDropsTheClicksOwnHaptic) {
    world.Start();
    Open();
    world.TapOn(Container().hapticButton.Get());
    EXPECT_EQ(world.store.GetInt("HapticStatus"), 0);
    EXPECT_FALSE(world.haptics.HapticsActive());
    EXPECT_FALSE(StateImageShown(Container().hapticButton));
    EXPECT_TRUE(world.Haptics().empty());
    EXPECT_TRUE(world.TouchSoundPlayed());
}

TEST_F(SettingsPanelTest, PanelShowsTheSwitchesAsStoredWhenFirstOpened) {
    // Any stored value but 0 reads as on.
    world.store.SetInt("SoundStatus", 0);
    world.store.SetInt("HapticStatus", 2);
    world.Start();
    Open();
    EXPECT_FALSE(StateImageShown(Container().soundButton));
    EXPECT_TRUE(StateImageShown(Container().hapticButton));
    // Reopening does not re-read: the images follow the toggles only.
    world.TapOn(Container().closeButton.Get());
    // Written straight to the store, past the toggle, so the image has no click to follow and
    // stays off.
    world.store.SetInt("SoundStatus", 1);
    Open();
    EXPECT_FALSE(StateImageShown(Container().soundButton));
}

}  // namespace
}  // namespace menutest

namespace menutest {
namespace {

TEST(SettingsPlayground, TheSettingsPanelOpensThePaintPlayground) {
    MenuScene world;
    // An empty scene under the target name is enough, as the test asks which scene becomes active
    // and not what it holds. It must be registered before the button asks for it.
    world.engine.Scenes().Register("Splatter2D", [](platform::SceneBuild&) {});
    world.Start();
    world.TapOn(world.Menus().settings.button);
    SceneObject* button = world.engine.Scenes().ActiveScene().FindByName("PlaygroundButton");
    ASSERT_NE(button, nullptr);
    world.TapOn(*button);
    world.Frame();
    EXPECT_EQ(world.engine.Scenes().ActiveSceneName(), "Splatter2D");
}

TEST(SettingsShortcut, EscapeOpensAndClosesThePanel) {
    MenuScene world;
    world.Start();
    SceneObject& panel = world.Menus().settings.panel->Owner();
    world.pointer->PressKey(platform::Key::Escape);
    world.Frame();
    EXPECT_TRUE(panel.ActiveInHierarchy());
    EXPECT_TRUE(world.State().Pause());
    // A frame with no new key press separates the two presses, so the second Escape counts as a
    // press of its own.
    world.Frame();
    world.pointer->PressKey(platform::Key::Escape);
    world.Frame();
    EXPECT_FALSE(panel.ActiveInHierarchy());
    EXPECT_FALSE(world.State().Pause());
}

}  // namespace
}  // namespace menutest
