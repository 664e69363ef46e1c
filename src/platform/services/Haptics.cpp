/*
 * Maps each haptic kind to a fixed lower-case name. The result points at a string literal, so it
 * stays valid for the whole run and must not be freed.
 */
#include "platform/services/Haptics.h"

namespace platform {

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Success:
            return "success";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::LightImpact:
            return "light_impact";
        case HapticKind::MediumImpact:
            return "medium_impact";
        case HapticKind::HeavyImpact:
            return "heavy_impact";
        case HapticKind::RigidImpact:
            return "rigid_impact";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::SoftImpact:
            return "soft_impact";
    }
    // Reached when the value matches no enumerator, such as a cast integer.
    return "unknown";
}

}  // namespace platform
