#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

SceneObject& MakeGround(Engine& engine) {
    SceneObject& ground = MakeObject(engine, "Ground", {0, -0.5f, 0});
    AddBox(ground, {100, 1, 200});
    return ground;
}

// A dropped ring ball: up and forward, lands, and settles on the ground.
TEST(Bodies, LaunchedBallLandsAndStaysOnTheGround) {
    Engine engine;
    MakeGround(engine);
    SceneObject& ball = MakeObject(engine, "Ball", {0, 1, 0});
    AddSphere(ball, 0.25f);
    Rigidbody& rb = AddBody(ball, false);
    rb.SetVelocity({0, 8, 17});
    auto* log = ball.AddComponent<ContactLog>();

    StepFrames(engine, 30);
    EXPECT_GT(ball.GetTransform().Position().y, 2.0f) << "it flies up first";
    float highestLate = -1e9f;
    float lowestLate = 1e9f;
    for (int i = 0; i < 300; ++i) {
        engine.Step(kFrame);
        if (i >= 180) {
            highestLate = std::max(highestLate, ball.GetTransform().Position().y);
            lowestLate = std::min(lowestLate, ball.GetTransform().Position().y);
        }
    }
    EXPECT_NEAR(lowestLate, 0.25f, 0.05f) << "does not sink";
    EXPECT_NEAR(highestLate, 0.25f, 0.05f) << "does not keep bouncing";
    EXPECT_GT(ball.GetTransform().Position().z, 10.0f);
    EXPECT_NEAR(rb.Velocity().y, 0.0f, 0.1f);
    ASSERT_FALSE(log->collisions.empty());
    EXPECT_EQ(log->collisions.front(), "Ground");
}

TEST(Bodies, KinematicSwitchAtRunTime) {
    Engine engine;
    MakeGround(engine);
    SceneObject& ball = MakeObject(engine, "Ball", {0, 5, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& rb = AddBody(ball, true);
    StepFrames(engine, 30);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(0, 5, 0)) << "kinematic: gravity ignored";

    // Released: the velocity set while it was still kinematic carries over.
    rb.isKinematic = false;
    rb.SetVelocity({0, 0, 3});
    StepFrames(engine, 30);
    const Vector3 released = ball.GetTransform().Position();
    EXPECT_LT(released.y, 4.0f);
    EXPECT_GT(released.z, 1.0f);

    rb.isKinematic = true;
    StepFrames(engine, 30);
    EXPECT_EQ(ball.GetTransform().Position(), released) << "held again where it was";
    ball.GetTransform().SetPosition({1, 2, 3});
    StepFrames(engine, 3);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3(1, 2, 3)) << "moved by code only";
}

TEST(Bodies, KinematicMoverPushesDynamicBody) {
    Engine engine;
    MakeGround(engine);
    SceneObject& box = MakeObject(engine, "Box", {0, 0.5f, 2});
    AddBox(box, {1, 1, 1});
    AddBody(box, false);
    SceneObject& pusher = MakeObject(engine, "Pusher", {0, 0.5f, 0});
    AddBox(pusher, {1, 1, 1});
    AddBody(pusher, true);
    for (int i = 0; i < 120; ++i) {
        pusher.GetTransform().SetPosition({0, 0.5f, 0.05f * i});
        engine.Step(kFrame);
    }
    EXPECT_GT(box.GetTransform().Position().z, 6.0f);
}

// The pusher travels and stops while the world holds no dynamic body, then a box appears against
// it: the box is pushed at the pusher's pace, not at one measured from where the pusher was long
// ago. One fixed step a frame, so each frame's move is one step's.
TEST(Bodies, PusherThatMovedBeforeAnyDynamicBodyPushesAtItsOwnPace) {
    Engine engine;
    const double step = engine.GetTime().fixedDeltaTime;
    MakeGround(engine);
    SceneObject& pusher = MakeObject(engine, "Pusher", {0, 0.5f, -30});
    AddBox(pusher, {1, 1, 1});
    AddBody(pusher, true);
    for (int i = 0; i < 90; ++i) {
        pusher.GetTransform().SetPosition({0, 0.5f, std::min(0.0f, -30.0f + 0.5f * i)});
        engine.Step(step);
    }
    SceneObject& box = MakeObject(engine, "Box", {0, 0.5f, 1});
    AddBox(box, {1, 1, 1});
    Rigidbody& rb = AddBody(box, false);
    constexpr float kSpeed = 3.0f;
    for (int i = 1; i <= 30; ++i) {
        pusher.GetTransform().SetPosition({0, 0.5f, kSpeed * static_cast<float>(step) * i});
        engine.Step(step);
        ASSERT_LT(glm::length(rb.Velocity()), 2.0f * kSpeed) << "step " << i;
    }
    EXPECT_GT(box.GetTransform().Position().z, 1.0f + kSpeed * 0.5f * 30 * step) << "pushed along";
}

// A fast body's step predicts its contact with the wall ahead; destroyed right after, it leaves
// that prediction behind for the next step, which the world without it must drop, not report.
TEST(Bodies, FastBodyDestroyedBeforeAWallLeavesNoContactBehind) {
    Engine engine;
    const double step = engine.GetTime().fixedDeltaTime;
    SceneObject& wall = MakeObject(engine, "Wall", {0, 0, 3});
    AddBox(wall, {10, 10, 0.2f});
    auto* wallLog = wall.AddComponent<ContactLog>();
    SceneObject& ball = MakeObject(engine, "Ball", {0, 0, 1});
    AddSphere(ball, 0.25f);
    Rigidbody& rb = AddBody(ball, false);
    rb.useGravity = false;
    rb.SetVelocity({0, 0, 2.0f / static_cast<float>(step)});  // 2 m a step: the wall is in reach
    engine.Step(step);
    EXPECT_EQ(wallLog->collisions, std::vector<std::string>{"Ball"});
    engine.DestroyImmediate(&ball);
    for (int i = 0; i < 3; ++i) {
        engine.Step(step);
    }
    EXPECT_EQ(wallLog->collisions, std::vector<std::string>{"Ball"});
    EXPECT_EQ(engine.GetModule<Physics>().BodyCount(), 1u);
}

TEST(Bodies, GravitySwitchAndFrozenRotation) {
    Engine engine;
    SceneObject& floating = MakeObject(engine, "Floating", {0, 3, 0});
    AddSphere(floating, 0.5f);
    Rigidbody& rb = AddBody(floating, false);
    rb.useGravity = false;
    rb.constraints = kFreezeRotation;
    rb.SetAngularVelocity({0, 5, 0});
    StepFrames(engine, 30);
    EXPECT_NEAR(floating.GetTransform().Position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(glm::length(rb.AngularVelocity()), 0.0f, 1e-4f);
    rb.useGravity = true;
    StepFrames(engine, 30);
    EXPECT_LT(floating.GetTransform().Position().y, 2.0f);
}

TEST(Bodies, ImpulseChangesVelocityByMass) {
    Engine engine;
    SceneObject& o = MakeObject(engine, "O", {0, 0, 0});
    AddSphere(o, 0.5f);
    Rigidbody& rb = AddBody(o, false);
    rb.useGravity = false;
    rb.mass = 2.0f;
    engine.Step(kFrame * 2);
    rb.AddForce({0, 0, 4}, ForceMode::Impulse);
    EXPECT_NEAR(rb.Velocity().z, 2.0f, 1e-5f);
    rb.AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.Velocity().z, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
