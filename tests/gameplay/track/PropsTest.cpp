/*
 * Runs the moving, following, hopping and time-slowing props through the fixture's engine and
 * checks where they end up. A test places a prop, steps frames of a sixtieth of a second, then
 * reads its transform, its component or the engine's clock. Scripted input lasts for one frame
 * only, so it is set just before the frame that should see it. The slow motion tests change the
 * engine's time scale, yet their frame counts still measure real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TrackFixture.h"
#include "gameplay/BallSpanner.h"
#include "gameplay/FollowObject.h"
#include "gameplay/FollowObject1.h"
#include "gameplay/JumpAndFlip.h"
#include "gameplay/Ossilator.h"
#include "gameplay/PlayerControler.h"
#include "gameplay/RotateObject.h"
#include "gameplay/SlowMotion.h"
#include "gameplay/SlowMotionGate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "scenes/TrackPieces.h"

namespace {

using platform::SceneObject;
using platform::Vector3;

class PropsTest : public track_test::TrackFixture {};

TEST_F(PropsTest, BallRowReplacesWhatStoodUnderItWithItsBalls) {
    SceneObject& row =
        scenes::AddBallRow(*stage, {.start = {1, 0.5f, 10}, .count = 4, .ballKind = 2});
    // Three children are put under the row before its first frame. Ending with 4 children instead
    // of 7 shows that the row clears what it finds before it spawns.
    for (int i = 0; i < 3; ++i) {
        engine.CreateObject("Placed", &row.GetTransform());
    }
    Frames(1);
    platform::Transform& t = row.GetTransform();
    ASSERT_EQ(t.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // With no spacing given the balls stand one unit apart along the row's local z, at 0, 1, 2
        // and 3.
        EXPECT_EQ(t.GetChild(i).LocalPosition(), Vector3(0, 0, static_cast<float>(i)));
        EXPECT_EQ(t.GetChild(i).Object().GetComponent<game::Ball>()->ballType, 2);
        EXPECT_EQ(t.GetChild(i).Object().Tag(), "BallObject");
    }
}

TEST_F(PropsTest, BallRowCountsOfZeroOrLessSpawnNothingAndGapsFollowTheRowsAxis) {
    SceneObject& empty = scenes::AddBallRow(*stage, {.count = -2});
    SceneObject& turned = scenes::AddBallRow(*stage, {.count = 3, .spacing = 2.0f});
    // A yaw of 90 degrees points the row's z axis along world +X. The ball at index 2 with a
    // spacing of 2 therefore lands at x = 4, which it would not do if the gaps were laid along the
    // world's z.
    turned.GetTransform().SetEulerAngles({0, 90, 0});
    Frames(1);
    EXPECT_EQ(empty.GetTransform().ChildCount(), 0);
    EXPECT_NEAR(turned.GetTransform().GetChild(2).Position().x, 4.0f, 1e-4f);
}

TEST_F(PropsTest, RotatingPropTurnsUntilTheFirstTapOnly) {
    game::GamePlayControler& bootstrap = Bootstrap();
    SceneObject& prop = scenes::AddRotatingProp(*stage, {});
    // For a rotation about y alone, twice atan2(y, w) gives the yaw, here turned into degrees. It
    // would not be right for a prop that also tilts.
    auto angle = [&] {
        const platform::Quaternion q = prop.GetTransform().Rotation();
        return glm::degrees(2.0f * std::atan2(q.y, q.w));
    };
    Frames(1);
    const float first = angle();
    Frames(60);
    // Sixty frames are one second, so the prop turns 20 degrees per second.
    EXPECT_NEAR(angle() - first, 20.0f, 0.05f);
    bootstrap.gameControler->SetGameStart(true);
    // Read after the flag is set but before another frame runs. One more frame of turning would
    // add a third of a degree, far beyond the tolerance below.
    const float stopped = angle();
    Frames(30);
    EXPECT_NEAR(angle(), stopped, 1e-4f);
    // It does not resume once the run has ended.
    bootstrap.gameControler->SetGameOver(true);
    Frames(30);
    EXPECT_NEAR(angle(), stopped, 1e-4f);
}

TEST_F(PropsTest, OscillatorSwingsWithinItsClamp) {
    // The cases are a swing that fits inside its limits, one cut off on both sides, and one with
    // uneven limits. In the last, magnitude 2 is cut to -1 on the left and 0.5 on the right.
    const struct { float magnitude, minX, maxX; } cases[] = {{2, -5, 5}, {6, -5, 5}, {2, -1, 0.5f}};
    for (const auto& c : cases) {
        game::Ossilator swing;
        swing.magnitude = c.magnitude;
        swing.minXOffset = c.minX;
        swing.maxXOffset = c.maxX;
        float lo = 1e9f, hi = -1e9f;
        // The samples run from 0 to 7.99 s, longer than 2 pi, so at a frequency of 1 they take in
        // a whole swing with both of its peaks.
        for (int i = 0; i < 800; ++i) {
            const float x = swing.OffsetAt(static_cast<float>(i) * 0.01f);
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        EXPECT_NEAR(lo, std::max(-c.magnitude, c.minX), 1e-3f);
        EXPECT_NEAR(hi, std::min(c.magnitude, c.maxX), 1e-3f);
    }
}

TEST_F(PropsTest, OscillatorMovesOnlyLocalXAndDrawsARandomFrequency) {
    SceneObject& block =
        scenes::AddOscillator(*stage, {.position = {3, 0.5f, 12}, .isObstacle = false});
    auto* swing = block.GetComponent<game::Ossilator>();
    std::vector<game::Ossilator*> random;
    for (int i = 0; i < 4; ++i) {
        random.push_back(scenes::AddOscillator(*stage, {.frequency = 3.0f, .randomFrequency = true})
                             .GetComponent<game::Ossilator>());
    }
    Frames(30);
    const Vector3 p = block.GetTransform().LocalPosition();
    // The swing sets local x instead of adding to it: the starting x of 3 has no part in the
    // expected value, which is the magnitude 2 times the sine of the engine's time.
    EXPECT_NEAR(p.x, 2.0f * std::sin(static_cast<float>(engine.GetTime().time)), 1e-4f);
    EXPECT_EQ(p.y, 0.5f);
    EXPECT_EQ(p.z, 12.0f);
    EXPECT_EQ(swing->frequency, 1.0f);
    // Each draws its own frequency within plus or minus the one it was given.
    for (size_t i = 0; i < random.size(); ++i) {
        EXPECT_GE(random[i]->frequency, -3.0f);
        EXPECT_LE(random[i]->frequency, 3.0f);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(random[i]->frequency, random[j]->frequency) << i << " and " << j;
        }
    }
}

TEST_F(PropsTest, FollowerKeepsToTheCentreLineAtTheTargetsZ) {
    SceneObject& runner = engine.CreateObject("Runner");
    runner.GetTransform().SetPosition({3, 2, 17});
    SceneObject& follower = scenes::AddFollower(*stage, {.target = &runner.GetTransform()});
    follower.GetTransform().SetEulerAngles({10, 20, 30});
    Frames(1);
    // Only z is taken from the target. Its x of 3 and y of 2 are dropped, and the tilt given to
    // the follower is undone.
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 0, 17));
    EXPECT_NEAR(glm::angle(follower.GetTransform().Rotation()), 0.0f, 1e-4f);
    // The follower outlives its target here. It has to notice that the target is gone and stay
    // where it was.
    engine.DestroyImmediate(&runner);
    Frames(1);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 0, 17));
}

TEST_F(PropsTest, JoystickFollowerRunsOnWithThePointerUpAndSteersWhileHeld) {
    namespace UiLayout = platform::ui::UiLayout;
    engine.CreateObject("EventSystem").AddComponent<platform::ui::EventSystem>();
    SceneObject& area =
        UiLayout::CreateStretched(UiLayout::CreateCanvas(engine, "Controls"), "StickArea");
    UiLayout::AddImage(area, platform::colors::clear);
    SceneObject& pad = UiLayout::CreateAt(area, "Background", {0.5f, 0.5f}, {200, 200});
    SceneObject& knob = UiLayout::CreateAt(pad, "Handle", {0.5f, 0.5f}, {80, 80});
    auto* stick = area.AddComponent<platform::ui::Joystick>();
    stick->SetGraphics(pad.GetComponent<platform::ui::RectTransform>(),
                       knob.GetComponent<platform::ui::RectTransform>());
    SceneObject& object = engine.CreateObject("Follower");
    auto* follower = object.AddComponent<game::FollowObject1>();
    follower->joystick = stick;
    // One second with no pointer at all: the follower covers more than 9 units along z and does
    // not drift sideways, so running forward does not depend on the stick.
    Frames(60);
    EXPECT_EQ(object.GetTransform().Position().x, 0.0f);
    EXPECT_GT(object.GetTransform().Position().z, 9.0f);

    // A drag to the right steers it out to its limit; released, it runs on where it is.
    const platform::Vector2 press{engine.ScreenWidth() * 0.5f, engine.ScreenHeight() * 0.3f};
    // Holds the pointer for one frame. ManualInput clears its frame after each sample, so a long
    // hold has to be fed in again every frame, with pointerDown true only on the first.
    auto hold = [&](platform::Vector2 at, bool down) {
        input->next.pointerPresent = true;
        input->next.pointerDown = down;
        input->next.pointerHeld = true;
        input->next.pointerPosition = at;
        Frames(1);
    };
    hold(press, true);
    EXPECT_TRUE(follower->Dragging());
    for (int i = 0; i < 60; ++i) {
        hold(press + platform::Vector2(engine.ScreenWidth() * 0.4f, 0), false);
    }
    EXPECT_NEAR(object.GetTransform().Position().x, follower->maxXPos, 0.01f);
    input->next.pointerPresent = true;
    // pointerHeld stays false here because the previous sample cleared it, so this frame carries
    // the release alone.
    input->next.pointerUp = true;
    Frames(1);
    EXPECT_FALSE(follower->Dragging());
    const float zReleased = object.GetTransform().Position().z;
    Frames(30);
    EXPECT_NEAR(object.GetTransform().Position().x, follower->maxXPos, 0.01f);
    // Thirty frames are half a second, so this asks for more than 8 units per second after the
    // release.
    EXPECT_GT(object.GetTransform().Position().z, zReleased + 4.0f);
}

TEST_F(PropsTest, ShortHopDoesNotFlipAndLongHopFlipsOnce) {
    const struct {
        Vector3 start;
        Vector3 destination;
        bool flips;
    } cases[] = {
        {{0.5f, 0, 0}, {0, 0, 0}, false},
        {{2, 0, 0}, {0, 0, 0}, true},
        {{0, 3, 0}, {0, 0, 0}, false},  // straight down: nothing to flip about
    };
    for (const auto& c : cases) {
        SceneObject& object = engine.CreateObject("Hopper");
        object.GetTransform().SetPosition(c.start);
        auto* hop = object.AddComponent<game::JumpAndFlip>();
        Frames(1);
        hop->JumpTo(c.destination, 0.5f);
        EXPECT_TRUE(hop->Jumping());
        float largestTurn = 0.0f;
        // A half-second hop takes about 30 frames. The limit of 40 keeps a hop that never ends
        // from hanging the test, and the check after the loop then fails instead.
        for (int i = 0; i < 40 && hop->Jumping(); ++i) {
            const platform::Quaternion q = object.GetTransform().Rotation();
            // Checked every frame because the vertical case has no sideways direction to take a
            // flip axis from, and normalising a zero-length axis gives NaN, which would spread
            // into the transform.
            ASSERT_TRUE(platform::math::IsFinite(q));
            largestTurn = std::max(largestTurn, glm::angle(q));
            Frames(1);
        }
        EXPECT_FALSE(hop->Jumping());
        // The turn is in radians, so anything above 1, about 57 degrees, counts as a flip. The
        // largest angle seen is compared, since the object is upright again when it lands.
        EXPECT_EQ(largestTurn > 1.0f, c.flips) << "from x " << c.start.x << " y " << c.start.y;
        EXPECT_EQ(object.GetTransform().Position(), c.destination);
        EXPECT_NEAR(glm::angle(object.GetTransform().Rotation()), 0.0f, 1e-4f);
    }
}

TEST_F(PropsTest, HopFromHeightDropsToTheArcAndEndsAtTheDestination) {
    SceneObject& object = engine.CreateObject("Hopper");
    object.GetTransform().SetPosition({0, 3, 0});
    auto* hop = object.AddComponent<game::JumpAndFlip>();
    Frames(1);
    hop->JumpTo({1, 2, 0}, 0.5f);
    // The arc is absolute: its first point is at height 0.
    EXPECT_EQ(object.GetTransform().Position().y, 0.0f);
    hop->JumpTo({-2, 0, 0}, 0.5f);  // ignored while hopping
    Frames(40);
    // The hop ends at the height of its destination even though the arc began at 0, and the second
    // target of -2 has left no trace.
    EXPECT_EQ(object.GetTransform().Position(), Vector3(1, 2, 0));
}

TEST_F(PropsTest, SpaceKeyHopsToAWholeUnitSpotNearTheOrigin) {
    SceneObject& object = scenes::AddJumpingProp(*stage, {.position = {0, 0, 0}});
    auto* hop = object.GetComponent<game::JumpAndFlip>();
    // The destination is random, so many draws are checked. Whole numbers are required of x only;
    // y just has to stay within 2 of the origin.
    for (int i = 0; i < 50; ++i) {
        const Vector3 d = hop->RandomDestination();
        EXPECT_EQ(d.x, std::round(d.x));
        EXPECT_LE(std::fabs(d.x), 2.0f);
        EXPECT_LE(std::fabs(d.y), 2.0f);
        EXPECT_EQ(d.z, 0.0f);
    }
    Frames(1);
    input->next.keysDown.push_back(platform::Key::Space);
    Frames(1);
    EXPECT_TRUE(hop->Jumping());
    Frames(40);
    EXPECT_FALSE(hop->Jumping());
    // The event entry point accepts a null event and starts hopping at once, without waiting for a
    // frame.
    hop->Jump(nullptr);
    EXPECT_TRUE(hop->Jumping());
    // Eight frames are about 0.13 s, enough for a hop of 0.1 s but far too short for one of half a
    // second.
    Frames(8);
    EXPECT_FALSE(hop->Jumping()) << "an event hop takes 0.1 s";
}

TEST_F(PropsTest, SlowDownRecoversToFullSpeedAfterItsLastStart) {
    auto* slow = scenes::AddSlowMotion(*stage).GetComponent<game::SlowMotion>();
    Frames(1);
    platform::Time& time = engine.GetTime();
    slow->DoSlowDown();
    EXPECT_FLOAT_EQ(time.timeScale, 0.05f);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.001f);
    Frames(30);
    // Half a second of real time at 0.5 per second lifts the scale from 0.05 to about 0.3.
    EXPECT_GT(time.timeScale, 0.25f);
    // Starting again part way through the climb puts the scale back at its lowest, and the
    // recovery is counted from here.
    slow->DoSlowDown();
    EXPECT_FLOAT_EQ(time.timeScale, 0.05f);
    // 1.9 s of real time to climb from 0.05 to 1.
    Frames(113);
    // At 60 frames a second 1.9 s is 114 frames. After 113 the scale is about 0.99, and the next
    // two frames carry it past the end.
    EXPECT_LT(time.timeScale, 1.0f);
    Frames(2);
    EXPECT_EQ(time.timeScale, 1.0f);
    Frames(10);
    EXPECT_EQ(time.timeScale, 1.0f) << "never above 1";
    EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.001f) << "the fixed step is not restored";
}

TEST_F(PropsTest, SlowMotionGateSlowsTimeOnceForTheRunnerOnly) {
    SceneObject& gate = scenes::AddSlowMotionGate(*stage, 20.0f);
    platform::Time& time = engine.GetTime();
    Frames(1);
    // A shot ball flying through leaves time alone.
    SceneObject& shot = MakeBall(0, {0, 1, 18});
    shot.AddComponent<platform::SphereCollider>()->isTrigger = true;
    auto* body = shot.AddComponent<platform::Rigidbody>();
    // A kinematic body is not moved by gravity or contacts, so the Translate calls alone carry the
    // ball from z 18 to z 24, across the gate at 20.
    body->isKinematic = true;
    for (int i = 0; i < 30; ++i) {
        shot.GetTransform().Translate({0, 0, 0.2f});
        Frames(1);
    }
    EXPECT_EQ(time.timeScale, 1.0f);

    SceneObject& runner = engine.CreateObject("Runner");
    runner.GetTransform().SetPosition({5, 0, 18});
    runner.AddComponent<platform::Rigidbody>()->isKinematic = true;
    auto* box = runner.AddComponent<platform::BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 1, 0};
    runner.AddComponent<game::PlayerControler>();
    // Stops on the frame in which time slows. Stepping on would let the scale climb again and miss
    // the limit of 0.1 checked below.
    for (int i = 0; i < 30 && time.timeScale == 1.0f; ++i) {
        runner.GetTransform().Translate({0, 0, 0.2f});
        Frames(1);
    }
    EXPECT_LT(time.timeScale, 0.1f) << "the runner crossing the line, off centre, slows time";
    EXPECT_TRUE(gate.GetComponent<game::SlowMotionGate>()->Crossed());
    // Over three seconds of real time, well past the 1.9 s that a recovery takes, so a later
    // slowdown would stand out against a scale of 1.
    Frames(200);
    EXPECT_EQ(time.timeScale, 1.0f);
    // Back and forth through the line does not slow time again.
    runner.GetTransform().SetPosition({0, 0, 18});
    Frames(2);
    runner.GetTransform().SetPosition({0, 0, 22});
    Frames(2);
    EXPECT_EQ(time.timeScale, 1.0f);
}

}  // namespace
