// Routines: when they run, how their waits end, and when they stop.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Runner : Component {
    std::vector<long> marks;  // frame numbers at which the routine passed a point

    // The second wait is zero seconds long but still suspends, so the three marks fall on three
    // successive frames.
    Routine WaitFrames() {
        marks.push_back(GetTime().frameCount);
        co_await NextFrame{};
        marks.push_back(GetTime().frameCount);
        co_await WaitForSeconds{0.0f};
        marks.push_back(GetTime().frameCount);
    }

    Routine WaitSeconds(float seconds) {
        marks.push_back(GetTime().frameCount);
        co_await WaitForSeconds{seconds};
        marks.push_back(GetTime().frameCount);
    }

    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        marks.push_back(GetTime().frameCount);
    }

    Routine Forever() {
        while (true) {
            marks.push_back(GetTime().frameCount);
            co_await NextFrame{};
        }
    }

    // Marks -1, which is no frame number, so the tests can tell its entry from the one Outer
    // writes.
    Routine Inner() {
        co_await WaitForSeconds{0.1f};
        marks.push_back(-1);
    }
    Routine Outer() {
        co_await Inner();
        marks.push_back(GetTime().frameCount);
    }
};

// SetUp steps once before a test body runs, so a routine started there marks frame 1 first.
struct RoutineFixture : ::testing::Test {
    Engine engine;
    Runner* runner = nullptr;
    void SetUp() override {
        runner = engine.CreateObject("runner").AddComponent<Runner>();
        engine.Step(kFrame);  // frame 1
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(kFrame);
        }
    }
};

TEST_F(RoutineFixture, StartRunsAtOnceAndZeroWaitEndsNextFrame) {
    runner->StartRoutine(runner->WaitFrames());
    EXPECT_EQ(runner->marks, (std::vector<long>{1}));
    Frames(1);
    EXPECT_EQ(runner->marks, (std::vector<long>{1, 2}));
    Frames(1);
    EXPECT_EQ(runner->marks, (std::vector<long>{1, 2, 3}));
}

struct WaitCase {
    float seconds;
    float timeScale;
    long expectedFrames;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WaitCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.seconds << "s at scale " << c.timeScale;
}

class RoutineWaits : public RoutineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, EndAfterScaledTime) {
    const WaitCase c = GetParam();
    engine.GetTime().timeScale = c.timeScale;
    runner->StartRoutine(runner->WaitSeconds(c.seconds));
    // Far longer than the longest wait in the table, 60 frames, so a missing second mark means
    // that the wait never ended.
    Frames(200);
    ASSERT_EQ(runner->marks.size(), 2u);
    EXPECT_EQ(runner->marks[1] - runner->marks[0], c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         ::testing::Values(WaitCase{0.5f, 1.0f, 30}, WaitCase{0.5f, 0.5f, 60},
                                           WaitCase{1.0f, 1.0f, 60}, WaitCase{0.2f, 2.0f, 6},
                                           WaitCase{0.01f, 1.0f, 1}));

TEST_F(RoutineFixture, RealtimeWaitIgnoresTimeScale) {
    // With game time standing still a scaled wait would never end. The realtime wait is still
    // pending after 29 frames, about 0.483 s, and ends on the 30th at 0.5 s.
    engine.GetTime().timeScale = 0.0f;
    runner->StartRoutine(runner->WaitReal(0.5f));
    Frames(29);
    EXPECT_TRUE(runner->marks.empty());
    Frames(1);
    EXPECT_EQ(runner->marks.size(), 1u);
}

TEST_F(RoutineFixture, NestedRoutineIsAwaited) {
    runner->StartRoutine(runner->Outer());
    // The inner wait of 0.1 s takes 6 frames, so nothing is marked after 5. After 15 both marks
    // are there, with Inner's first, which shows that Outer resumed only once Inner had finished.
    Frames(5);
    EXPECT_TRUE(runner->marks.empty());
    Frames(10);
    ASSERT_EQ(runner->marks.size(), 2u);
    EXPECT_EQ(runner->marks[0], -1);
}

TEST_F(RoutineFixture, StopsWithOwnerDestroyedOrDeactivated) {
    runner->StartRoutine(runner->Forever());
    Frames(2);
    size_t before = runner->marks.size();
    runner->Owner().SetActive(false);
    // Switched back on with no Step in between. A routine that was merely skipped while its owner
    // is inactive would carry on and add marks in the next frames.
    runner->Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(runner->marks.size(), before) << "deactivation stops the routine for good";

    runner->StartRoutine(runner->Forever());
    // A count of 1 also shows that the routine stopped above no longer takes up a place in the
    // scheduler.
    EXPECT_EQ(engine.Routines().Count(), 1u);
    engine.Destroy(&runner->Owner());
    Frames(1);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineFixture, StopOneOrAllByHand) {
    RoutineHandle a = runner->StartRoutine(runner->Forever());
    runner->StartRoutine(runner->Forever());
    EXPECT_EQ(engine.Routines().Count(), 2u);
    // The handle picks out one of two routines running the same function on the same component;
    // the other must go on.
    runner->StopRoutine(a);
    EXPECT_FALSE(engine.Routines().IsRunning(a));
    EXPECT_EQ(engine.Routines().Count(), 1u);
    runner->StopAllRoutines();
    EXPECT_EQ(engine.Routines().Count(), 0u);
    runner->StopRoutine(a);  // stopping an ended routine is harmless
}

TEST_F(RoutineFixture, RoutineThatDestroysItsOwnerEndsSafely) {
    struct SelfDestruct : Component {
        Routine Go() {
            co_await NextFrame{};
            // The owner is destroyed from inside its own running routine. A coroutine may be
            // destroyed only while it is suspended, so its frame has to outlive this call and can
            // be dropped once the next co_await suspends it. Nothing after this line may touch the
            // component.
            GetEngine().DestroyImmediate(&Owner());
            co_await NextFrame{};
            ADD_FAILURE() << "resumed after its owner was destroyed";
        }
    };
    auto* s = engine.CreateObject("s").AddComponent<SelfDestruct>();
    s->StartRoutine(s->Go());
    Frames(3);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

}  // namespace
}  // namespace platform
