#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "platform/core/Log.h"

namespace physics_test {
namespace {

struct PairCase {
    const char* name;
    bool moverTrigger;
    bool wallTrigger;
    bool expectTrigger;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactPairs : public ::testing::TestWithParam<PairCase> {};

// A kinematic mover passes slowly through a wall, comes back through it, and rests inside it for
// a while on each pass: each pass is one touch, reported once on each side.
TEST_P(ContactPairs, BeginOncePerTouchAndAgainAfterLeaving) {
    const PairCase& c = GetParam();
    Engine engine;
    SceneObject& wall = MakeObject(engine, "Wall", {0, 0, 5});
    AddBox(wall, {4, 4, 1}, c.wallTrigger);
    auto* wallLog = wall.AddComponent<ContactLog>();
    SceneObject& mover = MakeObject(engine, "Mover", {0, 0, 0});
    AddSphere(mover, 0.5f, c.moverTrigger);
    AddBody(mover, true);
    auto* moverLog = mover.AddComponent<ContactLog>();

    auto travel = [&](float from, float to) {
        const int frames = 100;
        for (int i = 0; i <= frames; ++i) {
            mover.GetTransform().SetPosition({0, 0, from + (to - from) * i / frames});
            engine.Step(kFrame);
        }
    };
    travel(0, 10);
    travel(10, 0);

    const std::vector<std::string> wallSeen(2, "Mover");
    const std::vector<std::string> moverSeen(2, "Wall");
    if (c.expectTrigger) {
        EXPECT_EQ(wallLog->triggers, wallSeen);
        EXPECT_EQ(moverLog->triggers, moverSeen);
        EXPECT_TRUE(wallLog->collisions.empty());
        EXPECT_TRUE(moverLog->collisions.empty());
    } else {
        EXPECT_EQ(wallLog->collisions, wallSeen);
        EXPECT_EQ(moverLog->collisions, moverSeen);
        EXPECT_TRUE(wallLog->triggers.empty());
        EXPECT_TRUE(moverLog->triggers.empty());
        EXPECT_EQ(moverLog->lastCollision.collider, wall.GetComponent<Collider>());
        EXPECT_EQ(moverLog->lastCollision.rigidbody, nullptr);
        EXPECT_EQ(wallLog->lastCollision.rigidbody, mover.GetComponent<Rigidbody>());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactPairs,
                         ::testing::Values(PairCase{"TriggerTrigger", true, true, true},
                                           PairCase{"TriggerMoverSolidWall", true, false, true},
                                           PairCase{"SolidMoverTriggerWall", false, true, true},
                                           PairCase{"SolidSolid", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Contacts, TwoStaticCollidersNeverReport) {
    Engine engine;
    SceneObject& a = MakeObject(engine, "A", {0, 0, 0});
    AddBox(a, {1, 1, 1}, true);
    auto* log = a.AddComponent<ContactLog>();
    SceneObject& b = MakeObject(engine, "B", {0, 0, 0.5f});
    AddBox(b, {1, 1, 1});
    StepFrames(engine, 10);
    EXPECT_TRUE(log->triggers.empty());
}

// A shot ball flies at 50 units/s, moved by code every 60 Hz frame while physics steps at 50 Hz:
// between two steps it can jump 1.67 units, more than a 1-unit block plus its own size.
TEST(Contacts, FastKinematicShotDoesNotTunnelThroughThinBlock) {
    class Shot : public Component {
      public:
        void OnUpdate() override {
            GetTransform().Translate(Vector3(0, 0, 50) * GetTime().deltaTime);
        }
    };
    for (float offset : {0.0f, 0.13f, 0.29f, 0.41f, 0.57f, 0.66f, 0.78f, 0.9f}) {
        SCOPED_TRACE(offset);
        Engine engine;
        SceneObject& block = MakeObject(engine, "Obstacle", {0, 0, 20});
        AddBox(block, {2, 2, 1});
        auto* blockLog = block.AddComponent<ContactLog>();
        SceneObject& ball = MakeObject(engine, "BallObject", {0, 0, offset});
        ball.GetTransform().SetLocalScale({0.5f, 0.5f, 0.85f});
        AddSphere(ball, 0.25f);
        AddBody(ball, true).continuousCollision = true;
        ball.AddComponent<Shot>();
        auto* ballLog = ball.AddComponent<ContactLog>();
        StepFrames(engine, 60);
        ASSERT_GT(ball.GetTransform().Position().z, 40.0f);
        EXPECT_EQ(ballLog->collisions, std::vector<std::string>{"Obstacle"});
        EXPECT_EQ(blockLog->collisions, std::vector<std::string>{"BallObject"});
    }
}

// Balls held in a ring by code overlap their neighbours all the time: two solid bodies moved by
// code cannot push each other, so they never pair; a trigger moved by code still sees them.
TEST(Contacts, SolidBodiesMovedByCodeIgnoreEachOtherButTriggersSeeThem) {
    Engine engine;
    SceneObject& a = MakeObject(engine, "A", {0, 0, 0});
    AddSphere(a, 0.5f);
    AddBody(a, true);
    auto* aLog = a.AddComponent<ContactLog>();
    SceneObject& b = MakeObject(engine, "B", {0.5f, 0, 0});
    AddSphere(b, 0.5f);
    AddBody(b, true);
    auto* bLog = b.AddComponent<ContactLog>();
    SceneObject& zone = MakeObject(engine, "Zone", {0.25f, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    AddBody(zone, true);
    auto* zoneLog = zone.AddComponent<ContactLog>();
    StepFrames(engine, 5);
    EXPECT_TRUE(aLog->collisions.empty());
    EXPECT_TRUE(bLog->collisions.empty());
    EXPECT_EQ(aLog->triggers, std::vector<std::string>{"Zone"});
    EXPECT_EQ(bLog->triggers, std::vector<std::string>{"Zone"});
    std::vector<std::string> seen = zoneLog->triggers;
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
}

// Solid bodies moved by code sit apart from the rest of the world's bounds: a trigger moving onto
// one at rest, a dynamic body falling on another, and a ray still find them, and one that goes
// leaves nothing behind.
TEST(Contacts, BodiesMovedByCodeAreFoundByWhatMovesOntoThemAndByRays) {
    Engine engine;
    SceneObject& post = MakeObject(engine, "Post", {0, 0, 5});
    AddSphere(post, 0.5f);
    AddBody(post, true);
    SceneObject& pad = MakeObject(engine, "Pad", {10, 0, 0});
    AddBox(pad, {4, 1, 4});
    AddBody(pad, true);
    SceneObject& zone = MakeObject(engine, "Zone", {0, 0, 0});
    AddBox(zone, {1, 1, 1}, true);
    AddBody(zone, true);
    auto* zoneLog = zone.AddComponent<ContactLog>();
    SceneObject& ball = MakeObject(engine, "Ball", {10, 3, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball, false);
    auto* ballLog = ball.AddComponent<ContactLog>();
    StepFrames(engine, 2);

    for (int i = 1; i <= 50; ++i) {
        zone.GetTransform().SetPosition({0, 0, 0.1f * static_cast<float>(i)});
        engine.Step(kFrame);
    }
    EXPECT_EQ(zoneLog->triggers, std::vector<std::string>{"Post"});
    EXPECT_EQ(ballLog->collisions, std::vector<std::string>{"Pad"});
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.05f) << "the ball rests on the pad";

    Physics& physics = engine.GetModule<Physics>();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, -5}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider, post.GetComponent<Collider>());
    ASSERT_TRUE(physics.Raycast({10, 5, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider, ball.GetComponent<Collider>());

    engine.Destroy(&post);
    engine.Destroy(&zone);
    StepFrames(engine, 2);
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(physics.BodyCount(), 2u);
}

// The world keeps a pool of a few hundred contact pairs; pairs past it still begin and report.
TEST(Contacts, MorePairsThanThePoolAllReport) {
    Engine engine;
    SceneObject& zone = MakeObject(engine, "Zone", {0, 0, 0});
    AddBox(zone, {40, 2, 40}, true);
    AddBody(zone, true);
    auto* zoneLog = zone.AddComponent<ContactLog>();
    constexpr int kBalls = 600;
    for (int i = 0; i < kBalls; ++i) {
        SceneObject& ball =
            MakeObject(engine, "Ball", {-19.0f + (i % 25) * 1.5f, 0, -19.0f + (i / 25) * 1.5f});
        AddSphere(ball, 0.5f);
        AddBody(ball, true);
    }
    StepFrames(engine, 3);
    EXPECT_EQ(zoneLog->triggers.size(), static_cast<size_t>(kBalls));
}

// A collider without a body of its own follows what happens above it: a parent moved by code
// carries it, and a Rigidbody added to or removed from the parent turns it into that body's
// part or back into a static collider (which reports nothing against a static zone).
TEST(Contacts, ColliderFollowsChangesAboveIt) {
    Engine engine;
    SceneObject& zone = MakeObject(engine, "Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    auto* zoneLog = zone.AddComponent<ContactLog>();
    SceneObject& holder = MakeObject(engine, "Holder", {0, 0, 10});
    SceneObject& part = engine.CreateObject("Part", &holder.GetTransform());
    part.SetTag("Part");
    AddSphere(part, 0.5f);
    auto* body = &AddBody(holder, true);
    StepFrames(engine, 3);
    EXPECT_TRUE(zoneLog->triggers.empty()) << "still far away";

    holder.GetTransform().SetPosition({0, 0, 0});
    StepFrames(engine, 3);
    EXPECT_EQ(zoneLog->triggers, std::vector<std::string>{"Part"}) << "carried in by its parent";

    engine.Destroy(body);
    StepFrames(engine, 3);
    AddBody(holder, true);
    StepFrames(engine, 3);
    EXPECT_EQ(zoneLog->triggers, (std::vector<std::string>{"Part", "Part"}))
        << "static while the body was gone, a part again once it came back";
}

// Both sides destroy the other at once; whichever is called first wins, and the rest of that
// step's contacts with the dead object are skipped. Spawning a collider mid-delivery is fine.
TEST(Contacts, DestroyingAndSpawningInsideCallbacksIsSafe) {
    Engine engine;
    std::vector<Ref<SceneObject>> blocks;
    for (int i = 0; i < 3; ++i) {
        SceneObject& b = MakeObject(engine, "Block", {static_cast<float>(i) - 1.0f, 0, 3});
        AddBox(b, {0.9f, 1, 1});
        b.AddComponent<ContactLog>()->onContact = [&engine](Collider& other) {
            engine.DestroyImmediate(&other.Owner());
        };
        blocks.emplace_back(&b);
    }
    SceneObject& mover = MakeObject(engine, "Mover", {0, 0, 0});
    AddBox(mover, {3, 1, 1});
    AddBody(mover, true);
    int spawned = 0;
    mover.AddComponent<ContactLog>()->onContact = [&](Collider& other) {
        Vector3 where = other.GetTransform().Position();
        engine.DestroyImmediate(&other.Owner());
        AddSphere(MakeObject(engine, "Spawned", where + Vector3(0, 5, 0)), 0.2f);
        ++spawned;
    };
    Ref<SceneObject> moverRef(&mover);
    for (int i = 0; i < 20 && moverRef; ++i) {
        moverRef->GetTransform().SetPosition({0, 0, 0.2f * i});
        engine.Step(kFrame);
    }
    StepFrames(engine, 5);
    const auto alive = std::count_if(blocks.begin(), blocks.end(), [](auto& b) { return bool(b); });
    EXPECT_TRUE(!moverRef || alive == 0);
    EXPECT_EQ(static_cast<long>(spawned), 3 - alive);
    EXPECT_EQ(engine.GetModule<Physics>().BodyCount(),
              static_cast<size_t>(alive + spawned + (moverRef ? 1 : 0)));
}

TEST(Contacts, DeactivatingAColliderEndsItsTouchAndReactivatingReportsAgain) {
    Engine engine;
    SceneObject& zone = MakeObject(engine, "Zone", {0, 0, 0});
    AddBox(zone, {2, 2, 2}, true);
    SceneObject& mover = MakeObject(engine, "Mover", {0, 0, 0});
    AddSphere(mover, 0.5f);
    AddBody(mover, true);
    auto* log = mover.AddComponent<ContactLog>();
    StepFrames(engine, 5);
    EXPECT_EQ(log->triggers.size(), 1u);
    zone.SetActive(false);
    StepFrames(engine, 5);
    EXPECT_EQ(engine.GetModule<Physics>().BodyCount(), 1u);
    zone.SetActive(true);
    StepFrames(engine, 5);
    EXPECT_EQ(log->triggers.size(), 2u);
}

}  // namespace
}  // namespace physics_test
