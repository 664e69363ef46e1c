#pragma once
// The game's one entry point to the device's haptics: static requests by kind and the global
// haptics switch. Each request is forwarded once, as it comes; nothing is queued, throttled or
// combined. The switch lives in the haptics service (on at process start, requests dropped while
// off); the stored vibration setting is not consulted here.
//
// The service is installed once at start-up with SetHaptics and outlives every caller. With no
// service installed (tests of unrelated code, tools) requests are dropped silently.

#include "platform/services/Haptics.h"

namespace game {

class Vibration {
  public:
    Vibration() = delete;

    // Installs the haptics service (nullptr uninstalls it). Not owned.
    static void SetHaptics(platform::Haptics* haptics);
    static platform::Haptics* InstalledHaptics();

    static void TapVibrate();
    static void TapVibrateCustom();
    static void TapSelectionVibrate();
    static void TapSucessVibrate();
    static void TapFailureVibrate();
    static void TapLightImpact();
    static void TapMediumImpact();
    static void TapHeavyImpact();
    static void TapRigidImpact();
    static void TapWarningVibration();
    static void TapSoftVibration();

    // Switches the global haptics on, then confirms with a success haptic.
    static void TapHapticOn();
    // Switches the global haptics off; every later request is dropped until switched on again.
    static void TapHapticOff();
};

}  // namespace game
