/*
 * Checks the 2D side of physics through the engine: ray queries, trigger reports, body types and a
 * rejected size. The ray tests build boxes and query them at once, without stepping the engine, so
 * the queries must see colliders that no step has passed over yet. The other tests set up objects,
 * advance time in frames of 1/60 s, and then compare positions, recorded tags or captured
 * warnings. Each test owns its engine, so no objects carry over between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {
namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60.0;

// Keeps one entry per trigger enter, in order of arrival, so a repeated touch shows up as a
// repeated tag.
class TriggerLog2D : public Component {
  public:
    std::vector<std::string> tags;
    void OnTriggerEnter2D(Collider2D& other) override { tags.push_back(other.Owner().Tag()); }
};

// The same string goes to CreateObject and SetTag, so a test can recognise the box by its tag or
// in the text of a warning.
SceneObject& MakeBox2D(Engine& engine, const std::string& tag, const Vector3& position,
                       const Vector2& size, int layer = 0, bool trigger = false) {
    SceneObject& o = engine.CreateObject(tag);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(position);
    auto* box = o.AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
}

// expectDistance is not read when expectTag is nullptr, so those rows put 0 there.
struct RayCase {
    const char* name;
    int layerMask;
    QueryTriggers triggers;
    const char* expectTag;  // nullptr: no hit
    float expectDistance;
};

// Along +x: a trigger on layer 2 at x = 3, a wall on layer 5 at x = 6, a wall on layer 8 at x = 9.
TEST(Raycast2D, LayerMasksAndTriggers) {
    Engine engine;
    MakeBox2D(engine, "Zone", {3, 0, 0}, {1, 4}, 2, true);
    MakeBox2D(engine, "Near", {6, 0, 0}, {1, 4}, 5);
    MakeBox2D(engine, "Far", {9, 0, 0}, {1, 4}, 8);
    Physics2D& physics = engine.GetModule<Physics2D>();
    // Distances are to the near face of a box 1 unit wide: 6 - 0.5 = 5.5 for Near, 9 - 0.5 = 8.5
    // for Far and 3 - 0.5 = 2.5 for Zone.
    const RayCase cases[] = {
        {"everything", kAllLayers, QueryTriggers::Ignore, "Near", 5.5f},
        {"included layer", 1 << 5, QueryTriggers::Ignore, "Near", 5.5f},
        {"near excluded", ~(1 << 5), QueryTriggers::Ignore, "Far", 8.5f},
        {"only trigger layer, triggers ignored", 1 << 2, QueryTriggers::Ignore, nullptr, 0},
        {"triggers asked for", kAllLayers, QueryTriggers::Collide, "Zone", 2.5f},
        {"no layer", 0, QueryTriggers::Collide, nullptr, 0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = physics.Raycast({0, 0}, {1, 0}, 100.0f, c.layerMask, c.triggers);
        if (!c.expectTag) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->Owner().Tag(), c.expectTag);
        EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
        // The ray starts at the origin and runs along +x, so the hit's x equals its distance.
        EXPECT_NEAR(hit.point.x, c.expectDistance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    }
    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 5.0f)) << "too short";
    EXPECT_TRUE(physics.Raycast({0, 0}, {1, 0})) << "unlimited by default";
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0})) << "no direction";
}

TEST(Raycast2D, CameraRayThroughThePlane) {
    Engine engine;
    MakeBox2D(engine, "Target", {2, 1, 0}, {1, 1}, 4);
    MakeBox2D(engine, "Hidden", {-2, 1, 0}, {1, 1}, 9);
    Physics2D& physics = engine.GetModule<Physics2D>();
    // A camera at z = -10 looking along +z.
    RaycastHit2D hit = physics.GetRayIntersection({{2.2f, 1.1f, -10}, {0, 0, 1}});
    // Target covers x from 1.5 to 2.5 and y from 0.5 to 1.5, so (2.2, 1.1) is inside; the distance
    // is measured along the ray, 10 units from z = -10 to the plane z = 0.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->Owner().Tag(), "Target");
    EXPECT_NEAR(hit.point.x, 2.2f, 1e-5f);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    EXPECT_FALSE(physics.GetRayIntersection({{-2, 1, -10}, {0, 0, 1}}, 100.0f, ~(1 << 9)));
    // The limit of 5 stops the ray halfway to the plane.
    EXPECT_FALSE(physics.GetRayIntersection({{2.2f, 1.1f, -10}, {0, 0, 1}}, 5.0f));
    EXPECT_FALSE(physics.GetRayIntersection({{0, 1, -10}, {0, 0, 1}})) << "between the boxes";
}

// A dynamic ball falls through a sensor onto a solid floor: one trigger enter on each side.
TEST(Trigger2D, EnterReportedOnceOnBothSides) {
    Engine engine;
    SceneObject& sensor = MakeBox2D(engine, "Colors", {0, 2, 0}, {4, 1}, 0, true);
    auto* sensorLog = sensor.AddComponent<TriggerLog2D>();
    MakeBox2D(engine, "Surface", {0, -0.5f, 0}, {20, 1});
    SceneObject& ball = engine.CreateObject("Ball");
    ball.SetTag("Ball");
    ball.GetTransform().SetPosition({0, 5, 0});
    ball.AddComponent<CircleCollider2D>()->radius = 0.25f;
    auto* body = ball.AddComponent<Rigidbody2D>();
    auto* ballLog = ball.AddComponent<TriggerLog2D>();
    for (int i = 0; i < 180; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_EQ(ballLog->tags, std::vector<std::string>{"Colors"});
    EXPECT_EQ(sensorLog->tags, std::vector<std::string>{"Ball"});
    // The floor's top is at -0.5 + 0.5 = 0, so the ball's center rests one radius above it.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.05f) << "lands on the floor";
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.05f);

    // Thrown up again through the sensor: a new touch.
    body->SetVelocity({0, 8});
    // Half a second at a starting 8 units/s is enough to reach the sensor's underside at 2 - 0.5 =
    // 1.5.
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_EQ(ballLog->tags.size(), 2u);
}

TEST(Bodies2D, KinematicAndGravityScale) {
    Engine engine;
    SceneObject& held = engine.CreateObject("Held");
    held.GetTransform().SetPosition({0, 3, 0});
    held.AddComponent<CircleCollider2D>();
    auto* body = held.AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
    }
    // Exact equality holds because gravity does not move a kinematic body at all.
    EXPECT_EQ(held.GetTransform().Position(), Vector3(0, 3, 0));
    body->bodyType = RigidbodyType2D::Dynamic;
    body->gravityScale = 0.0f;
    body->SetVelocity({2, 0});
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_NEAR(held.GetTransform().Position().y, 3.0f, 1e-4f);
    // 2 units/s for half a second is about 1 unit; 0.9 leaves a little slack.
    EXPECT_GT(held.GetTransform().Position().x, 0.9f);
}

TEST(BadValues2D, RejectedWithOneWarning) {
    Engine engine;
    Log::Capture log;
    SceneObject& flat = MakeBox2D(engine, "Flat", {0, 0, 0}, {0, 1});
    for (int i = 0; i < 5; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_FALSE(flat.GetComponent<BoxCollider2D>()->InWorld());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("'Flat'"));
    flat.GetComponent<BoxCollider2D>()->size = {1, 1};
    engine.Step(kFrame * 2);
    EXPECT_TRUE(flat.GetComponent<BoxCollider2D>()->InWorld());
}

}  // namespace
}  // namespace physics_test
