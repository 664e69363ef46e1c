/*
 * Checks two components that turn a tap into a splat: one fires a ray from its own position, the
 * other marks the tapped point itself. Both are given a layer mask and the playground's splat
 * template. The tests place boxes on a matching or a different layer, tap at a world point and
 * compare the splat log with hit points worked out from the box edges.
 */
#include <gtest/gtest.h>

#include "Playground.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "prototype2d/Shooter.h"
#include "prototype2d/SplashOnTap.h"

namespace {

using namespace playground;

// These are layer indices. The components take a bit mask, so 1 << 8 covers the first layer and
// leaves out the second.
constexpr int kSplattable = 8;
constexpr int kOther = 9;

void MakeBox(Playground& world, Vector2 at, int layer, float size = 1.0f, bool trigger = false) {
    platform::SceneObject& o = world.engine.CreateObject("Box");
    o.SetLayer(layer);
    o.GetTransform().SetPosition({at, 0.0f});
    auto* box = o.AddComponent<platform::BoxCollider2D>();
    box->size = {size, size};
    box->isTrigger = trigger;
}

// The line is added before the shooter and its first point is set to the shooter's position here.
// The second point is left for the shooter to move to the pointer.
game::Shooter& MakeShooter(Playground& world, Vector2 at) {
    platform::SceneObject& o = world.engine.CreateObject("Shooter");
    o.GetTransform().SetPosition({at, 0.0f});
    auto* line = o.AddComponent<platform::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {at, 0.0f});
    auto* shooter = o.AddComponent<game::Shooter>(1 << kSplattable);
    shooter->splatter = world.SplatTemplate();
    return *shooter;
}

void ExpectSplatsAt(const Playground& world, std::vector<Vector3> expected) {
    // A wrong count ends this helper at once, which keeps the loop from reading past the end of
    // the log.
    ASSERT_EQ(world.splats->positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(world.splats->positions[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(world.splats->positions[i].y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(world.splats->positions[i].z, 0.0f) << i;
    }
}

TEST(Shooter, AimLineEndsAtThePointer) {
    Playground world;
    game::Shooter& shooter = MakeShooter(world, {1, 1});
    // Moving the pointer without pressing must update the aim but fire nothing. The first point
    // stays at the shooter.
    world.PointerMove({-2, 3});
    platform::LineRenderer& line = *shooter.AimLine();
    EXPECT_EQ(line.GetPosition(0), Vector3(1, 1, 0));
    EXPECT_NEAR(line.GetPosition(1).x, -2.0f, 1e-4f);
    EXPECT_NEAR(line.GetPosition(1).y, 3.0f, 1e-4f);
    EXPECT_EQ(line.GetPosition(1).z, 0.0f);
    EXPECT_TRUE(world.splats->positions.empty());
}

TEST(Shooter, ATapFromTheOriginSplatsWhereTheShotHits) {
    Playground world;
    MakeShooter(world, {0, 0});
    MakeBox(world, {3, 0}, kSplattable);
    world.Frame();
    world.Tap({3, 0});
    // The box is 1 wide and centred on x = 3, so the ray from the origin meets its left side at
    // 2.5.
    ExpectSplatsAt(world, {{2.5f, 0, 0}});

    world.Frames(3);  // no new tap, no new splat
    EXPECT_EQ(world.splats->positions.size(), 1u);
}

TEST(Shooter, ShootsAlongTheWorldPointNotTowardsIt) {
    Playground world;
    MakeShooter(world, {0, 3});
    MakeBox(world, {3, 3}, kSplattable);     // under the pointer
    MakeBox(world, {4, 6.5f}, kSplattable);  // along (3, 3) from the shooter
    world.Frame();
    world.Tap({3, 3});
    // The world point (3, 3) is used as a direction, so the ray runs from (0, 3) through (3, 6)
    // and meets the left side of the second box, x = 3.5, at y = 6.5. Aiming at the pointer
    // instead would hit the first box at (2.5, 3).
    ExpectSplatsAt(world, {{3.5f, 6.5f, 0}});
}

TEST(Shooter, HitsOnlyItsLayersAndCountsTriggers) {
    Playground world;
    MakeShooter(world, {0, 0});
    // This box stands in front of the target. The ray must pass it because of its layer and stop
    // at the trigger behind, whose left side is at x = 3.5.
    MakeBox(world, {2, 0}, kOther);
    MakeBox(world, {4, 0}, kSplattable, 1.0f, true);
    world.Frame();
    world.Tap({4, 0});
    ExpectSplatsAt(world, {{3.5f, 0, 0}});
}

TEST(SplashOnTap, SplatsWhereATapLandsOnASplattableCollider) {
    struct Case {
        const char* name;
        Vector2 tap;
        // The first tap lies inside the box that spans 0 to 2 in x and -1 to 1 in y, the second
        // inside the trigger from -3.5 to -2.5 and 1.5 to 2.5. Both are off centre, which shows
        // that the splat goes to the tapped point and not to the middle of the box.
        bool hit;
    } cases[] = {
        {"on a splattable box", {1.2f, -0.3f}, true},
        {"on a splattable trigger", {-2.8f, 2.1f}, true},
        {"on a box of another layer", {2.0f, 3.0f}, false},
        {"on nothing", {0.0f, -4.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Playground world;
        MakeBox(world, {1, 0}, kSplattable, 2.0f);
        MakeBox(world, {-3, 2}, kSplattable, 1.0f, true);
        MakeBox(world, {2, 3}, kOther);
        platform::SceneObject& o = world.engine.CreateObject("Taps");
        o.AddComponent<game::SplashOnTap>(1 << kSplattable)->splatter = world.SplatTemplate();
        world.Frame();
        // Hovering over the same point first proves that the press, not the pointer's position,
        // makes the splat.
        world.PointerMove(c.tap);
        EXPECT_TRUE(world.splats->positions.empty());
        world.Tap(c.tap);
        if (c.hit) {
            ExpectSplatsAt(world, {{c.tap.x, c.tap.y, 0}});
        } else {
            EXPECT_TRUE(world.splats->positions.empty());
        }
    }
}

}  // namespace
