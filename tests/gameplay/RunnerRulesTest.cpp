// The runner's finer rules on the real gameplay scene: tap and hold timing, the blink, the throw
// animation hook, starting play through the UI, the coins handed to the HUD; and stage tiling.

#include <gtest/gtest.h>

#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerControler.h"
#include "gameplay/Stage.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "scenes/RunnerAnimatorController.h"
#include "support/GameplayFixture.h"
#include "support/LevelTest.h"
#include "ui/MainMenuControler.h"

namespace {

// Fixture on a loaded level: a test taps, touches objects and steps frames, then reads the runner
// and the HUD back. Shots are judged by counting balls whose shoot flag is set, so a test either
// compares the count before and after an action or starts from none.
class Runner : public testsupport::LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The lookup has to follow the base set-up, because it finds what is in the scene at that
        // moment. A null HUD is a fatal failure, and GoogleTest then skips the test body instead
        // of letting it use the pointer.
        hud = f.engine.FindObjectOfType<game::MainMenuControler>();
        ASSERT_NE(hud, nullptr);
    }
    int RingBalls() { return Ring().GetTransform().ChildCount(); }
    int ShotBalls() {
        int shots = 0;
        for (game::Ball* ball : f.engine.FindObjectsOfType<game::Ball>()) {
            shots += ball->shoot ? 1 : 0;
        }
        return shots;
    }
    void Start() { f.Tap(f.Centre(), 0); }
    // Destruction is immediate rather than left to the end of the frame, so the next ShotBalls
    // call no longer counts these balls.
    void ClearShots() {
        for (game::Ball* ball : f.engine.FindObjectsOfType<game::Ball>()) {
            if (ball->shoot) {
                f.engine.DestroyImmediate(&ball->Owner());
            }
        }
    }
    void Fill(int balls, int kind = 0) {
        for (int i = 0; i < balls; ++i) {
            TouchBall(kind);
        }
        // This step runs once however many balls were touched. Even Fill(0) would advance a frame,
        // which matters to tests that count frames.
        f.Step();
    }

    game::MainMenuControler* hud = nullptr;
};

TEST_F(Runner, APressUpToTheTapTimeFiresALongerOneDoesNot) {
    Start();
    // Six balls outnumber the five presses below, so a press that fires nothing cannot be put down
    // to a lack of balls.
    Fill(6);
    // 12 frames of 1/60 s are exactly the 0.2 s tap time; 13 are 0.217 s.
    const struct {
        int heldFrames;
        bool fires;
    } presses[] = {{0, true}, {1, true}, {12, true}, {13, false}, {30, false}};
    for (const auto& press : presses) {
        const int before = ShotBalls();
        f.Tap(f.Centre(), press.heldFrames);
        EXPECT_EQ(ShotBalls() - before, press.fires ? 1 : 0) << press.heldFrames << " frames";
        // A shot left flying could vanish during a later, longer hold and lower the difference
        // taken there, so each press starts with no shots in the scene.
        ClearShots();
    }
}

TEST_F(Runner, HeldShotsInFinishModeComeEveryShootIntervalAtMostOncePerFrame) {
    Start();
    Fill(8);
    Touch("LevelComplete");
    f.Step(20);  // more than shootInterval since the runner's first frame
    std::vector<int> shotFrames;
    // Down without a release keeps the finger on the screen for the whole loop.
    f.Down(f.Centre());
    // Eight shots 13 frames apart span 7 * 13 = 91 frames, so 200 is ample; the limit ends the
    // loop if the shots stop coming.
    for (int frame = 0; frame < 200 && shotFrames.size() < 8; ++frame) {
        const int before = ShotBalls();
        f.Step();
        const int fired = ShotBalls() - before;
        ASSERT_LE(fired, 1) << "frame " << frame;
        if (fired == 1) {
            shotFrames.push_back(frame);
        }
    }
    // The loop can also end on its frame limit, and too few shots would leave gaps unchecked
    // below.
    ASSERT_EQ(shotFrames.size(), 8u);
    for (size_t i = 1; i < shotFrames.size(); ++i) {
        // 12 frames are exactly shootInterval, not more: the next shot waits for the 13th.
        EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 13) << "shot " << i;
    }
}

TEST_F(Runner, TheFirstHeldShotComesInThePressFrame) {
    Start();
    Fill(3);
    Touch("LevelComplete");
    // The wait lets the shoot interval run out before the press, so nothing is left to delay the
    // first shot. The count below is absolute and therefore also fails if the starting tap or the
    // waiting frames had fired.
    f.Step(20);
    f.Down(f.Centre());
    f.Step();
    EXPECT_EQ(ShotBalls(), 1);
}

TEST_F(Runner, ABallContactBlinksTheBodyOnceForAMoment) {
    Start();
    platform::SkinnedMeshRenderer& body = *runner->smr;
    // Read before the first contact, while the body still wears its own material; during the blink
    // the renderer draws the glow material instead.
    const platform::MaterialPtr own = runner->curMaterial;
    ASSERT_NE(own, nullptr);
    Fill(1);
    EXPECT_TRUE(runner->blink);
    // Fill has already stepped a frame, so the blink must outlast that frame to be seen here.
    EXPECT_EQ(body.DrawnMaterial(), runner->glowMaterial);
    const size_t sparklesBefore = runner->GetTransform().ChildCount();
    Fill(1);  // during the blink: a sparkle, no second blink
    EXPECT_GT(runner->GetTransform().ChildCount(), sparklesBefore);
    f.Step(2);  // 0.05 s after the first contact
    EXPECT_FALSE(runner->blink);
    EXPECT_EQ(body.DrawnMaterial(), own) << "the body's own material is back";
}

TEST_F(Runner, EachShotPlaysTheThrowOnceAndTheHookClearsShoot) {
    Start();
    Fill(3);
    auto* animator = runner->animator.Get();
    ASSERT_NE(animator, nullptr);
    f.Tap(f.Centre(), 0);
    // The flag is up right after the tap, before the animator is watched, so the later check that
    // it is down proves it was cleared in between.
    EXPECT_TRUE(runner->player->Shoot());
    int throwsStarted = 0;
    bool inThrow = false;
    for (int frame = 0; frame < 90; ++frame) {
        f.Step();
        const bool now = animator->IsInState(scenes::runner_states::kShoot);
        // Counts entries into the state, not frames spent in it: for the readings no, yes, yes, no
        // it adds 0, 1, 0, 0. A flag that stayed set could send the animator into the throw again
        // and raise the count to two.
        throwsStarted += (now && !inThrow) ? 1 : 0;
        inThrow = now;
    }
    EXPECT_EQ(throwsStarted, 1) << "one shot, one throw";
    EXPECT_FALSE(runner->player->Shoot());
    EXPECT_FALSE(animator->GetBool("Shoot"));
}

TEST_F(Runner, ATapOnAButtonDoesNotStartPlayATapOnTheTrackDoes) {
    platform::SceneObject& canvas = platform::ui::UiLayout::CreateCanvas(f.engine, "Top", 50);
    platform::SceneObject& buttonObject =
        platform::ui::UiLayout::CreateAt(canvas, "Button", {0.5f, 0.5f}, {200, 200});
    platform::ui::UiLayout::AddButton(buttonObject);
    f.Step();
    const platform::Vector2 onButton =
        buttonObject.GetComponent<platform::ui::RectTransform>()->WorldRect().Center();
    f.Tap(onButton, 0);
    EXPECT_FALSE(State().GameStart()) << "the button is the current selection";
    // Repeated with a two-frame hold once the button has already been tapped, so neither a second
    // press nor a longer one starts play.
    f.Tap(onButton, 2);
    EXPECT_FALSE(State().GameStart());
    f.Tap(f.Centre(), 0);
    EXPECT_TRUE(State().GameStart()) << "a press off the button clears the selection";
}

TEST_F(Runner, TheHudGetsTheCoinsOnlyWhenTheRunEnds) {
    const struct {
        const char* ending;
        bool complete;
    } endings[] = {{"Obstacle", false}, {"FinishWithEmptyRing", true}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.ending);
        // Each ending gets its own scene, because a run that is over cannot be played to the other
        // ending. The balls are therefore built by hand on this engine instead of through the
        // fixture's helpers.
        testsupport::GameplayFixture g;
        g.Load();
        g.Step();
        auto* run = g.engine.FindObjectOfType<game::PlayerControler>();
        auto* menu = g.engine.FindObjectOfType<game::MainMenuControler>();
        auto* state = g.engine.FindObjectOfType<game::GamePlayControler>()->gameControler.get();
        g.Tap(g.Centre(), 0);
        for (int i = 0; i < 5; ++i) {
            platform::SceneObject& ballObject = g.engine.CreateObject("TestBall");
            ballObject.SetTag("BallObject");
            ballObject.AddComponent<game::Ball>()->ballType = 1;
            run->HandleContact(ballObject);
        }
        g.Step();
        EXPECT_EQ(run->coinCount, 5);
        EXPECT_EQ(menu->coinCount, 0) << "not before the run ends";
        platform::SceneObject& other = g.engine.CreateObject("Other");
        if (ending.complete) {
            // With balls left in the ring the finish leads into a shooting phase, as the held-shot
            // tests use it. Emptying the ring first makes the contact end the run.
            run->jo->DestroyAllBalls();
            other.SetTag("LevelComplete");
            run->HandleContact(other);
            // The finish is given a frame to take effect, while the obstacle's result is read
            // straight after its contact.
            g.Step();
        } else {
            other.SetTag("Obstacle");
            run->HandleContact(other);
        }
        // Both flags are checked for both endings, so an ending that raised the two together would
        // fail as well.
        EXPECT_EQ(state->LevelComplete(), ending.complete);
        EXPECT_EQ(state->GameOver(), !ending.complete);
        EXPECT_EQ(menu->coinCount, 5);
    }
}

// The win blast is a template of the game's own: one that builds nothing is a bug, and reaching
// the finish stops the game rather than celebrating with nothing.
using RunnerDeathTest = Runner;

// GoogleTest runs suites whose names end in DeathTest ahead of the others. The contact happens in
// a child process, so the stop does not end the test program, and the pattern is matched against
// what that process wrote to its error output.
TEST_F(RunnerDeathTest, AWinBlastThatBuildsNothingStopsTheGameAtTheFinish) {
    runner->winBlast = platform::MakeTemplate("WinBlast", nullptr);
    platform::SceneObject& finish = f.engine.CreateObject("Finish");
    finish.SetTag("LevelComplete");
    EXPECT_DEATH(runner->HandleContact(finish), "PlayerControler.cpp:[0-9]+: .*win blast template");
}

// The tiling is the stage's z scale over its divider: 100 / 20 = 5 for the first stage and 90 / 30
// = 3 for the second. Both write to one shared material, which can hold one value, so the later
// write stays.
TEST(StageTiling, LengthOverDividerOnTheSharedMaterialLastStageWins) {
    testsupport::GameplayFixture f;
    auto shared = std::make_shared<platform::Material>();
    const struct {
        float length;
        float divider;
    } stages[] = {{100.0f, 20.0f}, {90.0f, 30.0f}};
    std::vector<platform::MeshRenderer*> renderers;
    for (const auto& s : stages) {
        platform::SceneObject& stage = f.engine.CreateObject("Stage");
        stage.GetTransform().SetLocalScale({8.0f, 1.0f, s.length});
        platform::SceneObject& floor = f.engine.CreateObject("Floor", &stage.GetTransform());
        auto* renderer = floor.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
        renderer->SetSharedMaterial(shared);
        renderers.push_back(renderer);
        // The divider is set after the component is added but before the first step, in time for
        // the stage to use it.
        stage.AddComponent<game::Stage>()->divider = s.divider;
    }
    f.Step();
    EXPECT_FLOAT_EQ(shared->GetFloat("_Tiling"), 3.0f) << "90 / 30, the stage that ran last";
    for (platform::MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->sharedMaterial(), shared) << "no per-renderer copy is made";
    }

    platform::SceneObject& alone = f.engine.CreateObject("Stage");
    alone.GetTransform().SetLocalScale({8.0f, 1.0f, 100.0f});
    auto* renderer = f.engine.CreateObject("Floor", &alone.GetTransform())
                         .AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    // A material of its own keeps the two earlier stages, still in the scene, from writing the
    // value read here. The expected 5 means a default divider of 20.
    auto own = std::make_shared<platform::Material>();
    renderer->SetSharedMaterial(own);
    auto* stage = alone.AddComponent<game::Stage>();
    f.Step();
    EXPECT_FLOAT_EQ(own->GetFloat("_Tiling"), 5.0f) << "100 with the default divider";
    // The test never assigns mr, so the stage must have found the renderer on its child by itself.
    EXPECT_EQ(stage->mr.Get(), renderer);
}

}  // namespace
