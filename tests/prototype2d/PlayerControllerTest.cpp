#include <gtest/gtest.h>

#include "Playground.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "prototype2d/PlayerController.h"

namespace {

using namespace playground;
using platform::Key;

struct Runner {
    game::PlayerController* controller;
    platform::Rigidbody2D* body;
};

// The returned pointers refer to components of the new object and are not owned by the caller. The
// template logs into the same world's splat list, so the character and the checks must use one
// world.
Runner MakeRunner(Playground& world, float x) {
    platform::SceneObject& o = world.engine.CreateObject("Character");
    o.GetTransform().SetPosition({x, 0, 0});
    auto* body = o.AddComponent<platform::Rigidbody2D>();
    body->freezeRotation = true;
    o.AddComponent<platform::BoxCollider2D>();
    auto* controller = o.AddComponent<game::PlayerController>();
    controller->splatter = world.SplatTemplate();
    return {controller, body};
}

// The tag also serves as the object's name. The tile is a trigger, so the character runs through
// it instead of being stopped at its edge.
void MakeTile(Playground& world, const std::string& tag, Vector3 position) {
    platform::SceneObject& o = world.engine.CreateObject(tag);
    o.SetTag(tag);
    o.GetTransform().SetPosition(position);
    o.AddComponent<platform::BoxCollider2D>()->isTrigger = true;
}

// No gravity, and one fixed step per frame so that a key press is always seen by a step.
void Flatten(Playground& world) {
    world.engine.GetModule<platform::Physics2D>().SetGravity({0, 0});
    world.engine.GetTime().fixedDeltaTime = static_cast<float>(kFrame);
}

class PlayerControllerTest : public ::testing::Test {
  protected:
    void SetUp() override { Flatten(world); }
    Playground world;
};

TEST(PlayerControllerSplats, OnlyOnSurfacesEnteredWhileMovingRight) {
    // Sixty frames at speed 5 cover about 5 units: from x = -3 to about 2, or from 3 to about -2,
    // so both runs cross the tile at 0. The standing character overlaps the tile from the start
    // and enters it without moving right.
    struct Case {
        const char* name;
        float startX;
        bool holdKey;
        Key key;
        const char* tileTag;
        size_t splats;
    } cases[] = {
        {"moving right into a surface", -3.0f, true, Key::Right, "Surface", 1},
        {"moving left into a surface", 3.0f, true, Key::Left, "Surface", 0},
        {"standing on a surface", 0.0f, false, Key::Right, "Surface", 0},
        {"moving right into something else", -3.0f, true, Key::Right, "Colors", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps characters, held keys and logged splats from leaking
        // into the next.
        Playground local;
        Flatten(local);
        MakeTile(local, c.tileTag, {0, 0, 0.5f});
        MakeRunner(local, c.startX);
        if (c.holdKey) {
            local.HoldKey(c.key);
        }
        local.Frames(60);
        ASSERT_EQ(local.splats->positions.size(), c.splats);
        if (c.splats > 0) {
            // At the surface's own position, not where the character touched it.
            EXPECT_EQ(local.splats->positions[0], Vector3(0, 0, 0.5f));
        }
    }
}

TEST_F(PlayerControllerTest, RunsAtSpeedAndRemembersTheDirection) {
    Runner runner = MakeRunner(world, 0.0f);
    EXPECT_FLOAT_EQ(runner.controller->Speed(), 5.0f);
    EXPECT_FLOAT_EQ(runner.controller->JumpForce(), 12.0f);
    world.HoldKey(Key::Right);
    world.Frames(3);
    EXPECT_TRUE(runner.controller->Moving());
    EXPECT_FLOAT_EQ(runner.body->Velocity().x, 5.0f);

    // The release and the new press are delivered in the same frame, so there is no frame in
    // between with neither key held.
    world.input->keysUp.push_back(Key::Right);
    world.HoldKey(Key::Left);
    world.Frames(2);
    // Moving() turns false although the body runs at full speed to the left: it tells of running
    // right, not of motion in general.
    EXPECT_FALSE(runner.controller->Moving());
    EXPECT_FLOAT_EQ(runner.body->Velocity().x, -5.0f);
}

TEST_F(PlayerControllerTest, SpaceJumpsAtJumpForceKeepingTheRun) {
    Runner runner = MakeRunner(world, 0.0f);
    world.HoldKey(Key::Right);
    world.Frames(3);
    // The fall of -4 shows that a jump replaces the vertical speed: adding 12 would give 8. Right
    // is still held, so the run must stay at 5.
    runner.body->SetVelocity({runner.body->Velocity().x, -4.0f});
    world.HoldKey(Key::Space);
    world.Frame();
    EXPECT_FLOAT_EQ(runner.body->Velocity().y, 12.0f);
    EXPECT_FLOAT_EQ(runner.body->Velocity().x, 5.0f);
}

}  // namespace
