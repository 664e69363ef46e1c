#include <gtest/gtest.h>

#include <string>

#include "MenuTestScene.h"
#include "scenes/ShopItems.h"
#include "state/Objects.h"
#include "support/ShippedCatalogue.h"
#include "ui/CartButton.h"
#include "ui/CartContainer.h"
#include "ui/ObjectButtons.h"
#include "ui/ObjectUpdate.h"
#include "ui/ScrollSnapRect.h"

namespace menutest {
namespace {

class ShopPanelTest : public ::testing::Test {
  protected:
    void StartWithCoins(int coins) {
        world.store.SetInt("CoinCount", coins);
        world.Start();
    }
    // Opens the shop by its button and drops that tap's sound and haptic, leaving later feedback
    // checks with the shop's own clicks.
    void OpenShop() {
        world.TapOn(world.Menus().shop.button);
        world.TouchSoundPlayed();
        world.haptics.Clear();
    }
    const scenes::ShopTabParts& Skins() const { return world.Menus().shop.skins; }
    const scenes::ShopTabParts& Balls() const { return world.Menus().shop.balls; }
    // Changes the page by call and runs one frame so that the buy group can notice it. The view
    // may still be gliding afterwards; the index alone matters to the tests.
    void GoToPage(const scenes::ShopTabParts& tab, int page) {
        tab.pages->GotoPage(page);
        world.Frame();
    }
    static SceneObject& BuyButton(const scenes::ShopTabParts& tab) {
        return tab.buyGroup->spendCoinsButtons->Owner();
    }
    static SceneObject& SelectButton(const scenes::ShopTabParts& tab) {
        return tab.buyGroup->checkButton->Owner();
    }
    // Returns the text of the first child that has one. The placeholder at the end matches no
    // expected label, so a button without text fails with a readable message.
    static std::string LabelOf(SceneObject& button) {
        for (int i = 0; i < button.GetTransform().ChildCount(); ++i) {
            if (auto* text =
                    button.GetTransform().GetChild(i).Object().GetComponent<platform::ui::Text>()) {
                return text->text;
            }
        }
        return "<no label>";
    }
    std::string BalanceText() const { return world.Hud().coinCountMainText->text; }
    // Joins the names of all objects in the display slot. An old object left behind would appear
    // as a second name after a comma and fail the comparison.
    static std::string EquippedName(const scenes::ShopTabParts& tab) {
        platform::Transform& slot = tab.equipped->Owner().GetTransform();
        std::string names;
        for (int i = 0; i < slot.ChildCount(); ++i) {
            names += (names.empty() ? "" : ",") + slot.GetChild(i).Object().Name();
        }
        return names;
    }

    MenuScene world;
};

// The startup group and the shop exclude each other, and so do the two tabs, with skins shown
// first. The sound is read after several of the clicks, while the haptics are left to add up to
// one per click.
TEST_F(ShopPanelTest, CartOpensTheShopAndCloseBringsTheStartupGroupBack) {
    world.Start();
    SceneObject& shop = world.Menus().shop.panel->Owner();
    SceneObject& startup = *world.Hud().startupContainer;
    EXPECT_FALSE(shop.ActiveSelf());
    EXPECT_TRUE(startup.ActiveSelf());

    world.TapOn(world.Menus().shop.button);
    EXPECT_TRUE(shop.ActiveInHierarchy());
    EXPECT_FALSE(startup.ActiveSelf());
    EXPECT_TRUE(world.TouchSoundPlayed());
    EXPECT_TRUE(Skins().content->ActiveSelf());
    EXPECT_FALSE(Balls().content->ActiveSelf());

    world.TapOn(world.Menus().shop.panel->ballTabButton.Get());
    EXPECT_FALSE(Skins().content->ActiveSelf());
    EXPECT_TRUE(Balls().content->ActiveInHierarchy());
    EXPECT_TRUE(world.TouchSoundPlayed());
    world.TapOn(world.Menus().shop.panel->objectTabButton.Get());
    EXPECT_TRUE(Skins().content->ActiveInHierarchy());
    EXPECT_FALSE(Balls().content->ActiveSelf());

    world.TapOn(world.Menus().shop.panel->closeButton.Get());
    EXPECT_FALSE(shop.ActiveSelf());
    EXPECT_TRUE(startup.ActiveSelf());
    EXPECT_TRUE(world.TouchSoundPlayed());
    EXPECT_EQ(world.Haptics().size(), 4u);  // cart, two tabs, close
    // Shopping did not start the run.
    EXPECT_FALSE(world.State().GameStart());
}

TEST_F(ShopPanelTest, TapsAndSwipesInTheOpenShopDoNotStartTheRun) {
    world.Start();
    OpenShop();
    world.TapAt({540, 60});  // the dimmed edge around the panel
    auto* view = Skins().pages->Owner().GetComponent<platform::ui::RectTransform>();
    platform::Vector2 centre = view->WorldRect().Center();
    // Next takes press, release and position. The finger goes down at the centre, moves 50 units
    // left in each of six frames and lifts at 300, which turns to page 1.
    world.pointer->Next(true, false, centre);
    world.Frame();
    for (int i = 1; i <= 6; ++i) {
        world.pointer->Next(false, false, centre - platform::Vector2(50.0f * i, 0));
        world.Frame();
    }
    world.pointer->Next(false, true, centre - platform::Vector2(300, 0));
    world.Frame();
    EXPECT_EQ(Skins().pages->PageIndex(), 1);
    // Extra frames give a run wrongly started by the release time to show up.
    world.Frames(3);
    EXPECT_FALSE(world.State().GameStart());
}

// Nothing is bought or stored by the test, so the unlock and the selection of item 0 come from
// starting the scene. Page 1 then shows the opposite pair of buttons.
TEST_F(ShopPanelTest, ItemZeroIsOwnedAndSelectedFromTheStart) {
    world.Start();
    OpenShop();
    EXPECT_TRUE(game::Objects("PlayerObject").ObjectUnlocked(0));
    EXPECT_TRUE(SelectButton(Skins()).ActiveSelf());
    EXPECT_FALSE(BuyButton(Skins()).ActiveSelf());
    EXPECT_EQ(LabelOf(SelectButton(Skins())), "SELECTED");
    GoToPage(Skins(), 1);
    EXPECT_FALSE(SelectButton(Skins()).ActiveSelf());
    EXPECT_TRUE(BuyButton(Skins()).ActiveSelf());
}

struct PurchaseCase {
    const char* name;
    int balance;
    int balanceAfter;
    bool bought;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from Test, so just the parameter interface is added; TestWithParam
// would bring in Test a second time and make the base ambiguous.
class ShopPurchase : public ShopPanelTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Page 1 of the runner skins costs 1200.
TEST_P(ShopPurchase, BuysWhenTheBalanceCoversThePrice) {
    const PurchaseCase& c = GetParam();
    ASSERT_EQ(testsupport::ShippedCatalogue().runners[1].price, 1200);
    StartWithCoins(c.balance);
    OpenShop();
    GoToPage(Skins(), 1);
    world.TapOn(BuyButton(Skins()));
    EXPECT_EQ(world.store.GetInt("CoinCount"), c.balanceAfter);
    EXPECT_EQ(world.State().CoinCount(), c.balanceAfter);
    EXPECT_TRUE(world.TouchSoundPlayed());
    EXPECT_EQ(world.Haptics(), std::vector<HapticKind>{HapticKind::Selection});
    game::Objects skins("PlayerObject");
    EXPECT_EQ(skins.ObjectUnlocked(1), c.bought);
    EXPECT_EQ(skins.ObjectIndex(), c.bought ? 1 : 0);
    EXPECT_EQ(scenes::SelectedRunnerSkinIndex(testsupport::ShippedCatalogue()), c.bought ? 1 : 0);
    EXPECT_EQ(SelectButton(Skins()).ActiveSelf(), c.bought);
    EXPECT_EQ(BuyButton(Skins()).ActiveSelf(), !c.bought);
    world.Frame();
    if (c.bought) {
        EXPECT_EQ(BalanceText(), std::to_string(c.balanceAfter));
        EXPECT_EQ(LabelOf(SelectButton(Skins())), "SELECTED");
        EXPECT_EQ(EquippedName(Skins()), "EquippedRED CAP");
    } else {
        EXPECT_EQ(EquippedName(Skins()), "EquippedCLASSIC");
        EXPECT_FALSE(world.store.HasKey("PlayerObject"));
    }
}

INSTANTIATE_TEST_SUITE_P(Balances, ShopPurchase,
                         ::testing::Values(PurchaseCase{"ExactBalance", 1200, 0, true},
                                           PurchaseCase{"OneShort", 1199, 1199, false},
                                           PurchaseCase{"WithChange", 1500, 300, true},
                                           PurchaseCase{"Empty", 0, 0, false}),
                         [](const ::testing::TestParamInfo<PurchaseCase>& info) {
                             return std::string(info.param.name);
                         });

// Each purchase must see the balance left by the one before, even within a frame: 70 - 30 = 40,
// then 40 - 30 = 10, and the third is refused because 10 does not cover 30. The item sold is the
// one the page index names, wherever the content is.
TEST_F(ShopPanelTest, TwoQuickPurchasesOfThirtyFromSeventyLeaveTen) {
    StartWithCoins(70);
    OpenShop();
    game::ObjectButtons& group = *Skins().buyGroup;
    group.coinValues = {0, 30, 30, 30};
    GoToPage(Skins(), 1);
    group.SpendCoins();
    Skins().pages->GotoPage(2);
    group.SpendCoins();  // in the same frame, before the view has glided anywhere
    EXPECT_EQ(world.store.GetInt("CoinCount"), 10);
    Skins().pages->GotoPage(3);
    group.SpendCoins();
    EXPECT_EQ(world.store.GetInt("CoinCount"), 10);
    world.Frames(2);
    EXPECT_EQ(BalanceText(), "10");
    game::Objects skins("PlayerObject");
    EXPECT_TRUE(skins.ObjectUnlocked(1));
    EXPECT_TRUE(skins.ObjectUnlocked(2));
    EXPECT_FALSE(skins.ObjectUnlocked(3));
    EXPECT_EQ(skins.ObjectIndex(), 2);
    // One object on display: the swaps within one frame did not leave the first one behind.
    EXPECT_EQ(EquippedName(Skins()), "EquippedGENTLE");
}

// With an empty category there is no ownership to look up, so the same page can be charged
// repeatedly: 70, 40, 10. The third click is refused for lack of coins but still gives its haptic.
TEST_F(ShopPanelTest, GroupWithoutCategoryOnlyDeducts) {
    StartWithCoins(70);
    OpenShop();
    game::ObjectButtons& group = *Skins().buyGroup;
    group.objectCategory.clear();
    group.coinValues = {30, 30, 30, 30};
    group.SpendCoins();
    group.SpendCoins();
    group.SpendCoins();
    EXPECT_EQ(world.store.GetInt("CoinCount"), 10);
    EXPECT_FALSE(world.store.HasKey("PlayerObject"));
    EXPECT_EQ(world.Haptics().size(), 3u);
}

TEST_F(ShopPanelTest, OwnedItemIsNeverChargedAgain) {
    StartWithCoins(8500);
    OpenShop();
    GoToPage(Skins(), 3);
    world.TapOn(BuyButton(Skins()));
    EXPECT_EQ(world.store.GetInt("CoinCount"), 500);
    GoToPage(Skins(), 0);
    EXPECT_EQ(LabelOf(SelectButton(Skins())), "SELECT");
    Skins().buyGroup->SpendCoins();  // a buy click on an owned item selects it
    EXPECT_EQ(world.store.GetInt("CoinCount"), 500);
    EXPECT_EQ(game::Objects("PlayerObject").ObjectIndex(), 0);
    GoToPage(Skins(), 3);
    // Not the second tap of a double tap on the buy button the purchase hid: a tap of its own.
    for (int i = 0; i < 20; ++i) {
        world.Frame();
    }
    world.TapOn(SelectButton(Skins()));
    EXPECT_EQ(world.store.GetInt("CoinCount"), 500);
    EXPECT_EQ(game::Objects("PlayerObject").ObjectIndex(), 3);
    EXPECT_EQ(LabelOf(SelectButton(Skins())), "SELECTED");
    EXPECT_EQ(scenes::SelectedRunnerSkin(testsupport::ShippedCatalogue()).name,
              std::string("ROYAL"));
}

TEST_F(ShopPanelTest, BallStylesSellThroughTheirOwnRegistry) {
    StartWithCoins(2500);
    OpenShop();
    world.TapOn(world.Menus().shop.panel->ballTabButton.Get());
    GoToPage(Balls(), 2);
    world.TapOn(BuyButton(Balls()));
    EXPECT_EQ(world.store.GetInt("CoinCount"),
              2500 - testsupport::ShippedCatalogue().balls[2].price);
    EXPECT_EQ(game::Objects("BallObject").ObjectIndex(), 2);
    EXPECT_FALSE(game::Objects("PlayerObject").ObjectUnlocked(2));
    EXPECT_EQ(scenes::SelectedBallStyleIndex(testsupport::ShippedCatalogue()), 2);
    EXPECT_EQ(scenes::SelectedRunnerSkinIndex(testsupport::ShippedCatalogue()), 0);
}

TEST_F(ShopPanelTest, PriceLabelsFollowThePageInView) {
    StartWithCoins(0);
    OpenShop();
    SceneObject& buy = BuyButton(Skins());
    EXPECT_EQ(LabelOf(buy), "0");  // the text it was built with
    // A real swipe on the view to page 1, then an arrow to page 2.
    auto* view = Skins().pages->Owner().GetComponent<platform::ui::RectTransform>();
    platform::Vector2 centre = view->WorldRect().Center();
    world.pointer->Next(true, false, centre);
    world.Frame();
    for (int i = 1; i <= 8; ++i) {
        world.pointer->Next(false, false, centre - platform::Vector2(40.0f * i, 0));
        world.Frame();
    }
    world.pointer->Next(false, true, centre - platform::Vector2(320, 0));
    world.Frame();
    EXPECT_EQ(Skins().pages->PageIndex(), 1);
    world.Frame();
    EXPECT_EQ(LabelOf(buy), "1200");
    Skins().buyGroup->coinValues[1] = 999;  // labels change only when the page changes
    world.Frames(30);
    EXPECT_EQ(LabelOf(buy), "1200");
    world.TapOn(
        Skins().pages->nextButton.Get()->GetComponent<platform::ui::RectTransform>()->Owner());
    world.Frame();
    EXPECT_EQ(Skins().pages->PageIndex(), 2);
    EXPECT_EQ(LabelOf(buy), std::to_string(testsupport::ShippedCatalogue().runners[2].price));
}

// A request for the object already on display is ignored, which keeps the second call with 3 from
// adding another copy. A real change adds the new object at once and removes the old one later.
TEST(ObjectUpdateTest, SwapsTheDisplayedObjectOnce) {
    MenuScene world;
    world.Start();
    game::ObjectUpdate& display = *world.Menus().shop.skins.equipped;
    platform::Transform& slot = display.Owner().GetTransform();
    ASSERT_EQ(slot.ChildCount(), 1);
    display.UpdateObject(0);  // object 0 is displayed already
    EXPECT_EQ(slot.ChildCount(), 1);
    display.UpdateObject(3);
    display.UpdateObject(3);
    EXPECT_EQ(slot.ChildCount(), 2);  // the old one goes at the end of the frame
    EXPECT_EQ(slot.GetChild(1).Object().Name(), "EquippedROYAL");
    world.Frame();
    ASSERT_EQ(slot.ChildCount(), 1);
    EXPECT_EQ(slot.GetChild(0).Object().Name(), "EquippedROYAL");
    display.UpdateObject(42);  // no such object: nothing changes
    display.UpdateObject(-1);
    world.Frame();
    EXPECT_EQ(display.DisplayedIndex(), 3);
    EXPECT_EQ(slot.ChildCount(), 1);
}

// The slot is emptied immediately, so there is no old object to replace. The new one becomes the
// first child, and the clean-up at the end of the frame must not take it for the old one.
TEST(ObjectUpdateTest, FirstObjectIntoAnEmptySlotStays) {
    MenuScene world;
    world.Start();
    game::ObjectUpdate& display = *world.Menus().shop.balls.equipped;
    platform::Transform& slot = display.Owner().GetTransform();
    world.engine.DestroyImmediate(&slot.GetChild(0).Object());
    display.UpdateObject(1);
    world.Frame();
    ASSERT_EQ(slot.ChildCount(), 1);
    EXPECT_EQ(slot.GetChild(0).Object().Name(), "EquippedNEON");
}

// An index beyond the price list means not for sale, not free: page 3 with two prices charges
// nothing and unlocks nothing, although 1000 coins are at hand.
TEST_F(ShopPanelTest, PageWithoutAPriceIsNotSold) {
    StartWithCoins(1000);
    OpenShop();
    Skins().buyGroup->coinValues = {0, 150};  // pages 2 and 3 have no price
    GoToPage(Skins(), 3);
    // The page went from 0 to 3 directly, so the price of page 1 was not shown in between.
    EXPECT_EQ(LabelOf(BuyButton(Skins())), "0");  // the last price shown stays
    world.TapOn(BuyButton(Skins()));
    EXPECT_EQ(world.store.GetInt("CoinCount"), 1000);
    EXPECT_FALSE(game::Objects("PlayerObject").ObjectUnlocked(3));
    Skins().buyGroup->SelectObject();  // a locked item cannot be chosen
    EXPECT_EQ(game::Objects("PlayerObject").ObjectIndex(), 0);
    EXPECT_TRUE(world.TouchSoundPlayed());
}

// An unlock is a key made of the category and the index, here ObjectOne_0. The second call finds
// the key and leaves its 0 in place, so repeating the step at each start does not overwrite stored
// data.
TEST(GamePlayControlerShopTest, DisplayObjectAndUnlockInitialObject) {
    MenuScene world;
    world.Start();
    auto* bootstrap = world.engine.FindObjectOfType<game::GamePlayControler>();
    game::Objects objects("ObjectOne");
    EXPECT_FALSE(objects.ObjectUnlocked(0));
    bootstrap->UnlockInitialObject(objects);
    EXPECT_TRUE(world.store.HasKey("ObjectOne_0"));
    world.store.SetInt("ObjectOne_0", 0);  // only the key's presence counts
    bootstrap->UnlockInitialObject(objects);
    EXPECT_EQ(world.store.GetInt("ObjectOne_0"), 0);

    // A missing display is accepted and ignored; the same call with a real one shows object 2.
    bootstrap->DisplayObject(nullptr, 2);
    game::ObjectUpdate& display = *world.Menus().shop.balls.equipped;
    bootstrap->DisplayObject(&display, 2);
    EXPECT_EQ(display.DisplayedIndex(), 2);
}

}  // namespace
}  // namespace menutest
