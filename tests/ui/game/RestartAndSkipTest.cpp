// The result panels' buttons and the skip button, pressed through the pointer.

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "HudTestScene.h"
#include "ui/CoinAnimation.h"
#include "ui/RestartGame.h"
#include "ui/SkipLevelButton.h"

namespace {

using game::Constants;
using hudtest::HudScene;
using platform::HapticKind;

constexpr const char* kLevel = Constants::s_strCurrentLevelDataString;
constexpr const char* kCoins = Constants::s_strCoinCountDataString;

// Plays a level to its end with the runner's part done by the test, then waits for the panel.
class ResultButton : public ::testing::Test {
  protected:
    void EndLevel(int level, int balance, bool complete, int coins, int multiplyer = 1) {
        hud.reset();  // its teardown uninstalls the store
        hud = std::make_unique<HudScene>(hudtest::StoredLevelAndCoins(level, balance));
        hud->Start();
        hud->TapTrack();
        hud->Frame();
        if (complete) {
            hud->State().SetMultiplyer(multiplyer);
            hud->State().SetLevelComplete(true);
        } else {
            hud->State().SetGameOver(true);
        }
        hud->Menu().coinCount = coins;
        // The panel opens 60 frames after the HUD sees the flag; its button registers its
        // handler on its own first frame, the frame after.
        hud->Frames(62);
        game::MainMenuControler& menu = hud->Menu();
        panel = complete ? menu.levelCompletePannel.Get() : menu.gameOverPannel.Get();
        ASSERT_TRUE(panel && panel->ActiveSelf());
        hud->appEvents.Clear();
        hud->haptics.Clear();
        loadsBefore = hud->engine.Scenes().LoadCount();
    }
    platform::SceneObject& Button() const {
        return panel->GetTransform().Find("Box/Button")->Object();
    }
    platform::SceneObject& CoinContainer() const {
        return panel->GetTransform().Find("Box/CoinContainer")->Object();
    }
    int AnimationsUnder(platform::SceneObject& container) const {
        return static_cast<int>(container.GetComponentsInChildren<game::CoinAnimation>().size());
    }
    void Press() { hud->TapOn(Button()); }
    int Loads() const { return hud->engine.Scenes().LoadCount() - loadsBefore; }

    std::unique_ptr<HudScene> hud;
    platform::SceneObject* panel = nullptr;
    int loadsBefore = 0;
};

TEST_F(ResultButton, AfterGameOverPaysOutKeepsTheLevelAndReloadsTwoSecondsLater) {
    EndLevel(3, 10, false, 5);
    Press();
    EXPECT_EQ(hud->StoredInt(kLevel), 3);
    EXPECT_EQ(hud->StoredInt(kCoins), 15);
    EXPECT_EQ(AnimationsUnder(CoinContainer()), 1);
    EXPECT_EQ(hud->HapticCount(HapticKind::Selection), 1) << "touch feedback";
    auto events = hud->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_restart");
    EXPECT_FLOAT_EQ(events[0].value, 3.0f);
    EXPECT_EQ(events[0].params, (platform::AppEventParams{{"Level Numer", 3}}));

    hud->Frame();
    EXPECT_EQ(hud->Menu().coinCountMainText->text, "10") << "the balance counts up from b";
    hud->Frames(5);
    EXPECT_EQ(hud->Menu().coinCountMainText->text, "15");

    hud->Frames(112);
    EXPECT_EQ(Loads(), 0) << "still within the 2 s";
    hud->Frames(2);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(hud->engine.Scenes().ActiveSceneName(), "Brimvale");
    hud->Frame();  // the new HUD's first frame
    EXPECT_EQ(hud->Menu().coinCountMainText->text, "15") << "the new scene shows the balance";
}

TEST_F(ResultButton, AfterGameOverWithNoCoinsShowsNoAnimation) {
    EndLevel(2, 7, false, 0);
    Press();
    EXPECT_EQ(AnimationsUnder(CoinContainer()), 0);
    EXPECT_EQ(hud->StoredInt(kCoins), 7);
    EXPECT_EQ(hud->StoredInt(kLevel), 2);
    hud->Frame();
    EXPECT_EQ(hud->Menu().coinCountMainText->text, "7");
    ASSERT_EQ(hud->Events().size(), 1u);
    EXPECT_EQ(hud->Events()[0].params.at("Level Numer"), 2);
}

TEST_F(ResultButton, AfterLevelFourCompletePaysCoinsTimesMultiplierAndAdvances) {
    EndLevel(4, 0, true, 8, 3);
    Press();
    EXPECT_EQ(hud->StoredInt(kLevel), 5);
    EXPECT_EQ(hud->StoredInt(kCoins), 24);
    EXPECT_EQ(AnimationsUnder(CoinContainer()), 1);
    auto events = hud->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_restart");
    EXPECT_FLOAT_EQ(events[0].value, 5.0f);
    EXPECT_EQ(events[0].params, (platform::AppEventParams{{"Level Numer", 5}}));
    hud->Frames(121);
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(hud->Menu().levelText->text, "Level 5");
}

TEST_F(ResultButton, SecondClickWithinTheTwoSecondsDoesNothing) {
    EndLevel(4, 0, true, 8, 3);
    Press();
    hud->Frames(10);
    hud->appEvents.Clear();
    hud->haptics.Clear();
    Press();
    hud->Frames(10);
    EXPECT_EQ(hud->StoredInt(kLevel), 5);
    EXPECT_EQ(hud->StoredInt(kCoins), 24);
    EXPECT_TRUE(hud->Events().empty());
    EXPECT_EQ(hud->HapticCount(HapticKind::Selection), 0);
    EXPECT_EQ(AnimationsUnder(CoinContainer()), 1);
    hud->Frames(110);
    EXPECT_EQ(Loads(), 1) << "one reload";
}

// coins x multiplier past the largest 32-bit balance must not wrap round to a debt.
TEST_F(ResultButton, PayoutSaturatesAtTheLargestBalance) {
    EndLevel(9, INT_MAX - 10, true, 100000, 100000);
    Press();
    EXPECT_EQ(hud->StoredInt(kCoins), INT_MAX);
    EXPECT_EQ(hud->StoredInt(kLevel), 10);
}

TEST(Payout, SaturatesInsteadOfWrapping) {
    struct Case {
        int coins, multiplyer, balance, payout, after;
    };
    const Case cases[] = {
        {8, 3, 0, 24, 24},
        {0, 5, 7, 0, 7},
        {INT_MAX, 2, 0, INT_MAX, INT_MAX},
        {50000, 50000, 0, INT_MAX, INT_MAX},
        {10, 1, INT_MAX - 5, 10, INT_MAX},
        {1, 1, INT_MAX, 1, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::RestartGame::Payout(c.coins, c.multiplyer), c.payout)
            << c.coins << " x " << c.multiplyer;
        EXPECT_EQ(game::RestartGame::BalanceAfter(c.balance, c.payout), c.after)
            << c.balance << " + " << c.payout;
    }
}

class SkipButton : public ::testing::Test {
  protected:
    void Load(int level, int balance) {
        hud.reset();  // its teardown uninstalls the store
        hud = std::make_unique<HudScene>(hudtest::StoredLevelAndCoins(level, balance));
        hud->Start();
        skip = hud->Find("SkipButton");
        loadsBefore = hud->engine.Scenes().LoadCount();
        // The level has been on screen a second: the opening curtain is gone and the button
        // takes presses.
        hud->Frames(60);
    }
    std::unique_ptr<HudScene> hud;
    platform::SceneObject* skip = nullptr;
    int loadsBefore = 0;
};

TEST_F(SkipButton, HiddenOnLevelsOneAndTwo) {
    for (int level : {0, 1, 2}) {
        Load(level, 500);
        EXPECT_FALSE(skip->ActiveSelf()) << "level " << level;
    }
    Load(3, 0);
    EXPECT_TRUE(skip->ActiveSelf());
    EXPECT_EQ(hud->TextOf("Price"), "50");
}

TEST_F(SkipButton, TooFewCoinsDoNothing) {
    Load(3, 49);
    hud->TapOn(*skip);
    hud->Frames(3);
    EXPECT_EQ(hud->StoredInt(kLevel), 3);
    EXPECT_EQ(hud->StoredInt(kCoins), 49);
    // No level event; only the log's own note of the refusal, which the player does not see.
    auto events = hud->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "skip_refused");
    EXPECT_EQ(events[0].fields, (platform::EventFields{{"price", 50}, {"balance", 49}}));
    EXPECT_EQ(hud->engine.Scenes().LoadCount(), loadsBefore);
    EXPECT_FALSE(hud->State().GameStart()) << "a tap on the skip button does not start play";
}

TEST_F(SkipButton, BuysTheNextLevelAndLoadsMainGamePlay) {
    Load(3, 50);
    hud->TapOn(*skip);
    EXPECT_EQ(hud->StoredInt(kLevel), 4);
    EXPECT_EQ(hud->StoredInt(kCoins), 0);
    auto events = hud->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "level_skipped");
    EXPECT_FLOAT_EQ(events[0].value, 4.0f);
    EXPECT_EQ(events[0].params, (platform::AppEventParams{{"Level Numer", 4}}));
    EXPECT_EQ(hud->engine.Scenes().LoadCount(), loadsBefore + 1) << "at the end of that frame";
    EXPECT_EQ(hud->engine.Scenes().ActiveSceneName(), "MainGamePlay");
}

TEST_F(SkipButton, PressesInItsFirstHalfSecondDoNothing) {
    hud = std::make_unique<HudScene>(hudtest::StoredLevelAndCoins(3, 100));
    hud->Start();
    hud->Find("StartOverlay")->SetActive(false);  // the button alone, without the curtain
    // Looked up again before each tap: a press that got through would have loaded a new scene
    // and destroyed this button.
    for (int frame = 1; frame < 29; ++frame) {
        skip = hud->Find("SkipButton");
        ASSERT_NE(skip, nullptr) << "a press at frame " << frame << " reloaded the level";
        hud->TapOn(*skip);
    }
    EXPECT_EQ(hud->StoredInt(kLevel), 3);
    EXPECT_EQ(hud->StoredInt(kCoins), 100);
    hud->Frames(2);
    skip = hud->Find("SkipButton");
    ASSERT_NE(skip, nullptr);
    hud->TapOn(*skip);
    EXPECT_EQ(hud->StoredInt(kLevel), 4) << "armed after half a second";
    EXPECT_EQ(hud->StoredInt(kCoins), 50);
}

TEST_F(SkipButton, HidesWhenTheRunEnds) {
    Load(6, 100);
    hud->TapTrack();
    hud->State().SetGameOver(true);
    hud->Frame();
    EXPECT_FALSE(skip->ActiveSelf());
    hud->Frames(80);
    EXPECT_FALSE(skip->ActiveSelf()) << "stays hidden";
}

}  // namespace
