// Too few coins, in the real gameplay scene with the HUD and the menus: a skip or a shop item the
// balance cannot pay shows its price dimmed, and a press on it buys nothing but says why, with a
// short shake of the button and "Not enough coins" for a moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "RealScene.h"
#include "scenes/MenuPanels.h"
#include "state/Objects.h"
#include "ui/CoinPrice.h"
#include "ui/ObjectButtons.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SkipLevelButton.h"

namespace {

using game::CoinPrice;
using game::Constants;
using hudtest::RealScene;
using platform::SceneObject;

float AlphaOf(const SceneObject& object) {
    return object.GetComponent<platform::ui::Graphic>()->color.a;
}

// Taps `button`, which the balance cannot pay, and follows the refusal to its end: the button
// wobbles and comes to rest where it was, the note shows and goes again.
void ExpectRefusal(RealScene& scene, SceneObject& button) {
    auto* rect = button.GetComponent<platform::ui::RectTransform>();
    const platform::Vector2 rest = rect->anchoredPosition;
    SceneObject& note = button.GetTransform().Find("NotEnoughCoins")->Object();
    ASSERT_FALSE(note.ActiveInHierarchy());
    scene.hud.TapOn(button);
    EXPECT_TRUE(note.ActiveInHierarchy());
    EXPECT_EQ(note.GetTransform().Find("Text")->Object().GetComponent<platform::ui::Text>()->text,
              CoinPrice::kNotEnoughText);
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        scene.hud.Frame();
        widest = std::max(widest, std::abs(rect->anchoredPosition.x - rest.x));
    }
    EXPECT_GT(widest, 5.0f) << "the button shakes";
    EXPECT_EQ(rect->anchoredPosition.x, rest.x) << "and comes to rest where it was";
    EXPECT_TRUE(note.ActiveInHierarchy());
    scene.hud.Frames(70);
    EXPECT_FALSE(note.ActiveInHierarchy()) << "the note goes after a moment";
}

TEST(TooFewCoins, TheSkipShowsItsPriceDimmedAndSaysWhyItBuysNothing) {
    RealScene scene(3, 10);
    SceneObject& skip = *scene.hud.Find("SkipButton");
    const int price = skip.GetComponent<game::SkipLevelButton>()->requiredCoins;
    ASSERT_GT(price, 10);
    SceneObject& label = skip.GetTransform().Find("Price")->Object();
    const float affordableAlpha = 1.0f;
    EXPECT_LT(AlphaOf(label), affordableAlpha) << "a price the balance cannot pay is dimmed";

    ExpectRefusal(scene, skip);
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCurrentLevelDataString), 3);
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCoinCountDataString), 10);
    EXPECT_EQ(scene.hud.engine.Scenes().ActiveScene().Name(), "Brimvale");
    EXPECT_FALSE(scene.hud.State().GameStart()) << "the refused press does not start the run";

    scene.hud.State().SetCoinCount(price);
    scene.hud.Frame();
    EXPECT_EQ(AlphaOf(label), affordableAlpha) << "once the balance can pay, the price is bright";
}

TEST(TooFewCoins, AShopItemShowsItsPriceDimmedAndSaysWhyItBuysNothing) {
    RealScene scene(3, 0);
    scene.Tap("CartButton");
    ASSERT_TRUE(scene.Shown("CartObjectPannel"));
    scene.Tap(scene.Part("CartObjectPannel", "Panel/ObjectContainer/Next"));
    scene.hud.Frames(60);
    auto* group = scene.Part("CartObjectPannel", "Panel/ObjectContainer/BuyGroup")
                      .GetComponent<game::ObjectButtons>();
    ASSERT_EQ(group->snapObject->PageIndex(), 1);
    const int price = group->coinValues.at(1);
    ASSERT_GT(price, 0) << "the second runner is for sale";
    SceneObject& buy = scene.Part("CartObjectPannel", "Panel/ObjectContainer/BuyGroup/BuyButton");
    ASSERT_TRUE(buy.ActiveInHierarchy());
    SceneObject& label = buy.GetTransform().Find("Price")->Object();
    EXPECT_EQ(label.GetComponent<platform::ui::Text>()->text, std::to_string(price));
    EXPECT_LT(AlphaOf(label), 1.0f);

    ExpectRefusal(scene, buy);
    EXPECT_FALSE(game::Objects(Constants::s_strPlayerObjectDataString).ObjectUnlocked(1));
    EXPECT_EQ(scene.hud.StoredInt(Constants::s_strCoinCountDataString), 0);

    scene.hud.State().SetCoinCount(price);
    scene.hud.Frame();
    EXPECT_EQ(AlphaOf(label), 1.0f);
}

}  // namespace
