// Lifecycle hooks and the order of one frame.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"
#include "support/UiTestScene.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
    bool Has(const std::string& e) const {
        return std::find(entries.begin(), entries.end(), e) != entries.end();
    }
    long IndexOf(const std::string& e) const {
        auto it = std::find(entries.begin(), entries.end(), e);
        return it == entries.end() ? -1 : it - entries.begin();
    }
};

struct Recorder : Component {
    Journal* journal = nullptr;
    std::string name;
    explicit Recorder(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
    void OnCreate() override { journal->Add(name + ".create"); }
    void OnEnable() override { journal->Add(name + ".enable"); }
    void OnStart() override { journal->Add(name + ".start"); }
    void OnUpdate() override { journal->Add(name + ".update"); }
    void OnFixedUpdate() override { journal->Add(name + ".fixed"); }
    void OnDisable() override { journal->Add(name + ".disable"); }
};

TEST(FrameOrder, StartRunsOnceBeforeTheFirstUpdate) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    engine.CreateObject("o").AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a.create", "a.enable"}));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(std::count(j.entries.begin(), j.entries.end(), "a.start"), 1);
    EXPECT_LT(j.IndexOf("a.start"), j.IndexOf("a.update"));
    EXPECT_EQ(std::count(j.entries.begin(), j.entries.end(), "a.update"), 2);
}

TEST(FrameOrder, ComponentMadeDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    struct Spawner : Component {
        Journal* journal;
        bool spawned = false;
        explicit Spawner(Journal* jj) : journal(jj) {}
        void OnUpdate() override {
            if (!spawned) {
                spawned = true;
                GetEngine().CreateObject("late").AddComponent<Recorder>(journal, "late");
            }
        }
    };
    engine.CreateObject("s").AddComponent<Spawner>(&j);
    engine.Step(kFrame);
    EXPECT_TRUE(j.Has("late.create"));
    EXPECT_FALSE(j.Has("late.start"));
    EXPECT_FALSE(j.Has("late.update"));
    engine.Step(kFrame);
    EXPECT_TRUE(j.Has("late.start"));
    EXPECT_TRUE(j.Has("late.update"));
}

TEST(FrameOrder, ComponentOnInactiveObjectStartsWhenActivated) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    SceneObject& o = engine.CreateObject("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(&j, "a");
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a.create"}));
    o.SetActive(true);
    EXPECT_TRUE(j.Has("a.enable"));
    engine.Step(kFrame);
    EXPECT_TRUE(j.Has("a.start"));
    EXPECT_TRUE(j.Has("a.update"));
}

TEST(FrameOrder, DisabledComponentsAndInactiveObjectsGetNoUpdates) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent.GetTransform());
    auto* r = child.AddComponent<Recorder>(&j, "c");
    engine.Step(kFrame);
    j.entries.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    engine.Step(kFrame);
    parent.SetActive(true);
    r->SetEnabled(false);
    engine.Step(kFrame);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"c.disable", "c.enable", "c.disable"}));
}

TEST(FrameOrder, FixedStepsFollowScaledTime) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    engine.CreateObject("o").AddComponent<Recorder>(&j, "a");
    engine.Step(kFrame);  // start
    j.entries.clear();
    for (int i = 0; i < 60; ++i) {
        engine.Step(kFrame);
    }
    // One second of game time holds fifty 0.02 s steps.
    long fixed = std::count(j.entries.begin(), j.entries.end(), "a.fixed");
    EXPECT_GE(fixed, 49);
    EXPECT_LE(fixed, 51);

    j.entries.clear();
    engine.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
    }
    EXPECT_EQ(std::count(j.entries.begin(), j.entries.end(), "a.fixed"), 0);
    EXPECT_EQ(std::count(j.entries.begin(), j.entries.end(), "a.update"), 30);
}

TEST(FrameOrder, TimeAdvancesScaledAndCapped) {
    Engine engine;
    engine.GetTime().timeScale = 0.5f;
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 0.1f);
    engine.Step(2.0);  // a stall: one frame advances at most a third of a second
    EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_NEAR(engine.GetTime().realtimeSinceStartup, 2.1, 1e-9);
    EXPECT_EQ(engine.GetTime().frameCount, 2);
}

// Everything one frame does, each step writing to the journal: the fixed step, the click on a
// button pressed and released in the frame, the update, a routine waiting for this frame and
// the destruction the update asked for.
TEST(FrameOrder, FixedStepClickUpdateRoutineAndDestructionInThatOrder) {
    Journal j;  // outlives the scene, whose teardown still writes to it
    uitest::UiScene scene;
    struct Worker : Component {
        Journal* journal = nullptr;
        bool armed = false;
        Routine Wait() {
            co_await NextFrame{};
            journal->Add("routine");
        }
        void OnFixedUpdate() override { journal->Add("fixed"); }
        void OnUpdate() override {
            if (armed) {
                journal->Add("update");
                GetEngine().Destroy(&Owner());
            }
        }
        void OnDestroy() override { journal->Add("destroy"); }
    };
    SceneObject& buttonObject =
        ui::UiLayout::CreateAt(*scene.canvas, "Button", {0.5f, 0.5f}, {400, 200});
    ui::UiLayout::AddImage(buttonObject);
    ui::Button& button = ui::UiLayout::AddButton(buttonObject);
    button.AddListener([&j] { j.Add("click"); });
    Worker& worker = *scene.engine.CreateObject("Worker").AddComponent<Worker>();
    worker.journal = &j;
    scene.Frame();  // the worker starts

    worker.armed = true;
    worker.StartRoutine(worker.Wait());
    j.entries.clear();
    scene.pointer->Next(true, true, {540, 960});
    scene.engine.Step(0.01);  // with the first frame's 1/60: one fixed step of 0.02
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"fixed", "click", "update", "routine", "destroy"}));
}

// A module of the phase P that writes the phase's name to the journal.
template <FramePhase P>
struct PhaseProbe : EngineModule {
    explicit PhaseProbe(Engine&) : EngineModule(P) {}
    void Run() override { journal->Add(name); }
    Journal* journal = nullptr;
    std::string name;
};

template <FramePhase P>
void Probe(Engine& engine, Journal& j, const std::string& name) {
    auto& probe = engine.GetModule<PhaseProbe<P>>();
    probe.journal = &j;
    probe.name = name;
}

TEST(FrameOrder, ModulePhasesRunInFrameOrderWhicheverModuleWasMadeFirst) {
    Journal j;
    Engine engine;
    // Made last phase first: the order of making must not matter.
    Probe<FramePhase::EndOfFrame>(engine, j, "end");
    Probe<FramePhase::Render>(engine, j, "render");
    Probe<FramePhase::Audio>(engine, j, "audio");
    Probe<FramePhase::UiEvents>(engine, j, "ui");
    Probe<FramePhase::Physics2D>(engine, j, "physics2d");
    Probe<FramePhase::Physics>(engine, j, "physics");
    engine.CreateObject("o").AddComponent<Recorder>(&j, "a");
    engine.Step(kFrame);
    j.entries.clear();
    engine.Step(0.03);  // with the first frame's 1/60: two fixed steps of 0.02
    EXPECT_EQ(j.entries,
              (std::vector<std::string>{"a.fixed", "physics", "physics2d", "a.fixed", "physics",
                                        "physics2d", "ui", "a.update", "audio", "render", "end"}));
}

}  // namespace
}  // namespace platform
