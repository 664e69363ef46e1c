// The state hash sees every part of the state that decides the game's course, and nothing else
// moves it: two engines built alike hash alike, and each single change shows.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/StateHash.h"

namespace platform {
namespace {

// A component whose field goes into --summary, as the game's state and ring do.
struct Scored : Component {
    int score = 0;
    void OnCreate() override {
        GetEngine().AddSummaryProvider(this, [this](nlohmann::json& s) { s["score"] = score; });
    }
};

// Two objects, one below the other, and a summary field.
struct World {
    Engine engine;
    SceneObject& root = engine.CreateObject("Root");
    SceneObject& child = engine.CreateObject("Child", &root.GetTransform());
    Scored& scored = *root.AddComponent<Scored>();
};

TEST(StateHash, TwoEnginesBuiltAlikeHashAlike) {
    World a;
    World b;
    a.engine.Step(1.0 / 60.0);
    b.engine.Step(1.0 / 60.0);
    EXPECT_EQ(HashSceneState(a.engine), HashSceneState(b.engine));
}

TEST(StateHash, EachChangeOfTheStateChangesTheHash) {
    struct Change {
        const char* what;
        std::function<void(World&)> apply;
    };
    const std::vector<Change> changes = {
        {"a child moves",
         [](World& w) {
             w.child.GetTransform().SetLocalPosition({0, 0, 1e-6f});
         }},
        {"a root turns",
         [](World& w) {
             w.root.GetTransform().SetLocalEulerAngles({0, 1, 0});
         }},
        {"a child grows",
         [](World& w) {
             w.child.GetTransform().SetLocalScale({1, 2, 1});
         }},
        {"a child is switched off", [](World& w) { w.child.SetActive(false); }},
        {"an object is renamed", [](World& w) { w.child.SetName("Other"); }},
        {"an object is added",
         [](World& w) { w.engine.CreateObject("Late", &w.child.GetTransform()); }},
        {"a random number is drawn", [](World& w) { (void)w.engine.GetRandom().NextBits(); }},
        {"the generator is reseeded", [](World& w) { w.engine.GetRandom().Reseed(99); }},
        {"a summary field changes", [](World& w) { w.scored.score = 1; }},
        {"the clock runs", [](World& w) { w.engine.Step(1.0 / 60.0); }},
    };
    World unchanged;
    const std::uint64_t before = HashSceneState(unchanged.engine);
    for (const Change& change : changes) {
        World world;
        ASSERT_EQ(HashSceneState(world.engine), before) << change.what;
        change.apply(world);
        EXPECT_NE(HashSceneState(world.engine), before) << change.what;
    }
}

TEST(StateHash, ReseedingWithTheSameSeedRestoresTheGeneratorsState) {
    World drawn;
    World fresh;
    (void)drawn.engine.GetRandom().NextBits();
    drawn.engine.GetRandom().Reseed(fresh.engine.GetRandom().Seed());
    EXPECT_EQ(HashSceneState(drawn.engine), HashSceneState(fresh.engine));
}

TEST(StateHash, TextIsSixteenHexDigits) {
    EXPECT_EQ(HashText(0), "0000000000000000");
    EXPECT_EQ(HashText(0xfedcba9876543210ull), "fedcba9876543210");
}

}  // namespace
}  // namespace platform
