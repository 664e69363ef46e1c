// Whole-scene rules, played through the pointer on the real gameplay scene.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "gameplay/Ball.h"
#include "gameplay/FollowObject.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/LevelDesigner.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerControler.h"
#include "gameplay/RotateObject.h"
#include "gameplay/Stage.h"
#include "platform/input/Input.h"
#include "state/Constants.h"
#include "support/GameplayFixture.h"
#include "support/LevelTest.h"

namespace {

using GameplayScene = testsupport::LevelTest;

TEST_F(GameplayScene, EmptyStorePlacesStageOneAndTheFirstTapStartsPlayOnce) {
    auto* designer = f.engine.FindObjectOfType<game::LevelDesigner>();
    EXPECT_EQ(designer->levelIndex, 1);
    EXPECT_NE(designer->StageObject(), nullptr);
    // Stage 1 comes from a default: loading the scene must not write the level into the store,
    // though it does write PlayerHealth.
    EXPECT_FALSE(f.store.HasKey("CurrentLevel"));
    EXPECT_TRUE(f.store.HasKey("PlayerHealth"));

    EXPECT_FALSE(State().GameStart());
    f.Tap(f.Centre(), 0);
    EXPECT_TRUE(State().GameStart());
    // Taken after the tap, so the comparison below measures the thirty frames of running that
    // follow.
    const float zAfterStart = runner->GetTransform().Position().z;
    f.Step(30);
    EXPECT_GT(runner->GetTransform().Position().z, zAfterStart) << "the runner runs";

    // A second tap changes nothing about the start.
    f.Tap(f.Centre(), 0);
    EXPECT_TRUE(State().GameStart());
    EXPECT_FALSE(State().GameOver());
}

TEST_F(GameplayScene, ATapWhilePausedDoesNotStartButTheFirstAfterwardsDoes) {
    State().SetPause(true);
    f.Tap(f.Centre(), 0);
    // The tap made during the pause is ignored, so play has to wait for a fresh one after the
    // pause ends.
    EXPECT_FALSE(State().GameStart());
    State().SetPause(false);
    f.Tap(f.Centre(), 0);
    EXPECT_TRUE(State().GameStart());
}

TEST_F(GameplayScene, BallsOfTheRingsKindGrowItAnOtherKindDropsItAndResetsTheKind) {
    f.Tap(f.Centre(), 0);
    for (int i = 0; i < 3; ++i) {
        // The first ball gives the ring its kind, and the next two match it. Each of the three
        // adds one ball and one coin.
        TouchBall(1);
        f.Step();
    }
    EXPECT_EQ(runner->ballType, 1);
    EXPECT_EQ(Ring().GetTransform().ChildCount(), 3);
    EXPECT_EQ(runner->coinCount, 3);

    TouchBall(0);
    f.Step();
    // One ball of another kind empties the whole ring, and that ball does not join it either.
    EXPECT_EQ(Ring().GetTransform().ChildCount(), 0);
    EXPECT_EQ(runner->ballType, game::PlayerControler::noBallType);
    EXPECT_EQ(runner->coinCount, 3) << "a wrong ball takes no coins away";
}

TEST_F(GameplayScene, AnObstacleBeforeTheFinishIsGameOver) {
    f.Tap(f.Centre(), 0);
    // The ring holds two balls when the obstacle is hit, so the run ends even though it is not
    // empty.
    TouchBall(2);
    TouchBall(2);
    Touch("Obstacle");
    f.Step();
    EXPECT_TRUE(State().GameOver());
    EXPECT_FALSE(State().LevelComplete());
    EXPECT_TRUE(runner->destroyed);
    EXPECT_TRUE(runner->player->Hit());
    // Read after the hit, so the ten frames below show whether the runner still runs. The wide
    // tolerance leaves room for the movement in the animation.
    const float z = runner->GetTransform().Position().z;
    f.Step(10);
    EXPECT_NEAR(runner->GetTransform().Position().z, z, 2.0f) << "only root motion moves it now";
}

TEST_F(GameplayScene, SteeredToEitherLimitTheRunnerStaysOnTheFloorBetweenItsRails) {
    auto* stage = f.engine.FindObjectOfType<game::Stage>();  // on the floor
    ASSERT_NE(stage, nullptr);
    // The stage component sits on the floor object, whose x scale is taken as its width, so half
    // of it is the distance from the middle to the edge.
    const float floorHalfWidth = stage->GetTransform().LossyScale().x * 0.5f;
    std::vector<float> rails;
    platform::Transform& stageRoot = *stage->GetTransform().Parent();
    // The rails are found by name among the floor's siblings under the stage root.
    for (int i = 0; i < stageRoot.ChildCount(); ++i) {
        if (stageRoot.GetChild(i).Object().Name() == "Rail") {
            rails.push_back(stageRoot.GetChild(i).Position().x);
        }
    }
    ASSERT_EQ(rails.size(), 2u);
    f.Tap(f.Centre(), 0);
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        f.SteerToTheLimit(side);
        const float x = runner->GetTransform().Position().x;
        EXPECT_NEAR(x, side > 0 ? runner->maxXPos : runner->minXPos, 0.01f);
        // Half a unit is added for half the width of the body: it is the outer side that must stay
        // on the floor, not just the centre.
        const float bodyEdge = std::fabs(x) + 0.5f;
        EXPECT_LE(bodyEdge, floorHalfWidth + 1e-3f) << "the whole body over the floor";
        for (float rail : rails) {
            // The product is positive when rail and steering are on the same side of x = 0, so the
            // runner is compared with the rail it was steered towards.
            if (rail * side > 0) {
                EXPECT_GE(std::fabs(rail), bodyEdge) << "the rail stands beside it, not under it";
            }
        }
    }
    EXPECT_FALSE(State().GameOver());
}

// The state's flags alone stop the runner: it is not marked destroyed, so nothing else holds it.
TEST(GameplayStops, OnceTheRunIsOverOrPausedTheRunnerNeitherRunsNorSteersNorFires) {
    // Each case sets one flag directly, without the contact or button that would normally lead to
    // it. The lambdas capture nothing, so they fit a plain function pointer.
    const struct {
        const char* name;
        void (*stop)(game::GameControler&);
    } stops[] = {
        {"game over", [](game::GameControler& s) { s.SetGameOver(true); }},
        {"level complete", [](game::GameControler& s) { s.SetLevelComplete(true); }},
        {"pause", [](game::GameControler& s) { s.SetPause(true); }},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.name);
        testsupport::GameplayFixture g;
        g.Load();
        g.Step();
        auto* run = g.engine.FindObjectOfType<game::PlayerControler>();
        game::GameControler& state =
            *g.engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
        g.Tap(g.Centre(), 0);
        ASSERT_TRUE(state.GameStarted());
        // Three balls go into the ring while the run is on. Without them the last check could not
        // tell a blocked shot from an empty ring.
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject& ballObject = g.engine.CreateObject("TestBall");
            ballObject.SetTag("BallObject");
            ballObject.AddComponent<game::Ball>()->ballType = 0;
            run->HandleContact(ballObject);
        }
        g.Step();
        c.stop(state);
        // One frame passes between the stop and the reading of the position, so the comparison
        // starts from a runner that has seen the flag.
        g.Step();
        const platform::Vector3 at = run->GetTransform().Position();

        // A drag far to the right, then a tap.
        g.Down(g.Centre());
        g.Step(3);
        g.Move(g.Centre() + platform::Vector2(g.engine.ScreenWidth() * 0.3f, 0));
        g.Step(20);
        g.Up(g.Centre());
        g.Step();
        g.Tap(g.Centre(), 0);
        g.Step(5);

        // Compared exactly: even a small drift in any direction counts as movement.
        EXPECT_EQ(run->GetTransform().Position(), at);
        EXPECT_EQ(run->jo->GetTransform().ChildCount(), 3) << "no ball was fired";
    }
}

TEST_F(GameplayScene, FinishModeFiresHeldShotsAndCompletesWhenTheRingIsEmpty) {
    f.Tap(f.Centre(), 0);
    for (int i = 0; i < 4; ++i) {
        TouchBall(0);
    }
    f.Step();
    ASSERT_EQ(Ring().GetTransform().ChildCount(), 4);
    Touch("LevelComplete");
    EXPECT_TRUE(runner->levelCoomplete);
    // Touching the finish does not complete the level yet; it starts the phase in which the
    // remaining balls are fired.
    EXPECT_TRUE(State().PreLevelComplete());
    EXPECT_TRUE(runner->instructionText->ActiveSelf()) << "instruction shows while not pressed";

    // The pointer goes down once and is not released, so the shots come from holding it.
    f.Down(f.Centre());
    int shotFrames = 0;
    int previous = Ring().GetTransform().ChildCount();
    // The limit of 120 frames ends the loop if the level never completes, and the checks below
    // then fail.
    for (int frame = 0; frame < 120 && !State().LevelComplete(); ++frame) {
        f.Step();
        int now = Ring().GetTransform().ChildCount();
        // Counts the frames in which the ring shrank, not the balls. Four such frames for four
        // balls mean they left one at a time.
        if (now < previous) {
            ++shotFrames;
        }
        previous = now;
    }
    EXPECT_EQ(shotFrames, 4);
    EXPECT_TRUE(State().LevelComplete());
    EXPECT_FALSE(State().GameOver());
}

TEST_F(GameplayScene, AnObstacleAfterTheFinishCompletesTheLevel) {
    f.Tap(f.Centre(), 0);
    TouchBall(0);
    Touch("LevelComplete");
    // The same contact ends the run when it comes before the finish; the finish touched just above
    // turns it into a win.
    Touch("Obstacle");
    EXPECT_TRUE(State().LevelComplete());
    EXPECT_FALSE(State().GameOver());
}

TEST_F(GameplayScene, SummaryCarriesTheGameStateRingSizeAndWhereTheRunnerIs) {
    f.Tap(f.Centre(), 0);
    TouchBall(1);
    TouchBall(1);
    f.Step();
    nlohmann::json summary = f.engine.Summary();
    EXPECT_EQ(summary["gameStart"], true);
    EXPECT_EQ(summary["gameOver"], false);
    EXPECT_EQ(summary["ringBalls"], 2);
    EXPECT_EQ(summary["multiplyer"], 1);
    const platform::Vector3 at = runner->GetTransform().Position();
    EXPECT_NEAR(summary["runnerX"].get<double>(), at.x, 1e-3);
    EXPECT_NEAR(summary["runnerZ"].get<double>(), at.z, 1e-3);
    // Shows that the runner has left the start, so the comparison of z above was not made between
    // two zeros.
    EXPECT_GT(at.z, 0.0f);
}

TEST(GameplayProps, StageTwoTurnsItsPropsFollowsTheRunnerAndSlowsAtTheFinish) {
    testsupport::GameplayFixture f;
    // Has to be stored before Load, which picks the stage from it.
    f.store.SetInt(game::Constants::s_strCurrentLevelDataString, 2);
    f.Load();
    f.Step();
    auto* runner = f.engine.FindObjectOfType<game::PlayerControler>();
    auto* stage = f.engine.FindObjectOfType<game::LevelDesigner>()->StageObject();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(stage, nullptr);
    const std::vector<game::RotateObject*> turning =
        stage->GetComponentsInChildren<game::RotateObject>();
    ASSERT_FALSE(turning.empty());
    const platform::Quaternion before = turning[0]->GetTransform().Rotation();
    f.Step(30);
    // The current rotation times the inverse of the earlier one is the turn made in between, so
    // the check works for any axis. It must be more than 0.1 radians after 30 frames.
    EXPECT_GT(glm::angle(turning[0]->GetTransform().Rotation() * glm::inverse(before)), 0.1f)
        << "props turn while the level waits for the first tap";

    auto* follower = stage->GetComponentInChildren<game::FollowObject>();
    ASSERT_NE(follower, nullptr);
    // The target is set while the scene runs: a following prop in a stage file does not name whom
    // it follows.
    EXPECT_EQ(follower->followObject.Get(), &runner->Owner());

    // The bot plays on; crossing the finish line slows time down.
    f.engine.GetInput().SetSource(scenes::MakeAutoplay(f.engine));
    platform::Time& time = f.engine.GetTime();
    game::GameControler& state =
        *f.engine.FindObjectOfType<game::GamePlayControler>()->gameControler;
    // Ends on slowed time, a lost run or 3000 frames. The two checks after the loop tell these
    // apart: a lost run fails the first, and running out of frames leaves the scale at 1 and fails
    // the second.
    while (time.timeScale == 1.0f && !state.GameOver() && time.frameCount < 3000) {
        f.Step();
        // At most a frame behind: it may read the runner before the runner moves.
        EXPECT_NEAR(follower->GetTransform().Position().z, runner->GetTransform().Position().z,
                    0.2f);
    }
    ASSERT_FALSE(state.GameOver());
    EXPECT_LT(time.timeScale, 0.1f);
    EXPECT_NEAR(runner->GetTransform().Position().z, 129.0f, 1.0f) << "slowed at the finish";
    // A level loaded while time is slowed starts at normal speed and physics rate.
    f.Load();
    f.Step();
    // Both values belong to the engine and outlive the scene, so loading has to put them back. A
    // step of 0.02 seconds is 50 physics steps per second.
    EXPECT_EQ(time.timeScale, 1.0f);
    EXPECT_EQ(time.fixedDeltaTime, 0.02f);
}

TEST(GameplayAutoplay, TheBotCompletesStageOneFromAnEmptyStore) {
    testsupport::GameplayFixture f(42);
    f.engine.GetInput().SetSource(scenes::MakeAutoplay(f.engine));
    f.Load();
    auto* bootstrap = f.engine.FindObjectOfType<game::GamePlayControler>();
    ASSERT_NE(bootstrap, nullptr);
    // Allows 3600 frames, a minute of play at 60 frames per second, before giving up.
    for (int frame = 0; frame < 60 * 60 && !bootstrap->gameControler->LevelComplete(); ++frame) {
        f.Step();
        // Checked in each frame so that a lost run stops the test at once and names the frame,
        // instead of using up the rest of the limit.
        ASSERT_FALSE(bootstrap->gameControler->GameOver()) << "frame " << frame;
    }
    EXPECT_TRUE(bootstrap->gameControler->LevelComplete());
    // Coins come from matching balls, so this shows that the bot collected on its way and did not
    // merely reach the end.
    EXPECT_GT(f.engine.FindObjectOfType<game::PlayerControler>()->coinCount, 10);
}

}  // namespace
