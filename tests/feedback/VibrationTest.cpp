#include "feedback/Vibration.h"

#include <gtest/gtest.h>

#include "feedback/support/RecordingHaptics.h"
#include "state/Settings.h"
#include "state/support/MemoryPreferenceStore.h"

namespace game {
namespace {

using Labels = std::vector<std::string>;

class VibrationTest : public ::testing::Test {
  protected:
    void SetUp() override { Vibration::SetHaptics(&haptics); }
    void TearDown() override { Vibration::SetHaptics(nullptr); }
    testing::RecordingHaptics haptics;
};

struct Forwarding {
    const char* name;
    void (*operation)();
    const char* request;
};

const Forwarding kForwarding[] = {
    {"TapVibrate", &Vibration::TapVibrate, "Vibrate"},
    {"TapVibrateCustom", &Vibration::TapVibrateCustom, "Vibrate"},
    {"TapSelectionVibrate", &Vibration::TapSelectionVibrate, "Selection"},
    {"TapSucessVibrate", &Vibration::TapSucessVibrate, "Success"},
    {"TapFailureVibrate", &Vibration::TapFailureVibrate, "Failure"},
    {"TapLightImpact", &Vibration::TapLightImpact, "LightImpact"},
    {"TapMediumImpact", &Vibration::TapMediumImpact, "MediumImpact"},
    {"TapHeavyImpact", &Vibration::TapHeavyImpact, "HeavyImpact"},
    {"TapRigidImpact", &Vibration::TapRigidImpact, "RigidImpact"},
    {"TapWarningVibration", &Vibration::TapWarningVibration, "Warning"},
    {"TapSoftVibration", &Vibration::TapSoftVibration, "SoftImpact"},
};

TEST_F(VibrationTest, EachOperationMakesExactlyItsOneRequest) {
    for (const Forwarding& f : kForwarding) {
        haptics.calls.clear();
        f.operation();
        EXPECT_EQ(haptics.calls, Labels{f.request}) << f.name;
    }
}

TEST_F(VibrationTest, RequestsInOneFrameAreAllPassedOn) {
    Vibration::TapMediumImpact();
    Vibration::TapMediumImpact();
    Vibration::TapSelectionVibrate();
    EXPECT_EQ(haptics.delivered, (Labels{"MediumImpact", "MediumImpact", "Selection"}));
}

TEST_F(VibrationTest, HapticOnSwitchesOnFirstThenConfirmsOnce) {
    Vibration::TapHapticOff();
    haptics.calls.clear();
    haptics.delivered.clear();

    Vibration::TapHapticOn();

    EXPECT_EQ(haptics.calls, (Labels{"switch on", "Success"}));
    EXPECT_EQ(haptics.delivered, Labels{"Success"});
}

TEST_F(VibrationTest, HapticOffDropsEverythingUntilSwitchedOnAgain) {
    Vibration::TapHapticOff();
    EXPECT_FALSE(haptics.HapticsActive());
    for (const Forwarding& f : kForwarding) {
        f.operation();
    }
    EXPECT_TRUE(haptics.delivered.empty());

    Vibration::TapHapticOn();
    Vibration::TapMediumImpact();
    EXPECT_EQ(haptics.delivered, (Labels{"Success", "MediumImpact"}));
}

// Requests do not read the stored switch: the sound player hands it to the package at start
// and the settings panel when the player toggles it.
TEST_F(VibrationTest, RequestsDoNotReadTheStoredSwitch) {
    testing::ScopedMemoryStore scoped;
    Settings settings;
    settings.SetHapticStatus(false);
    Vibration::TapMediumImpact();
    EXPECT_EQ(haptics.delivered, Labels{"MediumImpact"});
}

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
