#pragma once
// One haptic request as a backend receives it: a haptic of a kind, or a plain vibration.

#include "platform/services/Haptics.h"

namespace platform {

struct HapticRequest {
    enum class Type { Haptic, Vibration };
    Type type = Type::Haptic;
    HapticKind kind = HapticKind::Selection;  // Haptic only

    friend bool operator==(const HapticRequest& a, const HapticRequest& b) {
        return a.type == b.type && (a.type == Type::Vibration || a.kind == b.kind);
    }
};

}  // namespace platform
