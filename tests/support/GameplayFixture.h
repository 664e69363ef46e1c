#pragma once
// A whole gameplay scene in a test: an engine with an in-memory store, recording services and
// a silent audio device, the registered scenes, frames stepped at 1/60 s and scripted pointer
// input (down, drag, up) fed through the engine's input path.

#include <gtest/gtest.h>
#include <memory>

#include "feedback/Vibration.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAppEvents.h"
#include "platform/services/RecordingHaptics.h"
#include "scenes/SceneRegistry.h"
#include "state/StaticMethods.h"
#include "support/TestServices.h"

namespace testsupport {

// Input the test sets before each step.
class ManualInput : public platform::InputSource {
  public:
    void Sample(long, int, int, platform::InputFrame& frame) override {
        frame = next;
        frame.pointerPresent = true;
        frame.pointerHeld = held;
        next.pointerDown = next.pointerUp = false;
    }
    platform::InputFrame next;
    bool held = false;
};

class GameplayFixture {
  public:
    explicit GameplayFixture(std::uint32_t seed = 7) : engine({.seed = seed}) {
        services.Install(engine);
        input = std::make_shared<ManualInput>();
        engine.GetInput().SetSource(input);
        scenes::RegisterGameScenes(engine.Scenes());
    }
    ~GameplayFixture() { engine.Scenes().UnloadAll(); }

    void Load(const char* scene = "Brimvale") { EXPECT_TRUE(engine.Scenes().LoadSceneNow(scene)); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // A press and release at a screen point (pixels), `holdFrames` apart (0: same frame).
    void Tap(platform::Vector2 at, int holdFrames = 1) {
        Down(at);
        Step(holdFrames);
        Up(at);
        Step();
    }
    void Down(platform::Vector2 at) {
        input->next.pointerPosition = at;
        input->next.pointerDown = true;
        input->held = true;
    }
    void Move(platform::Vector2 at) { input->next.pointerPosition = at; }
    void Up(platform::Vector2 at) {
        input->next.pointerPosition = at;
        input->next.pointerUp = true;
        input->held = false;
    }
    platform::Vector2 Centre() const {
        return {engine.ScreenWidth() * 0.5f, engine.ScreenHeight() * 0.3f};
    }
    // Drags the runner to its limit on one side (+1 right, -1 left): each drag reaches four
    // units past where the last one ended, and four reach the limit from anywhere.
    void SteerToTheLimit(float side) {
        for (int drag = 0; drag < 4; ++drag) {
            Down(Centre());
            Step();
            Move(Centre() + platform::Vector2(side * engine.ScreenWidth() * 0.4f, 0));
            Step(30);
            Up(Centre());
            Step();
        }
    }

    // The services outlive the engine, which may still use them while it shuts down.
    testsupport::TestServices services;
    platform::MemoryPreferenceStore& store = services.store;
    platform::RecordingHaptics& haptics = services.haptics;
    platform::RecordingAnalytics& analytics = services.analytics;
    platform::RecordingAppEvents& appEvents = services.appEvents;
    platform::NullAudioDevice& audio = services.audio;
    platform::Engine engine;
    std::shared_ptr<ManualInput> input;
};

}  // namespace testsupport
