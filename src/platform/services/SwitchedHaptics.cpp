/*
 * Passes requests to the backend's Deliver while the switch is on.
 */
#include "platform/services/SwitchedHaptics.h"

namespace platform {

void SwitchedHaptics::Haptic(HapticKind kind) {
    if (active_) {
        Deliver({HapticRequest::Type::Haptic, kind});
    }
}

void SwitchedHaptics::Vibrate() {
    if (active_) {
        // The kind is a filler here; request comparison ignores it for vibrations.
        Deliver({HapticRequest::Type::Vibration, HapticKind::Selection});
    }
}

}  // namespace platform
