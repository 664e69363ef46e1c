/*
 * Casts one ray along +z at a trigger, a box on layer 3 and a stretched box, and changes the mask,
 * trigger mode, length and direction to move or remove the hit.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace physics_test {
namespace {

TEST(Raycast3D, HitsNearestOnMaskHonoursScaleAndSkipsTriggers) {
    Engine engine;
    SceneObject& trigger = MakeObject(engine, "Zone", {0, 0, 2});
    AddBox(trigger, {2, 2, 1}, true);
    SceneObject& near = MakeObject(engine, "Near", {0, 0, 5});
    near.SetLayer(3);
    AddBox(near, {1, 1, 1});
    // Scaled along z: its near face sits at 10 - 2 = 8.
    SceneObject& far = MakeObject(engine, "Far", {0, 0, 10});
    far.GetTransform().SetLocalScale({1, 1, 4});
    AddBox(far, {1, 1, 1});
    Physics& physics = engine.GetModule<Physics>();

    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, near.GetComponent<Collider>());
    // Near's front face is at 5 - 0.5 = 4.5; the trigger before it is skipped by default.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, ~(1 << 3)));
    EXPECT_EQ(hit.collider, far.GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);

    ASSERT_TRUE(
        physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, kAllLayers, QueryTriggers::Collide));
    // With triggers included, Zone's face at 2 - 0.5 = 1.5 comes first.
    EXPECT_EQ(hit.collider, trigger.GetComponent<Collider>());

    // A length of 4 ends before Near's face at 4.5.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, hit));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, 100, hit));
}

}  // namespace
}  // namespace physics_test
