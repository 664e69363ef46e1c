#pragma once
// Start-up choice of audio device: OpenAL when a device and context open, otherwise the silent
// null device (saying so once in the log). Never fails.

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace platform {

std::unique_ptr<AudioDevice> CreateAudioDevice();

}  // namespace platform
