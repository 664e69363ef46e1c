/*
 * Checks, frame by frame, what the size and position tweens write to an object and when they stop.
 * A shared fixture holds an engine, an owner that runs the tween and a target that receives the
 * writes; tests start a tween, step the engine by fixed times and read the target back. A table
 * covers curve names, waits, durations and time scale by comparing each recorded write with the
 * curve computed directly. Separate tests cover overshoot, a frozen clock, destroyed objects,
 * parents, competing tweens and routines the caller starts.
 */
#include "feedback/EaseObjectScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "feedback/EasingScripts.h"
#include "platform/core/Engine.h"

namespace game {
namespace {

using platform::Vector3;

// A value no tween in these tests ever writes, put back before every frame so a frame without a
// write shows as one.
const Vector3 kUntouched{-99.0f, -99.0f, -99.0f};
// The axes travel 2, 4 and 6 units, so a tween that mixed up axes or used one distance for all
// three would give wrong values.
const Vector3 kStart{2.0f, 2.0f, 2.0f};
const Vector3 kEnd{4.0f, 6.0f, 8.0f};

using Curve = float (*)(float, float, float, float);

// The flag named size picks the property under test throughout: local scale when true, world
// position when false.
class TweenTest : public ::testing::Test {
  protected:
    TweenTest()
        : owner(*engine.CreateObject("Owner").AddComponent<platform::Component>()),
          target(engine.CreateObject("Target")) {}

    // What the tween wrote in each of `frames` frames (nullopt where it wrote nothing).
    std::vector<std::optional<Vector3>> Record(int frames, double frameTime, bool size) {
        std::vector<std::optional<Vector3>> writes;
        for (int i = 0; i < frames; ++i) {
            // The reset must come before the step. A tween that holds its start value writes the
            // same numbers each frame, and without the reset those writes would look like none.
            Put(size, kUntouched);
            engine.Step(frameTime);
            Vector3 now = Read(size);
            writes.push_back(now == kUntouched ? std::nullopt : std::optional<Vector3>(now));
        }
        return writes;
    }
    void Put(bool size, const Vector3& v) {
        size ? target.GetTransform().SetLocalScale(v) : target.GetTransform().SetPosition(v);
    }
    Vector3 Read(bool size) const {
        return size ? target.GetTransform().LocalScale() : target.GetTransform().Position();
    }

    // Members are initialised in this order, and the two references are bound to objects the
    // engine creates, so the engine has to stay first.
    platform::Engine engine;
    platform::Component& owner;
    platform::SceneObject& target;
};

// One row of the timing table: the tween's arguments, the clock it runs under, and the number of
// silent and eased frames expected.
struct TimingCase {
    const char* label;
    bool size;  // EasyEaseSize, else EasyEase in world space
    const char* easeType;
    Curve curve;  // nullptr: the name is not accepted, the start value holds
    float duration;
    float waitTime;
    double frameTime;
    float timeScale;
    // The first eased write falls in the frame that completes the wait, so this is one less than
    // the frames the wait spans. A wait of 0.2 s at 0.1 s per frame spans 2 and leaves 1 silent;
    // at half speed it spans 4 and leaves 3.
    int waitFrames;   // frames before the first eased write
    // A duration of 0.25 s at 0.1 s per frame gives 2.5, rounded up to 3. Zero and negative
    // durations give 0, leaving just the end write.
    int easedWrites;  // ceil(duration / scaled frame time)
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.label;
}

// Size and position tweens accept different curve names, so a name valid for one may appear as a
// rejected row for the other. Rejected rows expect the usual timing: the start value in each eased
// frame, then the end.
const TimingCase kTimingCases[] = {
    {"size BackEaseOut", true, "BackEaseOut", &EasingScripts::BackEaseOut, 0.5f, 0.0f, 0.1, 1.0f, 0,
     5},
    {"size StrongEaseIn", true, "StrongEaseIn", &EasingScripts::StrongEaseIn, 0.5f, 0.0f, 0.1, 1.0f,
     0, 5},
    {"size ElasticEaseOut", true, "ElasticEaseOut", &EasingScripts::ElasticEaseOut, 0.5f, 0.0f, 0.1,
     1.0f, 0, 5},
    {"size ElasticEaseIn", true, "ElasticEaseIn", &EasingScripts::ElasticEaseIn, 0.3f, 0.0f, 0.1,
     1.0f, 0, 3},
    {"size BackEaseIn", true, "BackEaseIn", &EasingScripts::BackEaseIn, 0.5f, 0.0f, 0.1, 1.0f, 0,
     5},
    {"size StrongEaseOut", true, "StrongEaseOut", &EasingScripts::StrongEaseOut, 0.5f, 0.0f, 0.1,
     1.0f, 0, 5},
    {"size rejects LinearEaseNone", true, "LinearEaseNone", nullptr, 0.5f, 0.0f, 0.1, 1.0f, 0, 5},
    {"size rejects BounceEaseOut", true, "BounceEaseOut", nullptr, 0.5f, 0.0f, 0.1, 1.0f, 0, 5},
    {"size rejects other case", true, "backEaseOut", nullptr, 0.5f, 0.0f, 0.1, 1.0f, 0, 5},
    {"size rejects empty name", true, "", nullptr, 0.5f, 0.0f, 0.1, 1.0f, 0, 5},
    {"position LinearEaseNone", false, "LinearEaseNone", &EasingScripts::LinearEaseNone, 0.5f, 0.0f,
     0.1, 1.0f, 0, 5},
    {"position BounceEaseOut", false, "BounceEaseOut", &EasingScripts::BounceEaseOut, 0.5f, 0.0f,
     0.1, 1.0f, 0, 5},
    {"position BounceEaseIn", false, "BounceEaseIn", &EasingScripts::BounceEaseIn, 0.5f, 0.0f, 0.1,
     1.0f, 0, 5},
    {"position BackEaseIn", false, "BackEaseIn", &EasingScripts::BackEaseIn, 0.5f, 0.0f, 0.1, 1.0f,
     0, 5},
    {"position rejects ElasticEaseOut", false, "ElasticEaseOut", nullptr, 0.5f, 0.0f, 0.1, 1.0f, 0,
     5},
    {"wait 0.2 s", true, "BackEaseOut", &EasingScripts::BackEaseOut, 0.3f, 0.2f, 0.1, 1.0f, 1, 3},
    {"negative wait is 0", true, "BackEaseOut", &EasingScripts::BackEaseOut, 0.3f, -1.0f, 0.1, 1.0f,
     0, 3},
    {"duration 0 writes only the end", true, "BackEaseOut", &EasingScripts::BackEaseOut, 0.0f, 0.0f,
     0.1, 1.0f, 0, 0},
    {"negative duration writes only the end", false, "LinearEaseNone",
     &EasingScripts::LinearEaseNone, -1.0f, 0.0f, 0.1, 1.0f, 0, 0},
    {"duration not a multiple of the frame", true, "StrongEaseOut", &EasingScripts::StrongEaseOut,
     0.25f, 0.0f, 0.1, 1.0f, 0, 3},
    {"1 s at 60 fps is 60 eased writes", true, "BackEaseOut", &EasingScripts::BackEaseOut, 1.0f,
     0.0f, 1.0 / 60.0, 1.0f, 0, 60},
    {"half speed doubles the frames", true, "StrongEaseIn", &EasingScripts::StrongEaseIn, 0.5f,
     0.0f, 0.1, 0.5f, 0, 10},
    {"half speed doubles the wait", true, "StrongEaseIn", &EasingScripts::StrongEaseIn, 0.2f, 0.2f,
     0.1, 0.5f, 3, 4},
};

// TweenTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class TweenTimingTest : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTimingTest, EasedWritesEachFrameThenTheExactEndOneFrameLater) {
    const TimingCase& c = GetParam();
    engine.GetTime().timeScale = c.timeScale;
    if (c.size) {
        EaseObjectScript::EasyEaseSize(owner, &target, kStart, kEnd, c.duration, c.waitTime,
                                       c.easeType);
    } else {
        EaseObjectScript::EasyEase(owner, &target, kStart, kEnd, c.duration, c.waitTime, c.easeType,
                                   false);
    }
    // The extra 1 is the end write. The "wait 0.2 s" row gives 1 + 3 + 1 = 5 frames, and three
    // more are recorded to show that nothing follows.
    const int total = c.waitFrames + c.easedWrites + 1;
    auto writes = Record(total + 3, c.frameTime, c.size);

    // Tween time advances by scaled time: a 0.1 s frame at time scale 0.5 counts as 0.05 s, so 0.5
    // s takes 10 writes.
    const float scaledStep = static_cast<float>(c.frameTime) * c.timeScale;
    for (int i = 0; i < c.waitFrames; ++i) {
        EXPECT_FALSE(writes[i]) << "wrote during the wait, frame " << i;
    }
    // The first eased write is made at time 0, before any time is added. A duration of 0.5 s is
    // therefore sampled at 0, 0.1, 0.2, 0.3 and 0.4, and the end write takes the place of 0.5.
    double elapsed = 0.0;
    for (int k = 0; k < c.easedWrites; ++k) {
        const auto& w = writes[c.waitFrames + k];
        ASSERT_TRUE(w) << "no eased write " << k;
        // Running the curve from 0 by a change of 1 gives a fraction to apply to every axis. It is
        // 0 for a rejected name, which leaves the start value. Rows without a positive duration
        // have no eased writes, so the curve is never called with them.
        const float p = c.curve ? c.curve(static_cast<float>(elapsed), 0.0f, 1.0f, c.duration) : 0;
        for (int axis = 0; axis < 3; ++axis) {
            // For LinearEaseNone over 0.5 s, write 2 is at 0.2 s with a fraction of 0.4, so the
            // axes should read 2.8, 3.6 and 4.4.
            EXPECT_FLOAT_EQ((*w)[axis], kStart[axis] + (kEnd[axis] - kStart[axis]) * p)
                << "eased write " << k << " axis " << axis;
        }
        elapsed += scaledStep;
    }
    const auto& end = writes[total - 1];
    ASSERT_TRUE(end) << "no end write";
    // Compared without tolerance, unlike the eased writes: the end must be kEnd itself, not a
    // curve result close to it.
    EXPECT_EQ(*end, kEnd) << "the end write is not exact";
    for (size_t i = total; i < writes.size(); ++i) {
        EXPECT_FALSE(writes[i]) << "wrote after the end, frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TweenTimingTest, ::testing::ValuesIn(kTimingCases),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.label)) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "wait 0.2 s" becomes wait_0_2_s. Labels must still differ after
                                 // this replacement.
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

TEST_F(TweenTest, SizeBackEaseOutOvershootsToAbout1point1AndEndsExactlyAtOne) {
    EaseObjectScript::EasyEaseSize(owner, &target, Vector3(0), Vector3(1), 1.0f, 0.0f,
                                   "BackEaseOut");
    float peak = 0.0f;
    int peakFrame = 0;
    // One second at 60 frames per second takes 60 eased writes and one end write, hence 61 frames.
    for (int frame = 1; frame <= 61; ++frame) {
        engine.Step(1.0 / 60.0);
        float x = target.GetTransform().LocalScale().x;
        if (x > peak) {
            peak = x;
            peakFrame = frame;
        }
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    // Frame 1 shows time 0, so one is subtracted: a peak in frame 36 lies at 35/60, about 0.58 s.
    EXPECT_NEAR((peakFrame - 1) / 60.0, 0.58, 0.03);
    EXPECT_EQ(target.GetTransform().LocalScale(), Vector3(1));
}

// The tween grows from 1 to 2, so any scale below 1 lies behind its start. Thirty frames cover the
// first half, where this curve pulls back.
TEST_F(TweenTest, InCurvesGoBehindTheStartUnclamped) {
    EaseObjectScript::EasyEaseSize(owner, &target, Vector3(1), Vector3(2), 1.0f, 0.0f,
                                   "BackEaseIn");
    float lowest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step(1.0 / 60.0);
        lowest = std::min(lowest, target.GetTransform().LocalScale().x);
    }
    EXPECT_LT(lowest, 0.95f);
}

// Unscaled, these 100 frames would be 10 s against a duration of 0.1 s, so a tween that ignored
// the time scale would have reached kEnd.
TEST_F(TweenTest, AZeroTimeScaleFreezesTheTween) {
    engine.GetTime().timeScale = 0.0f;
    EaseObjectScript::EasyEaseSize(owner, &target, kStart, kEnd, 0.1f, 0.0f, "BackEaseOut");
    for (int frame = 0; frame < 100; ++frame) {
        engine.Step(0.1);
    }
    EXPECT_EQ(target.GetTransform().LocalScale(), kStart);
}

// A 0.5 s tween takes five eased frames and one end frame. The target goes after the third, yet
// the routine must run through the fifth and finish in the sixth.
TEST_F(TweenTest, ADestroyedObjectSkipsTheWritesAndTheTweenRunsOutItsTime) {
    auto handle =
        EaseObjectScript::EasyEaseSize(owner, &target, kStart, kEnd, 0.5f, 0.0f, "BackEaseOut");
    engine.Step(0.1);
    engine.Step(0.1);
    engine.Destroy(&target);
    engine.Step(0.1);  // still there this frame, gone at its end
    for (int frame = 0; frame < 2; ++frame) {
        engine.Step(0.1);
        EXPECT_TRUE(engine.Routines().IsRunning(handle)) << "stopped when the object went";
    }
    engine.Step(0.1);
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

// Here the component that runs the routine goes away while the target stays, so the last eased
// value must remain on the target.
TEST_F(TweenTest, TheOwnerGoingStopsTheTweenWithoutTheEndWrite) {
    struct Case {
        const char* label;
        void (*end)(platform::Engine&, platform::Component&);
    };
    const Case cases[] = {
        {"owner destroyed", [](platform::Engine& e, platform::Component& c) { e.Destroy(&c); }},
        {"owner object destroyed",
         [](platform::Engine& e, platform::Component& c) { e.Destroy(&c.Owner()); }},
        {"owner object deactivated",
         [](platform::Engine&, platform::Component& c) { c.Owner().SetActive(false); }},
    };
    for (const Case& c : cases) {
        // Each case ends its runner for good, so every round creates a new one. The target is
        // shared, and the new tween overwrites the scale the previous round left.
        platform::Component& runner =
            *engine.CreateObject("Runner").AddComponent<platform::Component>();
        auto handle = EaseObjectScript::EasyEaseSize(runner, &target, kStart, kEnd, 0.3f, 0.0f,
                                                     "StrongEaseOut");
        engine.Step(0.1);
        engine.Step(0.1);
        c.end(engine, runner);
        engine.Step(0.1);  // a destroy takes effect at the end of this frame
        const Vector3 last = target.GetTransform().LocalScale();
        // Guards the later comparison: if the scale were already kEnd, an end write could not be
        // noticed. Three frames have run, and the end write would come in the fourth.
        ASSERT_NE(last, kEnd) << c.label;
        for (int frame = 0; frame < 5; ++frame) {
            engine.Step(0.1);
        }
        EXPECT_FALSE(engine.Routines().IsRunning(handle)) << c.label;
        EXPECT_EQ(target.GetTransform().LocalScale(), last) << c.label;
    }
}

// After two frames the tween is at 0.1 of 0.2 s, local x 0.5. Moving the parent to 20 before the
// end write leaves the local end at 1 and puts the world position at 21.
TEST_F(TweenTest, LocalPositionIsRelativeToTheParentAndFollowsIt) {
    platform::SceneObject& parent = engine.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    target.GetTransform().SetParent(&parent.GetTransform(), false);
    EaseObjectScript::EasyEase(owner, &target, Vector3(0), Vector3(1, 0, 0), 0.2f, 0.0f,
                               "LinearEaseNone", true);
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(target.GetTransform().LocalPosition().x, 0.5f);
    parent.GetTransform().SetPosition({20, 0, 0});
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(target.GetTransform().Position(), Vector3(21, 0, 0));
}

TEST_F(TweenTest, WorldPositionIgnoresTheParent) {
    platform::SceneObject& parent = engine.CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    target.GetTransform().SetParent(&parent.GetTransform(), false);
    EaseObjectScript::EasyEase(owner, &target, Vector3(0), Vector3(1, 0, 0), 0.1f, 0.0f,
                               "LinearEaseNone", false);
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().Position(), Vector3(1, 0, 0));
    // World x 1 under a parent at x 10 means a local x of 1 - 10 = -9.
    EXPECT_EQ(target.GetTransform().LocalPosition(), Vector3(-9, 0, 0));
}

TEST_F(TweenTest, TheLastTweenToWriteInAFrameWins) {
    EaseObjectScript::EasyEaseSize(owner, &target, Vector3(0), Vector3(1), 0.2f, 0.0f,
                                   "StrongEaseOut");
    // The unknown curve name makes this tween hold its start of 5. In the first frame the earlier
    // tween writes 0, so reading 5 shows that the one started later writes later.
    EaseObjectScript::EasyEaseSize(owner, &target, Vector3(5), Vector3(6), 0.2f, 0.0f, "nothing");
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().LocalScale(), Vector3(5));
}

// These overloads take no owner and only build the routine; nothing runs until it is passed to
// StartRoutine. At 0.1 s per frame the first step writes the start and the second the end.
TEST_F(TweenTest, TheUnstartedFormsRunTheSameWhenStartedByTheCaller) {
    owner.StartRoutine(
        EaseObjectScript::EasyEase(&target, kStart, kEnd, 0.1f, 0.0f, "LinearEaseNone", false));
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().Position(), kStart);
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().Position(), kEnd);

    owner.StartRoutine(
        EaseObjectScript::EasyEaseSize(&target, kStart, kEnd, 0.1f, 0.0f, "BackEaseOut"));
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().LocalScale(), kStart);
    engine.Step(0.1);
    EXPECT_EQ(target.GetTransform().LocalScale(), kEnd);

    // A Ref that refers to no object yields nothing to run, so StartRoutine returns a handle that
    // tests false.
    platform::Ref<platform::SceneObject> gone;
    EXPECT_FALSE(owner.StartRoutine(
        EaseObjectScript::EasyEaseSize(gone, kStart, kEnd, 1, 0, "BackEaseOut")));
}

}  // namespace
}  // namespace game
