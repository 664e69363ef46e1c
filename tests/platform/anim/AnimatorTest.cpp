#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60;

// Counts hook calls and, like the game's throw hook, clears "Shoot" when its state is left.
class RecordingBehaviour : public StateBehaviour {
  public:
    void OnStateEnter(Animator& /*animator*/, const AnimatorState& state) override {
        events.push_back("enter " + state.name);
    }
    void OnStateExit(Animator& animator, const AnimatorState& state) override {
        events.push_back("exit " + state.name);
        // Without this the bool would still be true on the return to run, and the transition from
        // run to shoot would fire again straight away.
        if (clearShootOnExit) {
            animator.SetBool("Shoot", false);
        }
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) {
            n += e == event ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> events;
    bool clearShootOnExit = false;
};

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        shootHook->clearShootOnExit = true;
        auto controller = std::make_shared<AnimatorController>("Test");
        controller->AddParameter("Run");
        controller->AddParameter("Shoot");
        controller->AddParameter("Hit");
        // The animator starts in idle, the first state added, without any call to choose it.
        controller->AddState({.name = "idle", .behaviours = {idleHook}});
        controller->AddState({.name = "run", .duration = 0.5f});
        controller->AddState(
            {.name = "shoot", .duration = 0.25f, .loop = false, .behaviours = {shootHook}});
        controller->AddState(
            {.name = "hit", .duration = 0.5f, .loop = false, .rootVelocity = {0, 0, -4}});
        // A transition with no source state applies from any state.
        controller->AddTransition({.to = "hit", .conditions = {{"Hit", true}}});
        controller->AddTransition({.from = "idle", .to = "run", .conditions = {{"Run", true}}});
        controller->AddTransition({.from = "run", .to = "idle", .conditions = {{"Run", false}}});
        controller->AddTransition({.from = "run", .to = "shoot", .conditions = {{"Shoot", true}}});
        // There is no condition here: the exit time alone ends the throw, once its 0.25 s have
        // played.
        controller->AddTransition({.from = "shoot", .to = "run", .hasExitTime = true});

        SceneObject& runner = engine.CreateObject("runner");
        animator = runner.AddComponent<Animator>(controller);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kFrame);
        }
    }

    Engine engine;
    std::shared_ptr<RecordingBehaviour> idleHook = std::make_shared<RecordingBehaviour>();
    std::shared_ptr<RecordingBehaviour> shootHook = std::make_shared<RecordingBehaviour>();
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndEntersItOnTheFirstUpdate) {
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // Attaching the animator already selects idle, but the enter hook waits for the first update.
    EXPECT_TRUE(idleHook->events.empty());
    Run(1);
    EXPECT_EQ(idleHook->events, std::vector<std::string>{"enter idle"});
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(AnimatorTest, BoolsDriveTransitionsBackAndForth) {
    Run(1);
    animator->SetBool("Run", true);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "run");
    // The state is entered within this step and its clock starts at zero, without also being
    // advanced by the same frame.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);

    animator->SetBool("Run", false);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_EQ(idleHook->Count("exit idle"), 1);
    // One entry from the first update and one from coming back.
    EXPECT_EQ(idleHook->Count("enter idle"), 2);
}

TEST_F(AnimatorTest, ShootPlaysOnceThenReturnsToRunAtItsExitTimeFiringTheExitHookOnce) {
    animator->SetBool("Run", true);
    Run(2);
    ASSERT_EQ(animator->CurrentStateName(), "run");

    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        animator->SetBool("Shoot", true);
        Run(1);
        ASSERT_EQ(animator->CurrentStateName(), "shoot");
        Run(13);  // 0.217 s of the 0.25 s throw
        EXPECT_EQ(animator->CurrentStateName(), "shoot");
        EXPECT_TRUE(animator->GetBool("Shoot"));
        // Now 16 frames, or 0.267 s, have played since the throw was entered. The exit hook has
        // run by then, which is why "Shoot" reads false below.
        Run(3);  // past its end
        EXPECT_EQ(animator->CurrentStateName(), "run");
        EXPECT_FALSE(animator->GetBool("Shoot"));
        EXPECT_EQ(shootHook->Count("exit shoot"), shot);
        // Nothing sets "Shoot" again, so the throw is not repeated.
        Run(30);
        EXPECT_EQ(animator->CurrentStateName(), "run");
        EXPECT_EQ(shootHook->Count("exit shoot"), shot);
        EXPECT_EQ(shootHook->Count("enter shoot"), shot);
    }
}

TEST_F(AnimatorTest, TransitionsFromAnyStateComeFirstAndDoNotRestartTheirTarget) {
    animator->SetBool("Run", true);
    animator->SetBool("Hit", true);
    // The transition from idle to run is open in this same step too, but the one from any state
    // wins.
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), "hit");
    Run(10);
    EXPECT_EQ(animator->CurrentStateName(), "hit");
    // "Hit" is still true, so the transition stays open while its target plays. Ten frames are a
    // third of the 0.5 s state; a restart on each frame would keep the time near zero.
    EXPECT_GT(animator->NormalizedTime(), 0.3f);
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectInItsOwnAxesOnlyWhenOn) {
    Transform& t = animator->GetTransform();
    t.SetEulerAngles({0, 90, 0});  // facing +X: falling back moves towards -X
    animator->SetBool("Hit", true);
    Run(1);
    ASSERT_EQ(animator->CurrentStateName(), "hit");

    // The state plays on for 0.1 s with root motion off. That time is used up and its movement is
    // not made up for later.
    Run(6);
    EXPECT_EQ(t.Position(), Vector3(0, 0, 0));

    animator->applyRootMotion = true;
    Run(6);  // 0.1 s at 4 units per second
    // The root velocity of -4 along the object's own z becomes movement along world -X after the
    // yaw of 90 degrees, so 0.1 s gives -0.4.
    EXPECT_NEAR(t.Position().x, -0.4f, 1e-3f);
    EXPECT_NEAR(t.Position().z, 0.0f, 1e-3f);

    // The fall does not loop: it stops once its half second has played.
    Run(120);
    // Of the 0.5 s, the first 0.1 s passed with root motion off. The remaining 0.4 s at 4 units
    // per second make 1.6 units in total, however many frames follow.
    EXPECT_NEAR(t.Position().x, -(0.5f - 6 * kFrame) * 4.0f, 1e-3f);
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsTheState) {
    animator->SetBool("Run", true);
    Run(5);
    float before = animator->NormalizedTime();
    engine.GetTime().timeScale = 0.0f;
    // Real frames go on at scale 0, so a state clock that ignored the time scale would move here.
    Run(30);
    EXPECT_EQ(animator->NormalizedTime(), before);
}

TEST_F(AnimatorTest, UnknownParameterWarnsOncePerNameAndIsIgnored) {
    Log::Capture log;
    animator->SetBool("Runn", true);
    animator->SetBool("Runn", true);
    EXPECT_FALSE(animator->GetBool("Runn"));
    // Two sets and a read of the same unknown name give a single warning; a second name below gets
    // one of its own.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Runn"));

    animator->SetBool("Jumpp", true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_FALSE(animator->HasParameter("Runn"));
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(AnimatorTest, ExitHookThatSwapsTheControllerIsSafe) {
    struct Swapper : StateBehaviour {
        // Runs in the middle of the transition from a to b, and takes away the controller that the
        // transition belongs to.
        void OnStateExit(Animator& animator, const AnimatorState&) override {
            animator.SetController(nullptr);
        }
    };
    auto controller = std::make_shared<AnimatorController>("Swap");
    controller->AddParameter("Go");
    controller->AddState({.name = "a", .behaviours = {std::make_shared<Swapper>()}});
    controller->AddState({.name = "b"});
    controller->AddTransition({.from = "a", .to = "b", .conditions = {{"Go", true}}});
    animator->SetController(controller);
    // Drops the test's own reference, so that the swap in the hook can release the controller. The
    // update must keep it alive until it has finished with the transition.
    controller.reset();
    animator->SetBool("Go", true);
    Run(2);
    // With no controller left there is no state at all: b is not entered, and the name is empty.
    EXPECT_EQ(animator->CurrentState(), nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "");
}

TEST(AnimatorControllerTest, ValidateNamesBrokenTransitions) {
    AnimatorController controller("Broken");
    controller.AddParameter("Run");
    controller.AddState({.name = "idle"});
    controller.AddTransition({.from = "idle", .to = "run", .conditions = {{"Run", true}}});
    controller.AddTransition({.from = "walk", .to = "idle", .conditions = {{"Walk", true}}});

    std::vector<std::string> problems = controller.Validate();
    // The first transition has one problem, its missing target. The second has two, a missing
    // source and an undeclared parameter, and they are reported in that order.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("unknown target state"), std::string::npos);
    EXPECT_NE(problems[1].find("unknown source state"), std::string::npos);
    EXPECT_NE(problems[2].find("\"Walk\""), std::string::npos);
}

TEST(AnimatorControllerTest, TransitionToAMissingStateWarnsAndStays) {
    Engine engine;
    auto controller = std::make_shared<AnimatorController>("Broken");
    controller->AddParameter("Run");
    controller->AddState({.name = "idle"});
    controller->AddTransition({.from = "idle", .to = "run", .conditions = {{"Run", true}}});
    auto* animator = engine.CreateObject("o").AddComponent<Animator>(controller);
    animator->SetBool("Run", true);

    Log::Capture log;
    // The condition holds in all three steps, so the broken transition comes up each time, yet it
    // is warned about only once.
    for (int i = 0; i < 3; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// A controller's states are set up in code: a state added twice or a default that is not
// there is the programmer's mistake, and stops the program naming it.
TEST(AnimatorControllerDeathTest, ASetUpMistakeStopsTheProgram) {
    AnimatorController controller("Runner");
    controller.AddState({.name = "idle"});
    EXPECT_DEATH(controller.AddState({.name = "idle"}), "Runner: state \"idle\" added twice");
    EXPECT_DEATH(controller.SetDefaultState("jump"),
                 "Runner: no state \"jump\" to make the default");
}

}  // namespace
}  // namespace platform
