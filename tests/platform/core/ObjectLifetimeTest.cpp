// Creation, destruction, instantiation and re-parenting rules of scene objects.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Note drops the entry while journal is null, so callbacks that run inside AddComponent, before a
// test has assigned the pointer, leave no trace. A test that wants to see them has to set journal
// first.
struct Probe : Component {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Note(const std::string& what) {
        if (journal) {
            journal->push_back(label + ":" + what);
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

TEST(ObjectLifetime, DestroyedChildIsCountedUntilEndOfFrame) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent.GetTransform());
    Ref<SceneObject> handle(&child);

    // Destroy only marks the object. Until the frame ends it still counts as a child, its handle
    // still reads true and the reference child may still be used, which is why PendingDestroy can
    // be called on it here.
    engine.Destroy(&child);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(child.PendingDestroy());

    // The marked object is removed within this one Step. From here on the reference child dangles,
    // so the test goes on through parent and handle alone.
    engine.Step(kFrame);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(handle);
}

TEST(ObjectLifetime, DestroyImmediateRemovesAtOnceWithChildren) {
    // Declared before the engine and therefore destroyed after it: the probes hold a raw pointer
    // to this vector, and a callback that fires while the engine is torn down must still find it
    // alive.
    std::vector<std::string> journal;
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent.GetTransform());
    SceneObject& grandchild = engine.CreateObject("grandchild", &child.GetTransform());
    auto* a = child.AddComponent<Probe>();
    a->journal = &journal;
    a->label = "child";
    auto* b = grandchild.AddComponent<Probe>();
    b->journal = &journal;
    b->label = "grandchild";
    Ref<SceneObject> grandchildHandle(&grandchild);
    // Clears whatever was noted during set-up, so the comparison below sees the entries of the
    // teardown and nothing else.
    journal.clear();

    // No Step follows. The whole subtree has to be gone when this call returns, and the
    // grandchild's handle shows that descendants are not left for the end of the frame.
    engine.DestroyImmediate(&child);
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(grandchildHandle);
    // Children go first; each component is disabled, then destroyed, exactly once.
    EXPECT_EQ(journal, (std::vector<std::string>{"grandchild:disable", "grandchild:destroy",
                                                 "child:disable", "child:destroy"}));
}

TEST(ObjectLifetime, DelayedDestroyWaitsForScaledTime) {
    Engine engine;
    engine.GetTime().timeScale = 0.5f;
    SceneObject& o = engine.CreateObject("o");
    Ref<SceneObject> handle(&o);
    // The delay counts game time. At scale 0.5 a step of 1/60 s adds 1/120 s, so 59 steps reach
    // about 0.492 s and the object lives, while the 60th reaches 0.5 s and removes it.
    engine.Destroy(&o, 0.5f);
    for (int i = 0; i < 59; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_TRUE(handle) << "0.5 s of game time at half speed needs 60 frames";
    engine.Step(kFrame);
    EXPECT_FALSE(handle);
}

TEST(ObjectLifetime, InstantiateUnderParentIsLastChildWithTemplatePose) {
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    // The parent is moved and turned so that local and world pose differ. Had the copy kept the
    // template's pose as a world pose, its local position would not read (1, 2, 3) below.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // Takes index 0, so finding the copy at index 1 proves that it was appended and not put in
    // front.
    engine.CreateObject("first", &parent.GetTransform());

    auto ball = MakeTemplate("Ball", [](SceneObject& root) {
        root.GetTransform().SetLocalPosition({1, 2, 3});
        root.GetTransform().SetLocalScale({2, 2, 2});
        root.GetTransform().SetLocalEulerAngles({0, 0, 45});
    });
    SceneObject* copy = engine.Instantiate(ball, &parent.GetTransform());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(parent.GetTransform().ChildCount(), 2);
    EXPECT_EQ(&parent.GetTransform().GetChild(1).Object(), copy);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(copy->GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
}

TEST(ObjectLifetime, InstantiateAtWorldPoseIsInSceneRoot) {
    Engine engine;
    auto t = MakeTemplate("Thing", [](SceneObject&) {});
    // Counted before the call and compared as a difference, so the test does not depend on how
    // many roots a new engine starts with.
    int rootsBefore = engine.Scenes().ActiveScene().RootCount();
    // This overload takes a world pose and no parent. The copy becomes a root of the active scene,
    // where its local and world pose are the same.
    SceneObject* copy = engine.Instantiate(t, {4, 5, 6}, math::FromEuler({0, 30, 0}));
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene().RootCount(), rootsBefore + 1);
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(4, 5, 6));
    EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
}

TEST(ObjectLifetime, InstantiateRunsCreateAfterTheBuilderWiredTheCopy) {
    Engine engine;
    // OnCreate records whether target was already set. A test that looked at target only after
    // Instantiate would pass even if OnCreate had run too early.
    struct Wired : Component {
        Ref<SceneObject> target;
        bool sawTarget = false;
        void OnCreate() override { sawTarget = static_cast<bool>(target); }
    };
    auto t = MakeTemplate("Wired", [](SceneObject& root) {
        auto* w = root.AddComponent<Wired>();
        SceneObject& child = root.GetEngine().CreateObject("child", &root.GetTransform());
        // The reference is set last, after AddComponent and after the child exists. sawTarget can
        // be true only if OnCreate is held back until the builder has returned, not run inside
        // AddComponent.
        w->target = &child;
    });
    SceneObject* copy = engine.Instantiate(t, nullptr);
    EXPECT_TRUE(copy->GetComponent<Wired>()->sawTarget);
}

TEST(ObjectLifetime, ReparentingKeepsWorldPose) {
    Engine engine;
    SceneObject& a = engine.CreateObject("a");
    a.GetTransform().SetPosition({5, 0, 0});
    a.GetTransform().SetLocalEulerAngles({0, 90, 0});
    // The scale is uniform on purpose of the check below: with a rotated child, a non-uniform
    // parent scale would shear it, and no local position, rotation and scale could restore the
    // same world pose exactly.
    a.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& b = engine.CreateObject("b");
    b.GetTransform().SetPosition({1, 2, 3});
    b.GetTransform().SetLocalEulerAngles({10, 20, 30});

    Vector3 position = b.GetTransform().Position();
    Vector3 forward = b.GetTransform().Forward();
    // SetParent rewrites the local pose to hold the world pose. The offset from a is (-4, 2, 3);
    // undoing the 90 degree yaw gives (-3, 2, -4), and halving for the scale gives a local
    // position of (-1.5, 1, -2). The local scale becomes 0.5, so the world scale stays 1.
    b.GetTransform().SetParent(&a.GetTransform());
    EXPECT_NEAR(glm::distance(b.GetTransform().Position(), position), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(b.GetTransform().Forward(), forward), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(b.GetTransform().LossyScale(), Vector3(1)), 0.0f, 1e-4f);

    // A null parent makes b a root again, and the local values are worked out anew so that it does
    // not jump.
    b.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(glm::distance(b.GetTransform().Position(), position), 0.0f, 1e-4f);
}

TEST(ObjectLifetime, WeakHandlesReadEmptyAfterDestruction) {
    Engine engine;
    SceneObject& o = engine.CreateObject("o");
    auto* probe = o.AddComponent<Probe>();
    Ref<Probe> componentHandle(probe);
    // A handle to the base type made from a handle to the derived one must follow the same
    // component, so both have to read empty once it is gone.
    Ref<Component> baseHandle = componentHandle;
    EXPECT_EQ(componentHandle.Get(), probe);
    engine.Destroy(&o);
    engine.Step(kFrame);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(baseHandle);
    EXPECT_EQ(componentHandle.Get(), nullptr);
}

TEST(ObjectLifetime, FindsByTypeAndTagAmongActiveObjectsOnly) {
    Engine engine;
    SceneObject& hidden = engine.CreateObject("hidden");
    hidden.SetTag("Obstacle");
    hidden.AddComponent<Probe>();
    // The hidden object is created first and matches both searches, so a search that ignored the
    // active flag could return it instead of the shown one.
    hidden.SetActive(false);
    SceneObject& shown = engine.CreateObject("shown");
    shown.SetTag("Obstacle");
    auto* probe = shown.AddComponent<Probe>();

    EXPECT_EQ(engine.FindObjectOfType<Probe>(), probe);
    EXPECT_EQ(engine.FindWithTag("Obstacle"), &shown);
    EXPECT_EQ(engine.FindWithTag("obstacle"), nullptr) << "tags are case-sensitive";
}

TEST(ObjectLifetime, DestroyDuringOnDestroyIsHandled) {
    Engine engine;
    struct Chain : Component {
        Ref<SceneObject> next;
        // Runs while the engine is already destroying objects, so it adds to the pending work in
        // the middle of that pass.
        void OnDestroy() override { GetEngine().Destroy(next.Get()); }
    };
    SceneObject& a = engine.CreateObject("a");
    SceneObject& b = engine.CreateObject("b");
    a.AddComponent<Chain>()->next = &b;
    Ref<SceneObject> bHandle(&b);
    engine.Destroy(&a);
    // One Step has to remove both: a goes first, its OnDestroy marks b, and b must be picked up in
    // the same pass and not a frame later.
    engine.Step(kFrame);
    EXPECT_FALSE(bHandle);
}

}  // namespace
}  // namespace platform
