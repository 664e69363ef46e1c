// DeviceHaptics in the browser: the vibration call, navigator.vibrate, where the browser has one
// (Android's Chrome and Firefox do; desktop browsers and iOS Safari do not, and then requests do
// nothing). The call takes a length only, so the pattern's strength is not used.
#include <emscripten.h>

#include "platform/core/Log.h"
#include "platform/services/DeviceHaptics.h"

namespace platform {

namespace {

// clang-format off
EM_JS(int, jr_can_vibrate, (), {
    return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0;
});

EM_JS(void, jr_vibrate, (unsigned milliseconds), {
    try {
        navigator.vibrate(milliseconds);
    } catch (e) {
        // A page without a user gesture yet may be refused; a later request tries again.
    }
});
// clang-format on

}  // namespace

DeviceHaptics::~DeviceHaptics() = default;

bool DeviceHaptics::HasDevice() {
    OpenDevice();
    return subsystemStarted_;
}

void DeviceHaptics::OpenDevice() {
    if (tried_) {
        return;
    }
    tried_ = true;
    subsystemStarted_ = jr_can_vibrate() != 0;
    device_ = nullptr;  // the browser has no device handle
    if (!subsystemStarted_) {
        Log::Info("no haptics: this browser has no vibration call");
    }
}

void DeviceHaptics::Deliver(const HapticRequest& request) {
    OpenDevice();
    if (subsystemStarted_) {
        jr_vibrate(RumblePatternFor(request).milliseconds);
    }
}

}  // namespace platform
