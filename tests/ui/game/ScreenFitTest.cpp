// How the HUD and the menus meet a phone's screen, in the real gameplay scene with both: every
// panel fits the screen upright and on its side, its buttons in reach and its close button
// closing it; the controls keep out of a notch and a home bar; and on a phone 390 CSS pixels
// wide every touch target is at least 44 CSS pixels and every text at least 14.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RealScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneRegistry.h"

namespace {

using hudtest::RealScene;
using hudtest::RectOf;
using platform::SafeInsets;
using platform::SceneObject;
using platform::ui::UiRect;

struct Screen {
    const char* name;
    int width;
    int height;
    SafeInsets insets;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

// Phones in CSS pixels (a ratio of 1) and in device pixels with a notch and a home bar, upright
// and on their side, and the desktop's default window both ways.
const Screen kScreens[] = {
    {"Phone", 390, 844, {}},
    {"PhoneOnItsSide", 844, 390, {}},
    {"NotchedPhone", 1170, 2532, {.left = 0, .top = 141, .right = 0, .bottom = 102}},
    {"NotchedPhoneOnItsSide", 2532, 1170, {.left = 141, .top = 0, .right = 141, .bottom = 63}},
    {"Window", 540, 960, {}},
    {"WideWindow", 960, 540, {}},
};

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// Every object at and below `object`, shown or not.
void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    platform::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        Walk(t.GetChild(i).Object(), visit);
    }
}

std::vector<SceneObject*> ShownButtons(SceneObject& root) {
    std::vector<SceneObject*> found;
    Walk(root, [&found](SceneObject& object) {
        if (object.ActiveInHierarchy() && object.GetComponent<platform::ui::Button>()) {
            found.push_back(&object);
        }
    });
    return found;
}

void ExpectButtonsOnSafeArea(const RealScene& scene, SceneObject& panel) {
    const std::vector<SceneObject*> buttons = ShownButtons(panel);
    EXPECT_FALSE(buttons.empty()) << panel.Name();
    for (SceneObject* button : buttons) {
        if (button == &panel) {
            continue;  // the backdrop that catches presses spans the screen
        }
        EXPECT_TRUE(Inside(RectOf(*button), scene.safe)) << panel.Name() << " " << button->Name();
    }
}

class OnEveryScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(OnEveryScreen, EveryMenuPanelFitsItsButtonsAreInReachAndItsCloseLetsTheRunGoOn) {
    struct Door {
        const char* button;
        const char* panel;
    };
    const Door doors[] = {{"SettingsButton", "SettingsPannel"},
                          {"CartButton", "CartObjectPannel"},
                          {"PlayerSelectionButton", "PlayerSelectionPannel"}};
    for (const Door& door : doors) {
        SCOPED_TRACE(door.panel);
        RealScene scene(3, 10, GetParam().width, GetParam().height, GetParam().insets);
        EXPECT_TRUE(Inside(RectOf(*scene.hud.Find(door.button)), scene.safe));
        scene.Tap(*scene.hud.Find(door.button));
        ASSERT_TRUE(scene.Shown(door.panel));
        EXPECT_TRUE(scene.hud.State().Pause());
        ExpectButtonsOnSafeArea(scene, *scene.hud.Find(door.panel));
        if (std::string(door.panel) == "CartObjectPannel") {
            scene.Tap(scene.Part(door.panel, "Panel/BallTab"));
            ExpectButtonsOnSafeArea(scene, *scene.hud.Find(door.panel));
        }
        scene.Tap(scene.Part(door.panel, "Panel/CloseButton"));
        EXPECT_FALSE(scene.Shown(door.panel));
        EXPECT_FALSE(scene.hud.State().Pause());
        EXPECT_EQ(scene.hud.engine.Scenes().ActiveScene().Name(), "Brimvale");
    }
}

TEST_P(OnEveryScreen, ResultAndFireModePanelsFitWithTheirButtonsInReach) {
    for (bool completed : {true, false}) {
        RealScene scene(3, 10, GetParam().width, GetParam().height, GetParam().insets);
        scene.hud.Menu().coinCount = 4;
        if (completed) {
            scene.hud.State().SetLevelComplete(true);
        } else {
            scene.hud.State().SetGameOver(true);
        }
        scene.hud.Frames(62);
        const char* name = completed ? "LevelCompletePannel" : "GameOverPannel";
        ASSERT_TRUE(scene.Shown(name));
        EXPECT_TRUE(Inside(RectOf(scene.Part(name, "Box")), scene.safe)) << name;
        ExpectButtonsOnSafeArea(scene, *scene.hud.Find(name));
    }
    RealScene scene(3, 10, GetParam().width, GetParam().height, GetParam().insets);
    SceneObject& fireModes = *scene.hud.Find("FireOptionPannel");
    fireModes.SetActive(true);
    ExpectButtonsOnSafeArea(scene, fireModes);
}

TEST_P(OnEveryScreen, TheHudsControlsKeepOutOfTheNotchAndTheHomeBar) {
    RealScene scene(3, 10, GetParam().width, GetParam().height, GetParam().insets);
    for (const char* name :
         {"LevelText", "LevelProgress", "CoinBalance", "Score", "SkipButton", "SettingsButton",
          "CartButton", "PlayerSelectionButton", "RingChip", "TapToStart", "InstructionsText"}) {
        EXPECT_TRUE(Inside(RectOf(*scene.hud.Find(name)), scene.safe)) << name;
    }
    // The backdrops still cover the whole screen.
    const Screen& screen = GetParam();
    const UiRect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    EXPECT_TRUE(Inside(whole, RectOf(*scene.hud.Find("CartObjectPannel"))));
    EXPECT_TRUE(Inside(whole, RectOf(*scene.hud.Find("GameOverPannel"))));
}

INSTANTIATE_TEST_SUITE_P(Screens, OnEveryScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// On a phone 390 CSS pixels wide (one pixel each here), every button of every screen a player
// meets, shown or not yet, and every text on them.
TEST(OnAPhone390Wide, EveryTouchTargetIs44PixelsAndEveryText14) {
    constexpr float kMinTarget = 44.0f;
    constexpr float kMinText = 14.0f;
    RealScene scene(3, 10, 390, 844);
    platform::Engine& engine = scene.hud.engine;
    const auto check = [&](const std::string& where) {
        int buttons = 0;
        int texts = 0;
        for (platform::ui::Canvas* canvas : platform::ui::CanvasesInDrawOrder(engine)) {
            Walk(canvas->Owner(), [&](SceneObject& object) {
                if (object.GetComponent<platform::ui::Button>()) {
                    ++buttons;
                    const UiRect r = RectOf(object);
                    EXPECT_GE(std::min(r.width, r.height), kMinTarget - 0.01f)
                        << where << " button " << object.Name() << " of "
                        << object.GetTransform().Parent()->Object().Name();
                }
                if (auto* text = object.GetComponent<platform::ui::Text>()) {
                    ++texts;
                    const float size =
                        static_cast<float>(text->bestFit ? text->minFontSize : text->fontSize) *
                        text->GetRectTransform()->ScreenScale().y;
                    EXPECT_GE(size, kMinText - 0.01f)
                        << where << " text \"" << text->text << "\" on " << object.Name();
                }
            });
        }
        EXPECT_GT(buttons, 0) << where;
        EXPECT_GT(texts, 0) << where;
    };
    check("level");
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Kestrelmoor"));
    scene.hud.Frames(2);
    check("showroom");
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Splatter2D"));
    scene.hud.Frames(2);
    check("playground");
}

}  // namespace
