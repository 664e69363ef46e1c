// What the level-complete panel shows against what its button pays, on the real scene: the
// counter counts one coin per frame and may still be counting when the button is pressed, and
// the multiplier label follows shots still in flight after the level ended until the button
// pays; from then on the multiplier is settled.

#include <gtest/gtest.h>

#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/Multiplier.h"
#include "gameplay/PlayerControler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"
#include "ui/MainMenuControler.h"

namespace {

struct Ending {
    const char* name;
    int coins;
    int multiplyerAtEnd;
    int multiplyerLater;  // set by a shot still in flight after the level ended
    int framesBeforePress;
    const char* labelShown;
    int paid;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class ResultPanel : public ::testing::TestWithParam<Ending> {};

TEST_P(ResultPanel, PaysTheCoinsTimesTheMultiplierOfThePress) {
    const Ending e = GetParam();
    testsupport::GameplayFixture f;
    f.store.SetInt(game::Constants::s_strCoinCountDataString, 100);
    f.Load();
    f.Step();
    auto* runner = f.engine.FindObjectOfType<game::PlayerControler>();
    auto* menu = f.engine.FindObjectOfType<game::MainMenuControler>();
    game::GameControler& state =
        *f.engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
    f.Tap(f.Centre(), 0);
    runner->coinCount = e.coins;
    state.SetMultiplyer(e.multiplyerAtEnd);
    platform::SceneObject& finish = f.engine.CreateObject("Finish");
    finish.SetTag("LevelComplete");
    runner->jo->DestroyAllBalls();
    runner->HandleContact(finish);
    f.Step(2);
    ASSERT_TRUE(state.LevelComplete());
    state.SetMultiplyer(e.multiplyerLater);

    platform::SceneObject& panel = *menu->levelCompletePannel;
    for (int i = 0; i < 120 && !panel.ActiveSelf(); ++i) {
        f.Step();
    }
    ASSERT_TRUE(panel.ActiveSelf());
    f.Step(30 + e.framesBeforePress);  // the counter starts 0.5 s after the panel
    EXPECT_EQ(menu->coinMultiplyerText->text, e.labelShown);
    const std::string counter = menu->levelCompleteCoinCountText->text;

    platform::Transform* button = panel.GetTransform().Find("Box/Button");
    ASSERT_NE(button, nullptr);
    f.Tap(button->Object().GetComponent<platform::ui::RectTransform>()->WorldRect().Center(), 0);
    EXPECT_EQ(f.store.GetInt(game::Constants::s_strCoinCountDataString), 100 + e.paid)
        << "counter showed " << counter;
    if (e.framesBeforePress < e.coins) {
        EXPECT_LT(std::stoi(counter), e.coins) << "pressed while the counter still ran";
    } else {
        EXPECT_EQ(counter, std::to_string(e.coins));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ResultPanel,
                         ::testing::Values(Ending{"CounterDone", 8, 3, 3, 40, "x3", 24},
                                           Ending{"PressedMidCount", 20, 1, 1, 11, "x1", 20},
                                           Ending{"MultiplierRaisedAfterTheEnd", 10, 1, 2, 40, "x2",
                                                  20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ends the level on the loaded scene: the ring is empty as the runner crosses the finish.
game::GameControler& CompleteTheLevel(testsupport::GameplayFixture& f, int coins) {
    auto* runner = f.engine.FindObjectOfType<game::PlayerControler>();
    game::GameControler& state =
        *f.engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
    f.Tap(f.Centre(), 0);
    runner->coinCount = coins;
    platform::SceneObject& finish = f.engine.CreateObject("Finish");
    finish.SetTag("LevelComplete");
    runner->jo->DestroyAllBalls();
    runner->HandleContact(finish);
    f.Step(2);
    EXPECT_TRUE(state.LevelComplete());
    return state;
}

// Fires a shot ball, as the ring does, from a few units in front of the first block of base
// `base` and steps until it has met the block.
void ShootAtBlock(testsupport::GameplayFixture& f, int base) {
    game::Multiplier* target = nullptr;
    for (game::Multiplier* block : f.engine.FindObjectsOfType<game::Multiplier>()) {
        if (block->multiplierIndex == base && !target) {
            target = block;
        }
    }
    ASSERT_NE(target, nullptr) << "no block of base " << base;
    const int hits = target->hitCount;
    const platform::Vector3 at = target->GetTransform().Position();
    auto* runner = f.engine.FindObjectOfType<game::PlayerControler>();
    platform::SceneObject* shot = f.engine.Instantiate(
        runner->jo->shootBall, {at.x, 1.0f, at.z - 6.0f}, platform::Quaternion(1, 0, 0, 0));
    ASSERT_NE(shot, nullptr);
    shot->GetComponent<game::Ball>()->shoot = true;
    for (int i = 0; i < 30 && target->hitCount == hits; ++i) {
        f.Step();
    }
    ASSERT_EQ(target->hitCount, hits + 1) << "the shot missed the block";
}

TEST(ResultPanelShots, TheLabelFollowsLateHitsUntilThePayoutSettlesTheMultiplier) {
    testsupport::GameplayFixture f;
    f.store.SetInt(game::Constants::s_strCoinCountDataString, 100);
    f.Load();
    f.Step();
    auto* menu = f.engine.FindObjectOfType<game::MainMenuControler>();
    game::GameControler& state = CompleteTheLevel(f, 10);
    EXPECT_EQ(menu->coinMultiplyerText->text, "x1");

    // A shot fired just before the ring ran empty lands on a base-3 block after the end.
    ShootAtBlock(f, 3);
    EXPECT_EQ(state.Multiplyer(), 3);
    platform::SceneObject& panel = *menu->levelCompletePannel;
    for (int i = 0; i < 120 && !panel.ActiveSelf(); ++i) {
        f.Step();
    }
    ASSERT_TRUE(panel.ActiveSelf());
    f.Step(60);
    EXPECT_EQ(menu->coinMultiplyerText->text, "x3");
    const platform::Transform* payout = panel.GetTransform().Find("Box/Payout");
    ASSERT_NE(payout, nullptr);
    EXPECT_EQ(payout->Object().GetComponent<platform::ui::Text>()->text, "10 x 3 = 30");

    platform::Transform* button = panel.GetTransform().Find("Box/Button");
    ASSERT_NE(button, nullptr);
    f.Tap(button->Object().GetComponent<platform::ui::RectTransform>()->WorldRect().Center(), 0);
    EXPECT_EQ(f.store.GetInt(game::Constants::s_strCoinCountDataString), 130);

    // A shot landing after the press no longer changes what was shown and paid.
    ShootAtBlock(f, 1);
    f.Step();
    EXPECT_EQ(state.Multiplyer(), 3);
    EXPECT_EQ(menu->coinMultiplyerText->text, "x3");
    EXPECT_EQ(payout->Object().GetComponent<platform::ui::Text>()->text, "10 x 3 = 30");
}

}  // namespace
