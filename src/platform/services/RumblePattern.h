#pragma once
// How strong and how long the device vibrates for each kind of haptic request.

#include "platform/services/HapticRequest.h"

namespace platform {

// Rumble strength (0 to 1) and length for a request.
struct RumblePattern {
    float strength = 0.0f;
    unsigned milliseconds = 0;
};

RumblePattern RumblePatternFor(const HapticRequest& request);

}  // namespace platform
