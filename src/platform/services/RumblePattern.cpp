/*
 * Looks up a fixed strength and length for a request: one pair for a plain vibration, otherwise
 * one per haptic kind.
 */
#include "platform/services/RumblePattern.h"

namespace platform {

RumblePattern RumblePatternFor(const HapticRequest& request) {
    // Tested before the kind, which has no meaning for a vibration: one carrying Selection would
    // otherwise get 0.25 for 15 ms, not 0.8 for 400 ms.
    if (request.type == HapticRequest::Type::Vibration) {
        return {0.8f, 400};
    }
    switch (request.kind) {
        case HapticKind::Selection:
            return {0.25f, 15};
        case HapticKind::Success:
            return {0.5f, 60};
        case HapticKind::Failure:
            return {0.8f, 120};
        case HapticKind::LightImpact:
            return {0.3f, 20};
        case HapticKind::MediumImpact:
            return {0.55f, 30};
        case HapticKind::HeavyImpact:
            return {0.9f, 45};
        case HapticKind::RigidImpact:
            return {1.0f, 20};
        case HapticKind::Warning:
            return {0.7f, 90};
        case HapticKind::SoftImpact:
            return {0.4f, 50};
    }
    // A middling pulse for a value outside the enumerators.
    return {0.5f, 30};
}

}  // namespace platform
