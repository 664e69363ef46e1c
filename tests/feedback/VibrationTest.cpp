/*
 * Checks that the static Vibration functions pass each call on to the installed haptics service as
 * one request, and that switching haptics off drops requests instead of delaying them. The fixture
 * installs a recorder before each test and removes it afterwards, because the service pointer is
 * static and outlives a single test. One table pairs the forwarding functions with the request
 * expected of them, and three tests loop over it: for the exact request, for silence while off,
 * and for calls with no service installed.
 */
#include "feedback/Vibration.h"

#include <gtest/gtest.h>

#include "platform/services/RecordingHaptics.h"
#include "state/Settings.h"
#include "support/StateStore.h"

namespace game {
namespace {

using platform::HapticKind;
using platform::HapticRequest;
using Requests = std::vector<HapticRequest>;

HapticRequest Haptic(HapticKind kind) {
    return {HapticRequest::Type::Haptic, kind};
}
// Shared by the two table rows that ask for a plain vibration, which names no kind.
const HapticRequest kVibration{HapticRequest::Type::Vibration};

class VibrationTest : public ::testing::Test {
  protected:
    void SetUp() override { Vibration::SetHaptics(&haptics); }
    // The recorder is destroyed with the fixture, so the static pointer has to be cleared first or
    // it would dangle.
    void TearDown() override { Vibration::SetHaptics(nullptr); }
    platform::RecordingHaptics haptics;
};

struct Forwarding {
    const char* name;
    void (*operation)();
    HapticRequest request;
};

const Forwarding kForwarding[] = {
    {"TapVibrate", &Vibration::TapVibrate, kVibration},
    {"TapVibrateCustom", &Vibration::TapVibrateCustom, kVibration},
    {"TapSelectionVibrate", &Vibration::TapSelectionVibrate, Haptic(HapticKind::Selection)},
    {"TapSucessVibrate", &Vibration::TapSucessVibrate, Haptic(HapticKind::Success)},
    {"TapFailureVibrate", &Vibration::TapFailureVibrate, Haptic(HapticKind::Failure)},
    {"TapLightImpact", &Vibration::TapLightImpact, Haptic(HapticKind::LightImpact)},
    {"TapMediumImpact", &Vibration::TapMediumImpact, Haptic(HapticKind::MediumImpact)},
    {"TapHeavyImpact", &Vibration::TapHeavyImpact, Haptic(HapticKind::HeavyImpact)},
    {"TapRigidImpact", &Vibration::TapRigidImpact, Haptic(HapticKind::RigidImpact)},
    {"TapWarningVibration", &Vibration::TapWarningVibration, Haptic(HapticKind::Warning)},
    {"TapSoftVibration", &Vibration::TapSoftVibration, Haptic(HapticKind::SoftImpact)},
};

TEST_F(VibrationTest, EachOperationMakesExactlyItsOneRequest) {
    for (const Forwarding& f : kForwarding) {
        // The whole list is compared below, so a request left from the previous row would fail
        // this one.
        haptics.Clear();
        f.operation();
        EXPECT_TRUE(haptics.Delivered() == Requests{f.request}) << f.name;
    }
}

// Two equal requests in a row must both arrive: duplicates within a frame are not merged.
TEST_F(VibrationTest, RequestsInOneFrameAreAllPassedOn) {
    Vibration::TapMediumImpact();
    Vibration::TapMediumImpact();
    Vibration::TapSelectionVibrate();
    EXPECT_TRUE(haptics.Delivered() ==
                (Requests{Haptic(HapticKind::MediumImpact), Haptic(HapticKind::MediumImpact),
                          Haptic(HapticKind::Selection)}));
}

// The confirmation is felt: the switch goes on before it, not after.
TEST_F(VibrationTest, HapticOnSwitchesOnFirstThenConfirmsOnce) {
    Vibration::TapHapticOff();
    haptics.Clear();

    Vibration::TapHapticOn();

    EXPECT_TRUE(haptics.HapticsActive());
    // A confirmation sent before the switch went on would have been dropped, leaving this list
    // empty.
    EXPECT_TRUE(haptics.Delivered() == Requests{Haptic(HapticKind::Success)});
}

TEST_F(VibrationTest, HapticOffDropsEverythingUntilSwitchedOnAgain) {
    Vibration::TapHapticOff();
    EXPECT_FALSE(haptics.HapticsActive());
    for (const Forwarding& f : kForwarding) {
        f.operation();
    }
    EXPECT_TRUE(haptics.Delivered().empty());

    Vibration::TapHapticOn();
    Vibration::TapMediumImpact();
    // The eleven requests made while off were dropped, not queued, so none of them shows up ahead
    // of these two.
    EXPECT_TRUE(haptics.Delivered() ==
                (Requests{Haptic(HapticKind::Success), Haptic(HapticKind::MediumImpact)}));
}

// Requests do not read the stored switch: the sound player hands it to the package at start
// and the settings panel when the player toggles it.
TEST_F(VibrationTest, RequestsDoNotReadTheStoredSwitch) {
    testsupport::ScopedStateStore scoped;
    Settings settings;
    // The stored switch now says off while the service itself is still on, so a delivered request
    // shows which of the two counts.
    settings.SetHapticStatus(false);
    Vibration::TapMediumImpact();
    EXPECT_TRUE(haptics.Delivered() == Requests{Haptic(HapticKind::MediumImpact)});
}

// A plain TEST, so the fixture installs no recorder and the calls run with a null service.
TEST(VibrationWithoutHapticsTest, RequestsAreDroppedSilently) {
    Vibration::SetHaptics(nullptr);
    for (const Forwarding& f : kForwarding) {
        f.operation();
    }
    Vibration::TapHapticOn();
    Vibration::TapHapticOff();
    EXPECT_EQ(Vibration::InstalledHaptics(), nullptr);
}

}  // namespace
}  // namespace game
