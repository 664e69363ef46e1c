// The player's aids on the real gameplay scene with its HUD and menus: the ring colour chip, the
// teaching hints that stay until their lesson is done once, the stored colour-blind switch with
// its symbols, and the payout line of the result panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gameplay/Ball.h"
#include "gameplay/BallPalette.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/KindMark.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerControler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Assists.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"
#include "ui/ColourBlindToggle.h"
#include "ui/MainMenuControler.h"
#include "ui/PayoutLine.h"
#include "ui/RingColourChip.h"
#include "ui/SettingsButton.h"
#include "ui/TeachingHints.h"

namespace {

using game::Assists;
using game::Hint;

// The store in f outlives a scene load while the scene's objects do not, which is how the tests
// tell stored progress from scene state. Each test calls Begin first, since runner is null until
// then.
class PlayerAids : public ::testing::Test {
  protected:
    // The level is stored before the load so that the scene comes up on it. The assertion at the
    // end leaves only Begin, not the calling test.
    void Begin(int level = 1) {
        f.store.SetInt(game::Constants::s_strCurrentLevelDataString, level);
        f.Load();
        f.Step();
        runner = f.engine.FindObjectOfType<game::PlayerControler>();
        ASSERT_NE(runner, nullptr);
    }
    // Loads the scene again without touching the store. Component pointers taken before this call
    // belong to the previous scene and must be looked up again; only runner is refreshed here.
    void Reload() {
        f.Load();
        f.Step();
        runner = f.engine.FindObjectOfType<game::PlayerControler>();
    }
    void StartPlay() { f.Tap(f.Centre(), 0); }
    game::GameControler& State() {
        return *f.engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
    }
    // Hands a made-up ball straight to the runner's contact handler, so the kind is chosen by the
    // test and no collision has to happen. The step afterwards lets the HUD follow the change.
    void TouchBall(int kind) {
        platform::SceneObject& ball = f.engine.CreateObject("TestBall");
        ball.SetTag("BallObject");
        ball.AddComponent<game::Ball>()->ballType = kind;
        runner->HandleContact(ball);
        f.Step();
    }
    // Taps the middle of the component's own rectangle, so the press goes through the pointer and
    // can be blocked by whatever lies on top.
    void TapUi(platform::Component& on) {
        auto* rect = on.Owner().GetComponent<platform::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // The buttons take presses once the opening curtain has gone.
        while (platform::SceneObject* curtain =
                   f.engine.Scenes().ActiveScene().FindByName("StartOverlay")) {
            if (!curtain->ActiveInHierarchy()) {
                break;
            }
            f.Step();
        }
        f.Tap(rect->WorldRect().Center(), 0);
    }
    // The nearest breakable block ahead of the runner.
    game::Obstacle* FirstBlock() {
        game::Obstacle* first = nullptr;
        const float z = runner->GetTransform().Position().z;
        for (game::Obstacle* each : f.engine.FindObjectsOfType<game::Obstacle>()) {
            const float at = each->GetTransform().Position().z;
            // Static obstacles and those level with or behind the runner are passed over. With the
            // runner at z 0 and breakable blocks at 40, 25 and -3, the one at 25 is returned; with
            // none ahead the result is null.
            if (!each->staticObstacle && at > z &&
                (!first || at < first->GetTransform().Position().z)) {
                first = each;
            }
        }
        return first;
    }
    // The track runs towards growing z, so subtracting the distance puts the runner in front of
    // the block. Its x and y stay as they were, and the step lets the hints see the new position.
    void PutRunnerBefore(const game::Obstacle& block, float distance) {
        platform::Vector3 at = runner->GetTransform().Position();
        at.z = block.GetTransform().Position().z - distance;
        runner->GetTransform().SetPosition(at);
        f.Step();
    }

    testsupport::GameplayFixture f;
    game::PlayerControler* runner = nullptr;
};

TEST_F(PlayerAids, TheChipTakesTheRingsColourAndPulsesOnEachChange) {
    Begin();
    auto* chip = f.engine.FindObjectOfType<game::RingColourChip>();
    auto* palette = f.engine.FindObjectOfType<game::BallPalette>();
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(palette, nullptr);
    // A progress of 1 means the pulse is at rest; anything below 1 means it is running.
    EXPECT_EQ(chip->ShownKind(), game::PlayerControler::noBallType);
    EXPECT_EQ(chip->disc->color, game::RingColourChip::kNoKindColor);
    EXPECT_EQ(chip->PulseProgress(), 1.0f) << "no pulse for the grey of the start";
    StartPlay();
    State().SetPause(true);  // the runner stays put: no track ball of its own changes the kind

    // The four touches below are of kinds 1, 1, 0 and 0, and the chip goes to 1, stays at 1, drops
    // to no kind, then takes 0.
    TouchBall(1);
    EXPECT_EQ(chip->ShownKind(), 1);
    EXPECT_EQ(chip->disc->color, palette->ColorFor(1));
    EXPECT_LT(chip->PulseProgress(), 1.0f);
    EXPECT_EQ(chip->count->text, "1");
    f.Step(60);
    EXPECT_EQ(chip->PulseProgress(), 1.0f);

    TouchBall(1);
    EXPECT_EQ(chip->PulseProgress(), 1.0f) << "another ball of the same kind changes no colour";
    EXPECT_EQ(chip->count->text, "2");

    // The mismatching ball empties the ring instead of giving it the new kind. Going back to grey
    // is a colour change too, so it pulses; only the next ball of kind 0 sets the colour.
    TouchBall(0);  // another kind drops the ring
    EXPECT_EQ(chip->ShownKind(), game::PlayerControler::noBallType);
    EXPECT_EQ(chip->disc->color, game::RingColourChip::kNoKindColor);
    EXPECT_LT(chip->PulseProgress(), 1.0f);
    TouchBall(0);
    EXPECT_EQ(chip->disc->color, palette->ColorFor(0));
}

TEST_F(PlayerAids, TheFireHintShowsNearTheFirstBlockUntilABallCountsAHit) {
    Begin();
    auto* hints = f.engine.FindObjectOfType<game::TeachingHints>();
    ASSERT_NE(hints, nullptr);
    EXPECT_FALSE(hints->hintText->Owner().ActiveInHierarchy()) << "nothing before play";
    StartPlay();
    game::Obstacle* block = FirstBlock();
    ASSERT_NE(block, nullptr);

    // Five units beyond the show distance, so the hint must stay hidden even though play has
    // started.
    PutRunnerBefore(*block, game::TeachingHints::kShowDistance + 5.0f);
    EXPECT_FALSE(hints->Showing(Hint::Fire)) << "too far away";
    PutRunnerBefore(*block, 12.0f);
    EXPECT_TRUE(hints->Showing(Hint::Fire));
    EXPECT_TRUE(hints->hintText->Owner().ActiveInHierarchy());
    EXPECT_TRUE(hints->hint->ActiveSelf());
    EXPECT_EQ(hints->hintText->text, "Tap to fire: break the block with balls of its colour");

    // Another level load before the lesson is learnt shows it again.
    Reload();
    StartPlay();
    block = FirstBlock();
    PutRunnerBefore(*block, 12.0f);
    hints = f.engine.FindObjectOfType<game::TeachingHints>();
    EXPECT_TRUE(hints->Showing(Hint::Fire));

    // Lowering the strength by hand is enough, because the lesson is judged by the block losing
    // strength and not by a shot being fired.
    block->hitStrength -= 1;  // a shot ball of its colour counted a hit
    f.Step();
    EXPECT_TRUE(f.store.GetInt(Assists::s_strHintFireDataString) == 1);
    // The stored flag is checked after the first step and the hidden hint after one more.
    f.Step();
    EXPECT_FALSE(hints->Showing(Hint::Fire));

    Reload();
    StartPlay();
    PutRunnerBefore(*FirstBlock(), 12.0f);
    EXPECT_FALSE(f.engine.FindObjectOfType<game::TeachingHints>()->Showing(Hint::Fire))
        << "done once, never shown again";
}

TEST_F(PlayerAids, HintsStayOffPastTheFirstLevels) {
    // The first level beyond the hint range. Distance 12 shows the hint on level 1, so the level
    // is the only thing that can keep it away here.
    Begin(Assists::kHintLevels + 1);
    StartPlay();
    game::Obstacle* block = FirstBlock();
    ASSERT_NE(block, nullptr);
    PutRunnerBefore(*block, 12.0f);
    EXPECT_FALSE(f.engine.FindObjectOfType<game::TeachingHints>()->Showing(Hint::Fire));
}

TEST_F(PlayerAids, TheColourBlindSwitchIsStoredAndMarksBallsBlocksAndTheChip) {
    Begin();
    auto* marks = f.engine.FindObjectsOfType<game::KindMark>().front();
    EXPECT_EQ(marks->MarkedSymbol(), -1) << "off on an empty store";

    // The settings have to be open before the switch can be tapped.
    TapUi(*f.engine.FindObjectOfType<game::SettingsButton>());
    auto* toggle = f.engine.FindObjectOfType<game::ColourBlindToggle>();
    ASSERT_NE(toggle, nullptr);
    // Child 1 of the switch is active only while the setting is on, so it is checked before and
    // after the tap.
    EXPECT_FALSE(toggle->GetTransform().GetChild(1).Object().ActiveSelf());
    TapUi(*toggle);
    EXPECT_EQ(f.store.GetInt(Assists::s_strColourBlindDataString), 1);
    EXPECT_TRUE(toggle->GetTransform().GetChild(1).Object().ActiveSelf());

    // Marks already on the track take their symbols at once.
    int marked = 0;
    for (game::KindMark* each : f.engine.FindObjectsOfType<game::KindMark>()) {
        // MarkedSymbol is -1 without a symbol and 0 or more with one, so this counts the marks
        // that carry one.
        marked += each->MarkedSymbol() >= 0 ? 1 : 0;
    }
    EXPECT_GT(marked, 0);

    // Stored: the next load starts with symbols, the chip's among them.
    Reload();
    StartPlay();
    TouchBall(0);
    auto* chip = f.engine.FindObjectOfType<game::RingColourChip>();
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->symbol->Owner().ActiveSelf());
    EXPECT_EQ(chip->symbol->Sprite(), chip->symbolSprites[0]) << "kind 0 wears the triangle";
    for (game::Ball* ball : f.engine.FindObjectsOfType<game::Ball>()) {
        auto* mark = ball->Owner().GetComponent<game::KindMark>();
        if (mark && !ball->shoot) {
            // Kinds 0 and 1 have symbols 0 and 1, and every other kind shares symbol 2. Shot balls
            // and balls without a mark are left out.
            const int expected = ball->ballType == 0 ? 0 : (ball->ballType == 1 ? 1 : 2);
            EXPECT_EQ(mark->MarkedSymbol(), expected);
        }
    }
}

// The switch's button stays when the switch component goes: its press must not reach the
// destroyed switch (a heap use-after-free under the sanitizers) nor flip the stored setting.
TEST_F(PlayerAids, TheColourBlindButtonOutlivingItsSwitchDoesNothing) {
    Begin();
    TapUi(*f.engine.FindObjectOfType<game::SettingsButton>());
    auto* toggle = f.engine.FindObjectOfType<game::ColourBlindToggle>();
    ASSERT_NE(toggle, nullptr);
    auto* button = toggle->Owner().GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr);
    // Only the switch component is destroyed; its object and the button on it stay. The step lets
    // the destruction take effect before the lookup confirms it.
    f.engine.Destroy(toggle);
    f.Step();
    ASSERT_EQ(f.engine.FindObjectOfType<game::ColourBlindToggle>(), nullptr);
    button->Press();
    // The key must be absent altogether, since even a stored 0 would mean the press had reached
    // the setting.
    EXPECT_FALSE(f.store.HasKey(Assists::s_strColourBlindDataString));
}

TEST(PayoutLineText, SpellsCoinsTimesMultiplierIsTotal) {
    EXPECT_EQ(game::PayoutLine::Format(12, 3), "12 x 3 = 36");
    EXPECT_EQ(game::PayoutLine::Format(0, 1), "0 x 1 = 0");
}

TEST_F(PlayerAids, ThePayoutLineFollowsTheCounterAndEndsOnWhatTheButtonPays) {
    Begin();
    StartPlay();
    auto* menu = f.engine.FindObjectOfType<game::MainMenuControler>();
    runner->coinCount = 20;
    State().SetMultiplyer(3);
    platform::SceneObject& finish = f.engine.CreateObject("Finish");
    finish.SetTag("LevelComplete");
    runner->jo->DestroyAllBalls();
    runner->HandleContact(finish);
    f.Step(2);
    ASSERT_TRUE(State().LevelComplete());
    platform::SceneObject& panel = *menu->levelCompletePannel;
    // Waits for the panel but gives up after 120 steps, so a panel that fails to appear fails the
    // assertions below instead of hanging the test.
    for (int i = 0; i < 120 && !panel.ActiveSelf(); ++i) {
        f.Step();
    }
    auto* line =
        panel.GetTransform().Find("Box/Payout")->Object().GetComponent<platform::ui::Text>();
    ASSERT_NE(line, nullptr);
    // At 60 steps a second, 35 steps are about 0.58 s, which lands a few steps into the count and
    // well before 20.
    f.Step(30 + 5);  // the counter starts 0.5 s after the panel
    const int shown = std::stoi(menu->levelCompleteCoinCountText->text);
    EXPECT_LT(shown, 20) << "still counting";
    // The line reads the counter before the counter's routine steps it in the same frame.
    EXPECT_EQ(line->text, game::PayoutLine::Format(shown - 1, 3));
    // Once the counter stops at 20 the one-frame lag is gone, and the line settles on 20 x 3 = 60.
    f.Step(30);
    EXPECT_EQ(menu->levelCompleteCoinCountText->text, "20");
    EXPECT_EQ(line->text, "20 x 3 = 60");
}

}  // namespace
