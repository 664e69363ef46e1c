#include "platform/services/DeviceHaptics.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

RumblePattern RumblePatternFor(const HapticRequest& request) {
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
    return {0.5f, 30};
}

// The device is closed before its subsystem is stopped, since the handle belongs to that
// subsystem.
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
    // Set before the attempt, so a failure is final and later requests don't repeat it or its log
    // line.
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
    // Stored only once rumble is initialised, so a non-null device_ is always ready to play.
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
