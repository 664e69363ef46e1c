/*
 * Feeds bad sizes, positions, scales, centers, masses and velocities to colliders and bodies and
 * checks that they are refused with an exact number of warnings. The first test runs a table of
 * cases, each pairing a step that spoils a working crate with one that repairs it. The others
 * cover a sphere and a capsule that are bad from the start, and non-finite velocity and force
 * passed to a body that already works. Log::Capture has to exist before the bad value is used,
 * since the tests count warnings through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"

namespace physics_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Both callbacks get all three parts of the crate so that a case can touch any of them. fix must
// undo what spoil did, or the check for rejoining the world fails.
struct BadCase {
    const char* name;
    std::function<void(SceneObject&, BoxCollider&, Rigidbody&)> spoil;
    std::function<void(SceneObject&, BoxCollider&, Rigidbody&)> fix;
};

// Each bad value keeps the collider out of the world with a single warning, and once fixed the
// collider joins the world again.
TEST(BadValues, RejectedWithOneWarningUntilFixed) {
    const BadCase cases[] = {
        {"zero size",
         [](auto&, auto& box, auto&) {
             box.size = {0, 1, 1};
         },
         [](auto&, auto& box, auto&) {
             box.size = {1, 1, 1};
         }},
        {"negative size",
         [](auto&, auto& box, auto&) {
             box.size = {1, -2, 1};
         },
         [](auto&, auto& box, auto&) {
             box.size = {1, 2, 1};
         }},
        {"NaN position",
         [](auto& o, auto&, auto&) {
             o.GetTransform().SetPosition({kNaN, 0, 0});
         },
         [](auto& o, auto&, auto&) {
             o.GetTransform().SetPosition({0, 0, 0});
         }},
        {"infinite position",
         [](auto& o, auto&, auto&) {
             o.GetTransform().SetPosition({0, kInf, 0});
         },
         [](auto& o, auto&, auto&) {
             o.GetTransform().SetPosition({0, 0, 0});
         }},
        {"zero scale",
         [](auto& o, auto&, auto&) {
             o.GetTransform().SetLocalScale({1, 0, 1});
         },
         [](auto& o, auto&, auto&) {
             o.GetTransform().SetLocalScale({1, 1, 1});
         }},
        {"NaN center",
         [](auto&, auto& box, auto&) {
             box.center = {0, kNaN, 0};
         },
         [](auto&, auto& box, auto&) {
             box.center = {0, 0, 0};
         }},
        {"zero mass", [](auto&, auto&, auto& rb) { rb.mass = 0.0f; },
         [](auto&, auto&, auto& rb) { rb.mass = 1.0f; }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        SceneObject& o = MakeObject(engine, "Crate", {0, 0, 0});
        BoxCollider& box = AddBox(o, {1, 1, 1});
        Rigidbody& rb = AddBody(o, false);
        rb.useGravity = false;
        // Two frames of time, about 33 ms, are more than one 50 Hz physics step, so the crate is
        // in the world before it is spoiled.
        engine.Step(kFrame * 2);
        ASSERT_TRUE(box.InWorld());

        Log::Capture log;
        c.spoil(o, box, rb);
        // Six frames last 100 ms, several physics steps, so a warning repeated on each step would
        // push the count past one.
        StepFrames(engine, 6);
        EXPECT_FALSE(box.InWorld());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("'Crate'"));
        EXPECT_EQ(engine.GetModule<Physics>().BodyCount(), 0u);

        c.fix(o, box, rb);
        StepFrames(engine, 2);
        EXPECT_TRUE(box.InWorld());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
}

TEST(BadValues, ShapesOtherThanBoxAreCheckedToo) {
    Engine engine;
    Log::Capture log;
    SphereCollider& sphere = AddSphere(MakeObject(engine, "S", {0, 0, 0}), -1.0f);
    auto* capsule = MakeObject(engine, "C", {0, 0, 0}).AddComponent<CapsuleCollider>();
    capsule->direction = 5;
    StepFrames(engine, 2);
    EXPECT_FALSE(sphere.InWorld());
    EXPECT_FALSE(capsule->InWorld());
    // One warning for the negative radius and one for the direction of 5.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(BadValues, NonFiniteVelocityAndForceAreIgnored) {
    Engine engine;
    SceneObject& o = MakeObject(engine, "O", {0, 0, 0});
    AddSphere(o, 0.5f);
    Rigidbody& rb = AddBody(o, false);
    engine.Step(kFrame * 2);
    rb.SetVelocity({1, 2, 3});
    Log::Capture log;
    rb.SetVelocity({kNaN, 0, 0});
    rb.AddForce({0, kInf, 0});
    // Counted before any further step: the calls themselves warn, and the earlier velocity stays
    // in place.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(rb.Velocity(), Vector3(1, 2, 3));
    StepFrames(engine, 3);
    EXPECT_TRUE(math::IsFinite(o.GetTransform().Position()));
}

}  // namespace
}  // namespace physics_test
