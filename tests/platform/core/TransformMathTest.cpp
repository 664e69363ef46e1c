#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace platform {
namespace {

TEST(TransformMath, EulerRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},   {10, 20, 30},  {0, 90, 0},   {45, 0, 0},
                             {0, 0, 270}, {30, 200, 10}, {80, 10, 350}};
    for (const Vector3& e : cases) {
        Quaternion q = math::FromEuler(e);
        Quaternion back = math::FromEuler(math::ToEuler(q));
        // Different angles can describe one rotation, so rotations are compared instead of angles.
        // The quaternions q and -q are also the same rotation, hence the absolute value: a dot
        // product of 1 or -1 is a match.
        EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_NEAR(math::ToEuler(math::FromEuler({10, 20, 30})).y, 20.0f, 1e-3f);
}

TEST(TransformMath, YawTurnsForwardTowardsRight) {
    Engine engine;
    Transform& t = engine.CreateObject("o").GetTransform();
    t.SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(glm::distance(t.Forward(), Vector3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(TransformMath, TranslateAndRotateInSelfSpace) {
    Engine engine;
    Transform& t = engine.CreateObject("o").GetTransform();
    t.Rotate({0, 90, 0});
    // The default space is the object's own. After the yaw its +Z points along world +X, so the
    // move ends at (2, 0, 0); the world-space move below ignores the rotation and adds to z.
    t.Translate({0, 0, 2});
    EXPECT_NEAR(glm::distance(t.Position(), Vector3(2, 0, 0)), 0.0f, 1e-5f);
    t.Translate({0, 0, 1}, Space::World);
    EXPECT_NEAR(glm::distance(t.Position(), Vector3(2, 0, 1)), 0.0f, 1e-5f);
}

TEST(TransformMath, ChildWorldPoseFollowsParentScaleAndRotation) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("p");
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    SceneObject& child = engine.CreateObject("c", &parent.GetTransform());
    // The parent's scale makes this (0, 0, 2), its yaw turns that to (2, 0, 0), and its position
    // brings it to (3, 0, 0).
    child.GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), Vector3(3, 0, 0)), 0.0f, 1e-5f);
    // The way back: less the parent's position this is (0, 4, 0), which the yaw about Y leaves
    // alone, and halving for the scale gives (0, 2, 0).
    child.GetTransform().SetPosition({1, 4, 0});
    EXPECT_NEAR(glm::distance(child.GetTransform().LocalPosition(), Vector3(0, 2, 0)), 0.0f, 1e-5f);
}

// World poses are kept between reads: each change anywhere up the chain, and a new parent, must
// show in the next read, which must equal the local matrices multiplied up the chain.
TEST(TransformMath, WorldPoseFollowsEveryChangeUpTheChain) {
    Engine engine;
    Transform& top = engine.CreateObject("top").GetTransform();
    Transform& middle = engine.CreateObject("middle", &top).GetTransform();
    Transform& leaf = engine.CreateObject("leaf", &middle).GetTransform();
    Transform& other = engine.CreateObject("other").GetTransform();
    leaf.SetLocalPosition({0, 0, 1});
    auto chain = [](const Transform& t) {
        Matrix4 m(1.0f);
        for (const Transform* link = &t; link; link = link->Parent()) {
            m = glm::translate(Matrix4(1.0f), link->LocalPosition()) *
                glm::mat4_cast(link->LocalRotation()) *
                glm::scale(Matrix4(1.0f), link->LocalScale()) * m;
        }
        return Vector3(m * Vector4(0, 0, 0, 1));
    };
    auto expectFresh = [&](const char* step) {
        const Vector3 p = leaf.Position();
        EXPECT_NEAR(glm::distance(p, chain(leaf)), 0.0f, 1e-5f) << step;
        EXPECT_EQ(leaf.LocalToWorld() * Vector4(0, 0, 0, 1), Vector4(p, 1.0f)) << step;
    };
    expectFresh("first read");
    top.SetPosition({5, 0, 0});
    expectFresh("top moved");
    middle.SetLocalEulerAngles({0, 90, 0});
    expectFresh("middle turned");
    top.SetLocalScale({2, 2, 2});
    expectFresh("top scaled");
    EXPECT_NEAR(leaf.LossyScale().x, 2.0f, 1e-6f);
    other.SetPosition({0, 10, 0});
    leaf.SetParent(&other, false);
    expectFresh("new parent");
    EXPECT_NEAR(glm::distance(leaf.Position(), Vector3(0, 10, 1)), 0.0f, 1e-5f);
    other.SetRotation(math::FromEuler({90, 0, 0}));
    expectFresh("new parent turned");
    EXPECT_NEAR(glm::dot(leaf.Rotation(), other.Rotation()), 1.0f, 1e-6f);
}

TEST(TransformMath, SiblingOrderAndFind) {
    Engine engine;
    SceneObject& p = engine.CreateObject("p");
    SceneObject& a = engine.CreateObject("a", &p.GetTransform());
    SceneObject& b = engine.CreateObject("b", &p.GetTransform());
    engine.CreateObject("deep", &b.GetTransform());
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 0);
    b.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&p.GetTransform().GetChild(0).Object(), &b);
    // The slash steps down one level: "deep" is a child of b, not of p. A name that is not there
    // gives null, not an error.
    ASSERT_NE(p.GetTransform().Find("b/deep"), nullptr);
    EXPECT_EQ(p.GetTransform().Find("missing"), nullptr);
}

}  // namespace
}  // namespace platform
