#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/UiTestScene.h"
#include "ui/FireOptionButton.h"
#include "ui/HealthControler.h"
#include "ui/PlayerIncreamentButtons.h"
#include "ui/PlayerSelectionButton.h"
#include "ui/PlayerSelectionControler.h"

namespace menutest {
namespace {

namespace layout = platform::ui::UiLayout;

// A bare canvas with one option button of `markers` marker children.
struct FireOptionScene {
    explicit FireOptionScene(int optionIndex, int markers = 4) {
        game::StaticMethods::SetStore(&store);
        panel = &layout::CreateStretched(*ui.canvas, "FireOptionPannel");
        layout::AddImage(*panel, {0, 0, 0, 0.5f});
        SceneObject& object = layout::CreateAt(*panel, "Option", {0.5f, 0.5f}, {200, 200});
        layout::AddButton(object);
        for (int i = 0; i < markers; ++i) {
            layout::AddImage(
                layout::CreateAt(object, "Marker" + std::to_string(i), {0.5f, 0.5f}, {50, 50}))
                .raycastTarget = false;
        }
        button = object.AddComponent<game::FireOptionButton>();
        button->optionIndex = optionIndex;
        button->fireOptionPannel = panel;
        ui.Frame();
    }
    ~FireOptionScene() {
        game::StaticVariables::playerData.reset();
        game::StaticMethods::SetStore(nullptr);
    }
    std::vector<bool> Markers() const {
        std::vector<bool> shown;
        for (int i = 0; i < button->GetTransform().ChildCount(); ++i) {
            shown.push_back(button->GetTransform().GetChild(i).Object().ActiveSelf());
        }
        return shown;
    }

    platform::MemoryPreferenceStore store;
    uitest::UiScene ui;
    SceneObject* panel = nullptr;
    game::FireOptionButton* button = nullptr;
};

TEST(FireOptionButtonTest, ShowsOnlyItsOwnMarker) {
    EXPECT_EQ(FireOptionScene(2).Markers(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(FireOptionScene(0, 2).Markers(), (std::vector<bool>{true, false}));
    // An option without a marker of its own shows none.
    EXPECT_EQ(FireOptionScene(5, 3).Markers(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(FireOptionScene(1).button->totalOptions, 8);
}

TEST(FireOptionButtonTest, ClickStoresTheOptionAndClosesThePanel) {
    FireOptionScene scene(3);
    scene.ui.Tap(
        scene.button->Owner().GetComponent<platform::ui::RectTransform>()->WorldRect().Center());
    EXPECT_EQ(scene.store.GetInt("FireIndex"), 3);
    EXPECT_FALSE(scene.panel->ActiveSelf());
    ASSERT_TRUE(game::StaticVariables::playerData);
    EXPECT_EQ(game::StaticVariables::playerData->FireIndex(), 3);
}

TEST(FireOptionButtonTest, BuiltPanelGivesNoTouchFeedback) {
    MenuScene world;
    world.Start();
    SceneObject& panel = *world.Menus().fireOptions.panel;
    panel.SetActive(true);
    world.Frame();
    game::FireOptionButton* option = world.Menus().fireOptions.options.at(1);
    EXPECT_EQ(world.Menus().fireOptions.options.size(), 4u);
    world.TapOn(option);
    EXPECT_EQ(world.store.GetInt("FireIndex"), 1);
    EXPECT_EQ(game::StaticVariables::playerData->FireIndex(), 1);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_FALSE(world.TouchSoundPlayed());
    EXPECT_TRUE(world.Haptics().empty());
}

class SelectionPanelTest : public ::testing::Test {
  protected:
    game::PlayerSelectionControler& Panel() const { return *world.Menus().selection.panel; }
    std::vector<bool> Pair(const std::array<platform::Ref<SceneObject>, 2>& pair) const {
        return {pair[0]->ActiveSelf(), pair[1]->ActiveSelf()};
    }
    void Open() { world.TapOn(world.Menus().selection.button); }

    MenuScene world;
};

TEST_F(SelectionPanelTest, HiddenUntilItsButtonShowsIt) {
    world.Start();
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
    Open();
    EXPECT_TRUE(Panel().Owner().ActiveInHierarchy());
    EXPECT_TRUE(Panel().gpc);
}

TEST_F(SelectionPanelTest, EmptyStoreShowsTheSecondOfBothPairs) {
    world.Start();
    Open();
    EXPECT_EQ(Pair(Panel().playerImages), (std::vector<bool>{false, true}));
    EXPECT_EQ(Pair(Panel().enimyImages), (std::vector<bool>{false, true}));
    EXPECT_FALSE(world.store.HasKey("PlayerGender"));
    EXPECT_FALSE(world.store.HasKey("EnimyGender"));
}

TEST_F(SelectionPanelTest, ChoicesStoreAndShowTheirPairOnly) {
    world.store.SetInt("EnimyGender", 7);  // anything but 1 shows the second image
    world.Start();
    Open();
    struct Step {
        void (game::PlayerSelectionControler::*choose)();
        int player;
        int enemy;
        std::vector<bool> playerPair;
        std::vector<bool> enemyPair;
    };
    const Step steps[] = {
        {&game::PlayerSelectionControler::SelectionButton01, 1, 7, {true, false}, {false, true}},
        {&game::PlayerSelectionControler::SelectionButton03, 1, 1, {true, false}, {true, false}},
        {&game::PlayerSelectionControler::SelectionButton02, 2, 1, {false, true}, {true, false}},
        {&game::PlayerSelectionControler::SelectionButton04, 2, 2, {false, true}, {false, true}},
    };
    for (const Step& step : steps) {
        (Panel().*step.choose)();
        EXPECT_EQ(world.store.GetInt("PlayerGender"), step.player);
        EXPECT_EQ(world.store.GetInt("EnimyGender"), step.enemy);
        EXPECT_EQ(Pair(Panel().playerImages), step.playerPair);
        EXPECT_EQ(Pair(Panel().enimyImages), step.enemyPair);
    }
}

TEST_F(SelectionPanelTest, BuiltButtonsAreBoundToTheChoices) {
    world.Start();
    Open();
    // The first look of the runner, then of the enemies: the buttons under the tick marks.
    world.TapOn(Panel().playerImages[0]->GetTransform().Parent()->Object());
    EXPECT_EQ(world.store.GetInt("PlayerGender"), 1);
    world.TapOn(Panel().enimyImages[1]->GetTransform().Parent()->Object());
    EXPECT_EQ(world.store.GetInt("EnimyGender"), 2);
    EXPECT_EQ(Pair(Panel().playerImages), (std::vector<bool>{true, false}));
}

TEST_F(SelectionPanelTest, ClosingHidesThePanelAndLoadsTheShowroom) {
    world.Start();
    Open();
    Panel().ShowSelectionContainer();
    Panel().CloseSelectionContainer();
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
    world.Frame();
    EXPECT_EQ(world.engine.Scenes().ActiveSceneName(), "Kestrelmoor");
}

// The showroom is one of the game's own scenes: closing the panel in a process that did not
// register it is a bug, and it stops the game instead of leaving the player on a closed panel.
TEST(SelectionPanelDeathTest, ClosingWithoutTheShowroomRegisteredStopsTheGame) {
    platform::Engine engine;
    auto& panel = *engine.CreateObject("Panel").AddComponent<game::PlayerSelectionControler>();
    EXPECT_DEATH(panel.CloseSelectionContainer(),
                 "PlayerSelectionControler.cpp:[0-9]+: .*scene Kestrelmoor");
}

TEST(EmptyMenuComponents, CarryNothing) {
    platform::Engine engine;
    SceneObject& object = engine.CreateObject("Empty");
    EXPECT_NE(object.AddComponent<game::PlayerIncreamentButtons>(), nullptr);
    EXPECT_NE(object.AddComponent<game::HealthControler>(), nullptr);
    engine.Step(1.0 / 60.0);
}

}  // namespace
}  // namespace menutest
