// What the level-complete panel shows against what its button pays, on the real scene: the
// counter counts one coin per frame and may still be counting when the button is pressed, and
// the multiplier label is the multiplier of the moment the level ended.

#include <gtest/gtest.h>

#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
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
                                           Ending{"MultiplierRaisedAfterTheEnd", 10, 1, 2, 40, "x1",
                                                  20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
