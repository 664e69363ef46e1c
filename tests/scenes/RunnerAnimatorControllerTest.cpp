/*
 * Checks the runner's animator controller, first as plain data and then inside a stepping engine.
 * The engine tests share a fixture that puts an Animator on a new object, set its bool parameters,
 * step frames of fixed length and read the name of the current state. A hook passed in when the
 * controller is built resets the shot flag and counts how often it was called. Parameters have to
 * be set before the step that is expected to react to them.
 */
#include "scenes/RunnerAnimatorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace scenes {
namespace {

using platform::Animator;
using platform::AnimatorState;
using platform::Engine;
namespace states = runner_states;

// Sixty frames make one second, so Run(60) below waits a second and Run(120) two.
constexpr double kFrame = 1.0 / 60;

// Names are compared by index, so the order of declaration is checked along with the spelling.
TEST(RunnerAnimatorControllerTest, DeclaresEveryParameterTheAnimationWrapperSets) {
    // Spelled as the character's animation wrapper spells them, odd ones included.
    const char* expected[] = {
        "WalkFarward", "WalkBack", "WalkLeft",   "WalkRight", "Run",       "Climb",      "ClimbUp",
        "Jump",        "Shoot",    "ShootFront", "ShootBack", "ShootLeft", "ShootRight", "Hit",
        "JumpFlip",    "Push",     "Swing",      "Ready",     "Pull",      "Win",        "BackFall",
        "Mirror",      "Victory",  "Defeat",     "Gossip",    "Caught",    "Slide",      "Dance"};
    auto controller = MakeRunnerAnimatorController();

    // An ASSERT, because the loop indexes 28 entries and must not run on a shorter list.
    ASSERT_EQ(controller->Parameters().size(), 28u);
    for (size_t i = 0; i < 28; ++i) {
        EXPECT_EQ(controller->Parameters()[i].name, expected[i]);
        EXPECT_FALSE(controller->Parameters()[i].defaultValue);
    }
    // The wrapper's property names are not parameters.
    EXPECT_FALSE(controller->HasParameter("RunFarward"));
    EXPECT_FALSE(controller->HasParameter("FlipJump"));
    EXPECT_FALSE(controller->HasParameter("WalkForward"));
    EXPECT_TRUE(controller->Validate().empty());
}

// Clears Shoot as the throw ends. The tests set it to true and never back, so one SetBool stands
// for one shot.
class ShootHook : public platform::StateBehaviour {
  public:
    void OnStateExit(Animator& animator, const AnimatorState&) override {
        ++exits;
        animator.SetBool("Shoot", false);
    }
    int exits = 0;
};

class RunnerAnimationTest : public ::testing::Test {
  protected:
    RunnerAnimationTest() {
        // The hook already exists here, as members are initialised before the constructor's body.
        // The fixture keeps its own shared pointer in order to read the count.
        animator = engine.CreateObject("runner").AddComponent<Animator>(
            MakeRunnerAnimatorController(hook));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(kFrame);
        }
    }

    Engine engine;
    std::shared_ptr<ShootHook> hook = std::make_shared<ShootHook>();
    Animator* animator = nullptr;
};

TEST_F(RunnerAnimationTest, IdlesUntilRunningAndRunsUntilStopped) {
    // Opened before the first step, so the final check covers warnings from the whole walk through
    // idle, run and idle.
    platform::Log::Capture log;
    Run(3);
    EXPECT_EQ(animator->CurrentStateName(), states::kIdle);
    animator->SetBool("Run", true);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), states::kRun);
    animator->SetBool("Run", false);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), states::kIdle);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);
}

TEST_F(RunnerAnimationTest, EachShotPlaysOneThrowAndReturnsToRunning) {
    animator->SetBool("Run", true);
    Run(2);
    // The second round shows that the first left nothing behind that would block or repeat a
    // throw.
    for (int shot = 1; shot <= 2; ++shot) {
        animator->SetBool("Shoot", true);
        Run(1);
        EXPECT_EQ(animator->CurrentStateName(), states::kShoot);
        // A second is longer than the throw. Run is still true, so the way back leads to running.
        Run(60);
        EXPECT_EQ(animator->CurrentStateName(), states::kRun);
        EXPECT_FALSE(animator->GetBool("Shoot"));
        // The moves between idle and run add nothing to the count; it grows by one for each throw.
        EXPECT_EQ(hook->exits, shot);
    }
}

// Run is never set here, so the same throw ends in idle: the flag's value decides where it
// returns.
TEST_F(RunnerAnimationTest, AShotWhileStandingReturnsToIdle) {
    Run(1);
    animator->SetBool("Shoot", true);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), states::kShoot);
    Run(60);
    EXPECT_EQ(animator->CurrentStateName(), states::kIdle);
    EXPECT_EQ(hook->exits, 1);
}

TEST_F(RunnerAnimationTest, HitInterruptsAnythingAndFallsBackUnderRootMotion) {
    animator->SetBool("Run", true);
    Run(2);
    animator->SetBool("Shoot", true);
    Run(1);
    ASSERT_EQ(animator->CurrentStateName(), states::kShoot);

    animator->SetBool("Hit", true);
    // Set before the step that enters the hit state, so the fall can move the object from its
    // start.
    animator->applyRootMotion = true;
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), states::kHit);
    // The throw was cut off halfway, yet its exit hook ran, which also cleared Shoot.
    EXPECT_EQ(hook->exits, 1);

    // Taken one frame into the fall; the two seconds that follow must carry the runner more than
    // one unit towards negative z.
    const float zAtHit = animator->GetTransform().Position().z;
    Run(120);
    EXPECT_EQ(animator->CurrentStateName(), states::kHit);
    const platform::Vector3 end = animator->GetTransform().Position();
    EXPECT_LT(end.z, zAtHit - 1.0f);
    EXPECT_FLOAT_EQ(end.x, 0.0f);
    // The fall ends: the character lies still afterwards.
    Run(30);
    // Half a second more must not change the position at all; even a slow drift would fail here.
    EXPECT_EQ(animator->GetTransform().Position(), end);
}

TEST_F(RunnerAnimationTest, WinIsReachedFromRunning) {
    animator->SetBool("Run", true);
    Run(2);
    animator->SetBool("Win", true);
    Run(1);
    EXPECT_EQ(animator->CurrentStateName(), states::kWin);
    EXPECT_EQ(animator->CurrentState()->motion, platform::MotionKind::Win);
}

}  // namespace
}  // namespace scenes
