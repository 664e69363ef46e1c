#pragma once
// The device's haptics: requests by kind, plain vibration, and one global switch that is on at
// process start. While the switch is off every request is dropped (never deferred).

#include <memory>

namespace platform {

enum class HapticKind {
    Selection,
    Success,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    Warning,
    SoftImpact
};

const char* HapticKindName(HapticKind kind);

class Haptics {
  public:
    virtual ~Haptics() = default;

    // Requests one haptic of a kind. The fallback to a plain vibration and game-controller rumble
    // are both off: a device without haptic support gives nothing.
    virtual void Haptic(HapticKind kind) = 0;
    // Requests a plain vibration.
    virtual void Vibrate() = 0;

    virtual void SetHapticsActive(bool active) = 0;
    virtual bool HapticsActive() const = 0;
};

}  // namespace platform
