/*
 * Forwards haptic requests from static methods to one installed service through a file-wide
 * pointer. Requests with a kind go through Request and plain ones through PlainVibration; both
 * test the pointer on each call.
 */
#include "feedback/Vibration.h"

namespace game {

namespace {

// A service destroyed while installed would leave this dangling, so clear it with
// SetHaptics(nullptr) first.
platform::Haptics* installedHaptics = nullptr;

void Request(platform::HapticKind kind) {
    if (installedHaptics != nullptr) {
        installedHaptics->Haptic(kind);
    }
}

void PlainVibration() {
    if (installedHaptics != nullptr) {
        installedHaptics->Vibrate();
    }
}

}  // namespace

void Vibration::SetHaptics(platform::Haptics* haptics) {
    installedHaptics = haptics;
}

platform::Haptics* Vibration::InstalledHaptics() {
    return installedHaptics;
}

void Vibration::TapVibrate() {
    PlainVibration();
}

// Gives the same plain vibration as TapVibrate; no strength or length is passed.
void Vibration::TapVibrateCustom() {
    PlainVibration();
}

void Vibration::TapSelectionVibrate() {
    Request(platform::HapticKind::Selection);
}

void Vibration::TapSucessVibrate() {
    Request(platform::HapticKind::Success);
}

void Vibration::TapFailureVibrate() {
    Request(platform::HapticKind::Failure);
}

void Vibration::TapLightImpact() {
    Request(platform::HapticKind::LightImpact);
}

void Vibration::TapMediumImpact() {
    Request(platform::HapticKind::MediumImpact);
}

void Vibration::TapHeavyImpact() {
    Request(platform::HapticKind::HeavyImpact);
}

void Vibration::TapRigidImpact() {
    Request(platform::HapticKind::RigidImpact);
}

void Vibration::TapWarningVibration() {
    Request(platform::HapticKind::Warning);
}

void Vibration::TapSoftVibration() {
    Request(platform::HapticKind::SoftImpact);
}

void Vibration::TapHapticOn() {
    if (installedHaptics == nullptr) {
        return;
    }
    // The switch goes on before the request, since the confirmation would be dropped while it is
    // off.
    installedHaptics->SetHapticsActive(true);
    installedHaptics->Haptic(platform::HapticKind::Success);
}

// Reaches only the service installed at that moment, so SetHaptics must come before the sound
// player's first frame for a stored "off" to take effect.
void Vibration::TapHapticOff() {
    if (installedHaptics != nullptr) {
        installedHaptics->SetHapticsActive(false);
    }
}

}  // namespace game
