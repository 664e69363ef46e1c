// Where the HUD puts things, on phone screens of several shapes, in the real gameplay scene with
// its menus: the top bar, the skip button and the menu buttons at the top and clear of each
// other, the ring chip and the hint line under them, the coin balance with its icon, the result
// panels' counters and buttons inside their boxes, and the start-up texts.

#include <gtest/gtest.h>

#include "HudTestScene.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneRegistry.h"

namespace {

using hudtest::HudScene;
using platform::ui::UiRect;

struct Screen {
    int width;
    int height;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class HudLayout : public ::testing::TestWithParam<Screen> {
  protected:
    static UiRect RectOf(platform::SceneObject& object) {
        return object.GetComponent<platform::ui::RectTransform>()->WorldRect();
    }
    static bool Inside(const UiRect& inner, const UiRect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    static bool Overlap(const UiRect& a, const UiRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_P(HudLayout, PlacesEveryPartOnScreenWhereAPlayerLooksForIt) {
    const Screen s = GetParam();
    HudScene hud(hudtest::StoredLevelAndCoins(3, 0));
    scenes::RegisterGameScenes(hud.engine.Scenes());
    hud.engine.SetScreenSize(s.width, s.height);
    hud.Start();
    const UiRect screen{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
    const float topBand = s.height * 0.75f;  // the top quarter

    // Everything at the top, each clear of every other: a tap on one never lands on another.
    const char* const top[] = {"LevelText",      "LevelProgress", "CurLevel",
                               "CoinBalance",    "Score",         "SkipButton",
                               "SettingsButton", "CartButton",    "PlayerSelectionButton"};
    for (const char* name : top) {
        const UiRect r = RectOf(*hud.Find(name));
        EXPECT_TRUE(Inside(r, screen)) << name;
        EXPECT_GT(r.y, s.height * 0.6f) << name << " sits at the top";
    }
    for (size_t i = 0; i < std::size(top); ++i) {
        for (size_t j = i + 1; j < std::size(top); ++j) {
            EXPECT_FALSE(Overlap(RectOf(*hud.Find(top[i])), RectOf(*hud.Find(top[j]))))
                << top[i] << " and " << top[j];
        }
    }
    EXPECT_FALSE(Overlap(RectOf(*hud.Find("CurLevelBadge")), RectOf(*hud.Find("LevelProgress"))));
    // Under them the ring chip and the teaching hint's line, clear of every control above.
    const char* const below[] = {"RingChip", "Hint"};
    for (const char* name : below) {
        ASSERT_NE(hud.Find(name), nullptr) << name;
        EXPECT_TRUE(Inside(RectOf(*hud.Find(name)), screen)) << name;
        for (const char* control : top) {
            EXPECT_FALSE(Overlap(RectOf(*hud.Find(name)), RectOf(*hud.Find(control))))
                << name << " and " << control;
        }
    }
    EXPECT_FALSE(Overlap(RectOf(*hud.Find("RingChip")), RectOf(*hud.Find("Hint"))));
    EXPECT_GT(RectOf(*hud.Find("SkipButton")).Center().y, s.height * 0.667f)
        << "the skip, last in the right column, still in the upper third";
    platform::SceneObject& balance = *hud.Find("CoinBalance");
    EXPECT_EQ(balance.Tag(), "CoinContainer");
    EXPECT_TRUE(Inside(RectOf(balance.GetTransform().Find("CoinIcon")->Object()), RectOf(balance)));
    EXPECT_TRUE(hud.Find("SkipButton")->ActiveSelf()) << "level 3 offers the skip";

    EXPECT_EQ(hud.TextOf("TapToStart"), "Tap to start");
    EXPECT_EQ(hud.TextOf("InstructionsText"), "Drag to steer");
    EXPECT_LT(RectOf(*hud.Find("TapToStart")).y, topBand);

    game::MainMenuControler& menu = hud.Menu();
    for (platform::SceneObject* panel :
         {menu.gameOverPannel.Get(), menu.levelCompletePannel.Get()}) {
        panel->SetActive(true);
        platform::SceneObject& box = panel->GetTransform().Find("Box")->Object();
        const UiRect boxRect = RectOf(box);
        EXPECT_TRUE(Inside(boxRect, screen)) << panel->Name();
        for (const char* part : {"Title", "CoinContainer", "Button"}) {
            EXPECT_TRUE(Inside(RectOf(box.GetTransform().Find(part)->Object()), boxRect))
                << panel->Name() << " " << part;
        }
    }
    platform::Transform& completeBox = menu.levelCompletePannel->GetTransform().GetChild(0);
    EXPECT_TRUE(Inside(RectOf(menu.coinMultiplyerText->Owner()), RectOf(completeBox.Object())));
    EXPECT_FALSE(Overlap(RectOf(menu.coinMultiplyerText->Owner()),
                         RectOf(completeBox.Find("Button")->Object())));
}

INSTANTIATE_TEST_SUITE_P(Phones, HudLayout,
                         ::testing::Values(Screen{1080, 1920}, Screen{540, 960}, Screen{1170, 2532},
                                           Screen{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
