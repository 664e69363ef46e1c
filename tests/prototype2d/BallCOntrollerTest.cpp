/*
 * Checks a ball that is aimed by holding the pointer, launched on release, slowed every frame and
 * made to splat by coloured triggers. The fixture builds the ball at the origin of a world without
 * gravity, and the tests drive it through the world's pointer and frame calls, then read the body,
 * the aim line and the splat log. The slow-down arithmetic is also checked directly through static
 * functions, which need no world.
 */
#include <gtest/gtest.h>

#include "Playground.h"
#include "gameplay/Splatter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "prototype2d/BallCOntroller.h"

namespace {

using namespace playground;
using game::BallCOntroller;

class BallCOntrollerTest : public ::testing::Test {
  protected:
    // Gravity is off so that a resting ball stays at zero velocity and the expected speeds need no
    // fall added. The line, body and collider are added before the controller, which is expected
    // to have found its line and body by the time the tests look. The line starts disabled, so a
    // test that sees it enabled knows the press did it.
    void SetUp() override {
        world.engine.GetModule<platform::Physics2D>().SetGravity({0, 0});
        platform::SceneObject& o = world.engine.CreateObject("Ball");
        o.AddComponent<platform::LineRenderer>()->SetEnabled(false);
        body = o.AddComponent<platform::Rigidbody2D>();
        o.AddComponent<platform::CircleCollider2D>()->radius = 0.25f;
        ball = o.AddComponent<BallCOntroller>();
        ball->splatter = world.SplatTemplate();
        world.Frame();
    }

    platform::LineRenderer& Line() { return *ball->lineRenderer; }

    Playground world;
    platform::Rigidbody2D* body = nullptr;
    BallCOntroller* ball = nullptr;
};

TEST_F(BallCOntrollerTest, FindsItsPartsOnCreation) {
    EXPECT_EQ(ball->mybody.Get(), body);
    ASSERT_TRUE(ball->lineRenderer);
    EXPECT_EQ(Line().PositionCount(), 2);
    EXPECT_FLOAT_EQ(ball->speed, 2.0f);
    EXPECT_FALSE(ball->addForce);
}

TEST_F(BallCOntrollerTest, AimLineFollowsThePointerWhileHeld) {
    world.PointerDown({-1, 1});
    EXPECT_TRUE(Line().Enabled());
    // The line starts at the ball, which the fixture leaves at the origin. The far end must have z
    // exactly 0, although the camera sits at z = -10, so that the line stays in the plane of play.
    EXPECT_EQ(Line().GetPosition(0), Vector3(0, 0, 0));
    EXPECT_NEAR(Line().GetPosition(1).x, -1.0f, 1e-4f);
    EXPECT_NEAR(Line().GetPosition(1).y, 1.0f, 1e-4f);
    EXPECT_EQ(Line().GetPosition(1).z, 0.0f);

    world.PointerMove({-2, -1});
    EXPECT_NEAR(Line().GetPosition(1).x, -2.0f, 1e-4f);
    EXPECT_NEAR(Line().GetPosition(1).y, -1.0f, 1e-4f);
    EXPECT_EQ(body->Velocity(), Vector2(0, 0));

    world.PointerUp({-2, -1});
    EXPECT_FALSE(Line().Enabled());
}

// The direction runs from the ball to the pointer and the launch goes against it: a pointer at x =
// -3 gives a negative direction.x and a positive velocity of 3 * 2 = 6. The slow-down already acts
// in the release frame and takes off 0.01.
TEST_F(BallCOntrollerTest, ReleaseLaunchesAwayFromThePointerAtSpeedPerUnitOfPull) {
    world.PointerDown({-3, 0});
    world.PointerUp({-3, 0});
    EXPECT_FALSE(ball->addForce);
    // 3 units of pull at speed 2, less this frame's slow-down.
    EXPECT_NEAR(body->Velocity().x, 6.0f - 0.01f, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 1e-4f);
    EXPECT_LT(ball->direction.x, 0.0f);
    EXPECT_EQ(ball->direction.z, 0.0f);
    // Turned towards the release point.
    EXPECT_NEAR(std::fabs(ball->GetTransform().EulerAngles().z), 180.0f, 0.1f);
}

TEST_F(BallCOntrollerTest, ReleaseExactlyOnTheBallKeepsItsPoseFinite) {
    // The pointer's world point lies in the camera's plane: put the ball there to pull it by 0.
    ball->GetTransform().SetPosition({0, 0, -10});
    world.Frame();
    // A pull of length 0 has no direction to normalise. The expected result is a zero direction,
    // no launch and a finite pose, where a division by the length would give NaN.
    world.Tap({0, 0});
    EXPECT_EQ(ball->distance, 0.0f);
    EXPECT_EQ(ball->direction, Vector3(0, 0, 0));
    EXPECT_TRUE(platform::math::IsFinite(ball->GetTransform().Position()));
    EXPECT_TRUE(platform::math::IsFinite(ball->GetTransform().Rotation()));
    EXPECT_EQ(body->Velocity(), Vector2(0, 0));
    // Two more frames show that no NaN reaches the position later, through the body.
    world.Frames(2);
    EXPECT_TRUE(platform::math::IsFinite(ball->GetTransform().Position()));
}

// The tests run one after another on the changed value: a component under the step ends up
// positive whatever its sign, and keeps its size only when it is exactly half a step.
TEST(BallSlowDown, StepsEachComponentTowardsZeroButNeverSlowsASmallOne) {
    // The step is 0.01 per component. 0.015 drops to 0.005 and stops there; 0.003 drops to -0.007
    // and is then raised back to 0.003; -0.005 is raised to 0.005. Zero matches neither test and
    // stays. Both components are handled independently, so one may change while the other is kept.
    struct Case {
        Vector2 before;
        Vector2 after;
    } cases[] = {
        {{0.005f, 0.0f}, {0.005f, 0.0f}}, {{-0.005f, 0.003f}, {0.005f, 0.003f}},
        {{1.0f, 0.0f}, {0.99f, 0.0f}},    {{-1.0f, 2.0f}, {-0.99f, 1.99f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}},     {{0.015f, -0.5f}, {0.005f, -0.49f}},
    };
    for (const Case& c : cases) {
        const Vector2 after = BallCOntroller::SlowDown(c.before);
        EXPECT_NEAR(after.x, c.after.x, 1e-6f) << c.before.x << ", " << c.before.y;
        EXPECT_NEAR(after.y, c.after.y, 1e-6f) << c.before.x << ", " << c.before.y;
    }
    // The spin follows the same pattern with a step of 2: 10 becomes 8, 1 goes to -1 and back to
    // 1, and -1.5 ends at 0.5.
    EXPECT_FLOAT_EQ(BallCOntroller::SlowDownSpin(10.0f), 8.0f);
    EXPECT_FLOAT_EQ(BallCOntroller::SlowDownSpin(-10.0f), -8.0f);
    EXPECT_FLOAT_EQ(BallCOntroller::SlowDownSpin(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(BallCOntroller::SlowDownSpin(-1.5f), 0.5f);
}

TEST_F(BallCOntrollerTest, SlowsTheBodyEveryFrame) {
    body->SetVelocity({1.0f, 0.0f});
    body->SetAngularVelocity(9.0f);
    world.Frames(10);
    // Ten frames take 10 * 0.01 = 0.1 off the speed. The spin needs four frames to get from 9 to
    // 1, and the other six leave it alone.
    EXPECT_NEAR(body->Velocity().x, 0.9f, 1e-3f);
    EXPECT_NEAR(body->AngularVelocity(), 1.0f, 1e-3f);  // 9 -> 7 -> 5 -> 3 -> 1, then kept

    // Both values start below their step, so ten frames must leave them unchanged.
    body->SetVelocity({0.005f, 0.0f});
    body->SetAngularVelocity(1.0f);
    world.Frames(10);
    EXPECT_NEAR(body->Velocity().x, 0.005f, 1e-4f);
    EXPECT_NEAR(body->AngularVelocity(), 1.0f, 1e-3f);

    body->SetVelocity({1.0f, 0.0f});
    // About a hundred frames use up the speed of 1. What rounding leaves is smaller than a step,
    // so the remaining frames hold it between 0 and 0.01 instead of bringing it to rest.
    world.Frames(200);
    EXPECT_GT(body->Velocity().x, 0.0f);
    EXPECT_LT(body->Velocity().x, 0.01f);
}

TEST_F(BallCOntrollerTest, SplatsInTheColourOfTheColouredObjectsItPassesThrough) {
    struct Case {
        const char* name;
        const char* tag;
        platform::Color color;
        bool splat;
    } cases[] = {
        {"opaque-ish colour", "Colors", {0.2f, 0.4f, 0.6f, 0.8f}, true},
        {"fully transparent colour", "Colors", {1.0f, 0.0f, 0.0f, 0.0f}, true},
        {"not a coloured object", "Surface", {0.2f, 0.4f, 0.6f, 0.8f}, false},
    };
    // The cases share one world, so each gets its own shape 5 units further right, at x = 3, 8 and
    // 13. The ball is put down beyond the earlier shapes and does not cross them again.
    float x = 3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.splats->positions.clear();
        platform::SceneObject& shape = world.engine.CreateObject(c.name);
        shape.SetTag(c.tag);
        shape.GetTransform().SetPosition({x, 0.0f, 0.25f});
        shape.AddComponent<platform::SpriteRenderer>()->color = c.color;
        shape.AddComponent<platform::BoxCollider2D>()->isTrigger = true;

        ball->GetTransform().SetPosition({x - 2.0f, 0.0f, 0.0f});
        body->SetVelocity({6.0f, 0.0f});
        // The ball starts 2 units left of the shape at 6 units a second and reaches its centre in
        // roughly 20 frames. The limit of 60 lets it pass right through, so an empty log in the
        // last case means that the shape was crossed without a splat.
        int frames = 0;
        while (world.splats->positions.empty() && frames < 60) {
            world.Frame();
            ++frames;
        }
        if (!c.splat) {
            EXPECT_TRUE(world.splats->positions.empty());
            x += 5.0f;
            continue;
        }
        ASSERT_EQ(world.splats->positions.size(), 1u);
        // The splat belongs at the shape's own position. Its z of 0.25 tells it apart from the
        // ball, which moves at z = 0.
        EXPECT_EQ(world.splats->positions[0], Vector3(x, 0.0f, 0.25f));
        std::vector<game::Splatter*> live = world.engine.FindObjectsOfType<game::Splatter>();
        // The log is written when a copy is created, so it holds one entry even for a splat that
        // no longer exists. The search for live splats tells the two outcomes apart.
        if (c.color.a <= 0.0f) {
            // Gone at the end of the frame it was made in.
            EXPECT_TRUE(live.empty());
        } else {
            ASSERT_EQ(live.size(), 1u);
            EXPECT_FALSE(live[0]->randomColor);
            const platform::Color shown = live[0]->meshRenderer->material()->color;
            EXPECT_FLOAT_EQ(shown.r, c.color.r);
            EXPECT_FLOAT_EQ(shown.g, c.color.g);
            EXPECT_FLOAT_EQ(shown.b, c.color.b);
            EXPECT_NEAR(shown.a, c.color.a, 0.01f);
            // A splat left alive would be counted again in the next case, where exactly one is
            // expected. The frame after it runs before that case is set up.
            world.engine.Destroy(&live[0]->Owner());
        }
        world.Frame();
        x += 5.0f;
    }
}

}  // namespace
