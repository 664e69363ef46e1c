#include "platform/services/DeviceHaptics.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

DeviceHaptics::~DeviceHaptics() {
    if (device_ != nullptr) {
        SDL_HapticClose(device_);
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

bool DeviceHaptics::HasDevice() {
    OpenDevice();
    return device_ != nullptr;
}

void DeviceHaptics::OpenDevice() {
    if (tried_) {
        return;
    }
    tried_ = true;
    // Init is reference-counted by SDL, so this is safe next to a window that already started it.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("no haptics: ") + SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    if (SDL_NumHaptics() < 1) {
        return;
    }
    SDL_Haptic* device = SDL_HapticOpen(0);
    if (device == nullptr) {
        Log::Info(std::string("no haptics: ") + SDL_GetError());
        return;
    }
    if (SDL_HapticRumbleSupported(device) != SDL_TRUE || SDL_HapticRumbleInit(device) != 0) {
        Log::Info("no haptics: the haptic device cannot rumble");
        SDL_HapticClose(device);
        return;
    }
    device_ = device;
}

void DeviceHaptics::Deliver(const HapticRequest& request) {
    OpenDevice();
    if (device_ == nullptr) {
        return;
    }
    RumblePattern pattern = RumblePatternFor(request);
    SDL_HapticRumblePlay(device_, pattern.strength, pattern.milliseconds);
}

}  // namespace platform
