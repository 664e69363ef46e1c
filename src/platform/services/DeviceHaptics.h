#pragma once
// Haptics on the device. On the desktop through SDL's haptic API: the first haptic device SDL
// reports, driven with simple rumble. In the browser (browser/BrowserHaptics.cpp) through the
// vibration call, navigator.vibrate, for the pattern's length, where the browser has it.
// On the desktop: SDL's haptic subsystem is started on the first request that passes the
// switch (so a program that never vibrates never touches it) and stopped again on destruction.
// Without a device, or when the device cannot rumble, requests do nothing; that is not an error.

#include "platform/services/RumblePattern.h"
#include "platform/services/SwitchedHaptics.h"

struct _SDL_Haptic;

namespace platform {

class DeviceHaptics : public SwitchedHaptics {
  public:
    DeviceHaptics() = default;
    ~DeviceHaptics() override;
    DeviceHaptics(const DeviceHaptics&) = delete;
    DeviceHaptics& operator=(const DeviceHaptics&) = delete;

    // Opens the device if not tried yet; true when there is one that can rumble.
    bool HasDevice();

  protected:
    void Deliver(const HapticRequest& request) override;

  private:
    void OpenDevice();

    bool tried_ = false;
    bool subsystemStarted_ = false;  // in the browser: the vibration call exists
    _SDL_Haptic* device_ = nullptr;
};

}  // namespace platform
