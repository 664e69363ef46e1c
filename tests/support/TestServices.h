#pragma once
// The services a game test runs on: an in-memory store, recorders and a silent audio device.
// Install() hands them to an engine and to the game's process-wide hooks; the destructor takes
// the hooks back and empties the registry, so no test sees another test's game state. Declare
// it before the engine that uses it, so the engine goes first.

#include <utility>

#include "feedback/Vibration.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingAppEvents.h"
#include "platform/services/RecordingHaptics.h"
#include "state/StaticMethods.h"
#include "state/StaticVariables.h"

namespace testsupport {

struct TestServices {
    explicit TestServices(platform::PreferenceValues stored = {}) : store(std::move(stored)) {}
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;
    ~TestServices() {
        game::Vibration::SetHaptics(nullptr);
        game::StaticMethods::SetStore(nullptr);
        game::StaticVariables::gameControler.reset();
        game::StaticVariables::playerData.reset();
        game::StaticVariables::settings.reset();
        game::StaticVariables::soundControler = nullptr;
    }

    void Install(platform::Engine& engine) {
        game::StaticMethods::SetStore(&store);
        game::Vibration::SetHaptics(&haptics);
        platform::Services& services = engine.GetServices();
        services.preferences = &store;
        services.analytics = &analytics;
        services.appEvents = &appEvents;
        services.haptics = &haptics;
        services.audio = &audio;
    }

    platform::MemoryPreferenceStore store;
    platform::RecordingAnalytics analytics;
    platform::RecordingAppEvents appEvents;
    platform::RecordingHaptics haptics;
    platform::NullAudioDevice audio;
};

}  // namespace testsupport
