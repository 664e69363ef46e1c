#pragma once
// A game engine on the shared test services, driven by a scripted finger on a 1080 x 1920
// portrait screen: the base of the HUD and menu fixtures. The services are declared before the
// engine, so the engine (and every scene) goes first.

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "support/TestServices.h"
#include "support/UiTestScene.h"

namespace testsupport {

class ScriptedGame {
  public:
    explicit ScriptedGame(std::uint32_t seed, platform::PreferenceValues stored = {})
        : services(std::move(stored)),
          engine(platform::EngineConfig{seed, 1080, 1920}),
          pointer(std::make_shared<uitest::ScriptedPointer>()) {
        services.Install(engine);
        engine.GetInput().SetSource(pointer);
    }
    ~ScriptedGame() { engine.Scenes().UnloadAll(); }
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    void Frame() { engine.Step(1.0 / 60.0); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // A press and release at a screen point (pixels from the bottom left) in one frame.
    void TapAt(platform::Vector2 screen) {
        pointer->Next(true, true, screen);
        Frame();
    }
    void TapOn(const platform::SceneObject& object) {
        TapAt(object.GetComponent<platform::ui::RectTransform>()->WorldRect().Center());
    }

    TestServices services;
    platform::MemoryPreferenceStore& store = services.store;
    platform::RecordingAnalytics& analytics = services.analytics;
    platform::RecordingAppEvents& appEvents = services.appEvents;
    platform::RecordingHaptics& haptics = services.haptics;
    platform::NullAudioDevice& audio = services.audio;
    platform::Engine engine;
    std::shared_ptr<uitest::ScriptedPointer> pointer;
};

}  // namespace testsupport
