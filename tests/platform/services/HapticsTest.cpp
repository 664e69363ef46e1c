/*
 * Checks the haptics switch, the rumble chosen for each kind, and use on a machine that may have
 * no haptic device. A recording implementation keeps the requests that pass the switch, so their
 * order can be compared. The device implementation is judged by its log, which must hold no
 * warnings or errors.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/DeviceHaptics.h"
#include "platform/services/RecordingHaptics.h"

namespace platform {
namespace {

// Written out by hand: a new kind must be added here too, or the tests below will not cover it.
const HapticKind kAllKinds[] = {
    HapticKind::Selection,   HapticKind::Success,      HapticKind::Failure,
    HapticKind::LightImpact, HapticKind::MediumImpact, HapticKind::HeavyImpact,
    HapticKind::RigidImpact, HapticKind::Warning,      HapticKind::SoftImpact};

const HapticRequest kMedium{HapticRequest::Type::Haptic, HapticKind::MediumImpact};
const HapticRequest kSuccess{HapticRequest::Type::Haptic, HapticKind::Success};
// The type marks this as what Vibrate() records, as opposed to a Selection haptic.
const HapticRequest kVibration{HapticRequest::Type::Vibration, HapticKind::Selection};

TEST(HapticsTest, SwitchIsOnAtStartAndDropsRequestsWhileOff) {
    RecordingHaptics haptics;
    EXPECT_TRUE(haptics.HapticsActive());

    haptics.Haptic(HapticKind::MediumImpact);
    haptics.SetHapticsActive(false);
    EXPECT_FALSE(haptics.HapticsActive());
    haptics.Haptic(HapticKind::MediumImpact);
    haptics.Vibrate();
    haptics.Haptic(HapticKind::Selection);

    haptics.SetHapticsActive(true);
    haptics.Haptic(HapticKind::Success);
    haptics.Haptic(HapticKind::MediumImpact);
    haptics.Haptic(HapticKind::MediumImpact);  // two in a row are both passed on
    haptics.Vibrate();

    // Of eight requests, the three made while the switch was off are missing: one comes from
    // before and four from after.
    const std::vector<HapticRequest> expected = {kMedium, kSuccess, kMedium, kMedium, kVibration};
    EXPECT_EQ(haptics.Delivered(), expected) << "nothing requested while off comes through later";
}

TEST(HapticsTest, EveryKindHasItsOwnNameAndARumble) {
    std::set<std::string> names;
    for (HapticKind kind : kAllKinds) {
        // A set drops duplicates, so its size matches the number of kinds only if all names
        // differ.
        names.insert(HapticKindName(kind));
        RumblePattern pattern = RumblePatternFor({HapticRequest::Type::Haptic, kind});
        EXPECT_GT(pattern.strength, 0.0f) << HapticKindName(kind);
        EXPECT_LE(pattern.strength, 1.0f) << HapticKindName(kind);
        EXPECT_GT(pattern.milliseconds, 0u) << HapticKindName(kind);
    }
    EXPECT_EQ(names.size(), std::size(kAllKinds));
}

TEST(HapticsTest, DeviceWithoutHapticsIsNotAnError) {
    Log::Capture log;
    {
        // Lives in its own block, so that anything logged by its destructor is included in the
        // counts below.
        DeviceHaptics haptics;
        EXPECT_TRUE(haptics.HapticsActive());
        for (HapticKind kind : kAllKinds) {
            haptics.Haptic(kind);
        }
        haptics.Vibrate();
        haptics.SetHapticsActive(false);
        EXPECT_FALSE(haptics.HapticsActive());
        haptics.Haptic(HapticKind::Success);
        haptics.SetHapticsActive(true);
        haptics.Haptic(HapticKind::Success);
        // Either answer is accepted, so the test can run on machines with or without a device.
        if (!haptics.HasDevice()) {
            haptics.Haptic(HapticKind::RigidImpact);
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace platform
