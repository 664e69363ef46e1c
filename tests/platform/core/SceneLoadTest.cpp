// Scene registration, replacement, persistence and background loading.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The journal comes in through the constructor because OnCreate uses it without a null check and
// may run before AddComponent returns, too early for a later assignment.
struct Order : Component {
    std::vector<std::string>* journal;
    std::string name;
    Order(std::vector<std::string>* j, std::string n) : journal(j), name(std::move(n)) {}
    void OnCreate() override { journal->push_back(name + ".create"); }
    void OnStart() override { journal->push_back(name + ".start"); }
};

// The journal is declared before the engine so that it outlives the components pointing to it. The
// builders capture this and run when a scene is loaded, not when it is registered, so the journal
// stays empty after SetUp.
struct SceneFixture : ::testing::Test {
    std::vector<std::string> journal;
    Engine engine;
    void SetUp() override {
        engine.Scenes().Register("Alpha", [this](SceneBuild& b) {
            b.GetScene().CreateObject("a1").AddComponent<Order>(&journal, "a1");
            b.GetScene().CreateObject("a2").AddComponent<Order>(&journal, "a2");
        });
        // A scene built in five steps, so a background load has work to measure.
        engine.Scenes().Register("Beta", [this](SceneBuild& b) {
            for (int i = 0; i < 5; ++i) {
                // The loop index is captured by value because a step may run after the loop has
                // ended. The build object is captured by reference and must therefore stay alive
                // until its last step has run.
                b.Then([this, &b, i] {
                    b.GetScene()
                        .CreateObject("b" + std::to_string(i))
                        .AddComponent<Order>(&journal, "b" + std::to_string(i));
                });
            }
        });
    }
};

TEST_F(SceneFixture, AllCreatesOfALoadedSceneRunBeforeAnyStart) {
    ASSERT_TRUE(engine.Scenes().LoadSceneNow("Alpha"));
    // LoadSceneNow creates the objects before it returns, but their starts wait for the next Step.
    EXPECT_EQ(journal, (std::vector<std::string>{"a1.create", "a2.create"}));
    engine.Step(kFrame);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a1.create", "a2.create", "a1.start", "a2.start"}));
}

TEST_F(SceneFixture, LoadSceneReplacesAtEndOfFrameAndKeepsPersistentObjects) {
    EXPECT_TRUE(engine.Scenes().LoadSceneNow("Alpha"));
    SceneObject& keeper = engine.CreateObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    Ref<SceneObject> keeperHandle(&keeper);
    Ref<SceneObject> a1(engine.Scenes().ActiveScene().FindByName("a1"));

    // True means that the request was accepted, not that the scene is loaded.
    ASSERT_TRUE(engine.Scenes().LoadScene("Beta"));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Alpha") << "the swap waits for the frame's end";
    engine.Step(kFrame);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Beta");
    EXPECT_FALSE(a1);
    EXPECT_TRUE(keeperHandle);
    // Object b4 comes from the last of the five steps, so an ordinary load runs all of them within
    // the one frame instead of spreading them out.
    EXPECT_NE(engine.Scenes().ActiveScene().FindByName("b4"), nullptr);
}

TEST_F(SceneFixture, UnknownSceneIsAnErrorThatChangesNothing) {
    EXPECT_TRUE(engine.Scenes().LoadSceneNow("Alpha"));
    // The capture begins after the good load, so the three errors counted below are one for each
    // of the three refused calls.
    Log::Capture log;
    EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(engine.Scenes().LoadSceneNow("Nowhere"));
    // Gives a wrongly queued swap the chance to happen before the active scene is checked.
    engine.Step(kFrame);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Alpha");
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneFixture, BackgroundLoadHoldsAtPointNineUntilAllowed) {
    EXPECT_TRUE(engine.Scenes().LoadSceneNow("Alpha"));
    auto op = engine.Scenes().LoadSceneAsync("Beta");
    ASSERT_NE(op, nullptr);
    // Must be cleared before the first Step, or the scene could activate as soon as its steps are
    // done.
    op->allowSceneActivation = false;

    std::vector<float> progress;
    // The load needs six frames, so the remaining four show that it holds at 0.9 and does not
    // creep on or finish.
    for (int i = 0; i < 10; ++i) {
        engine.Step(kFrame);
        progress.push_back(op->progress);
        EXPECT_LE(op->progress, 0.9f);
        EXPECT_FALSE(op->isDone);
        EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Alpha");
    }
    // One unit for the builder and one per step: 1/6, 2/6, ... of 0.9, then held.
    EXPECT_NEAR(progress[0], 0.9f / 6.0f, 1e-5f);
    EXPECT_NEAR(progress[2], 0.9f * 3.0f / 6.0f, 1e-5f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b0.create"), 0)
        << "a scene in the background is not created yet";

    op->allowSceneActivation = true;
    // One Step carries out the whole activation: the operation is done, the scene is swapped and
    // the creates have run. The starts follow in the Step after it.
    engine.Step(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Beta");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b4.create"), 1);
    engine.Step(kFrame);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b0.start"), 1);
}

TEST_F(SceneFixture, BackgroundSceneIsNotUpdatedOrFound) {
    struct Counter : Component {
        int updates = 0;
        void OnUpdate() override { ++updates; }
    };
    engine.Scenes().Register("Gamma", [](SceneBuild& b) {
        b.GetScene().CreateObject("c").AddComponent<Counter>();
        // An empty step adds a unit of work after the object has been made. Five frames are enough
        // for both units, so the search below runs while the object exists but is held in the
        // background.
        b.Then([] {});
    });
    auto op = engine.Scenes().LoadSceneAsync("Gamma");
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_EQ(engine.FindObjectOfType<Counter>(), nullptr);
    op->allowSceneActivation = true;
    engine.Step(kFrame);
    // The first Step swaps the scene in at its end, and this one gives the component its first
    // update. A count above 1 would mean that it was also updated in the background.
    engine.Step(kFrame);
    ASSERT_NE(engine.FindObjectOfType<Counter>(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Counter>()->updates, 1);
}

}  // namespace
}  // namespace platform
