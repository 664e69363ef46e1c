#include "platform/audio/CreateAudioDevice.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/openal/OpenAlAudioDevice.h"
#include "platform/core/Log.h"

namespace platform {

std::unique_ptr<AudioDevice> CreateAudioDevice() {
    if (std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Open()) {
        Log::Info("audio: OpenAL device \"" + device->DeviceName() + "\"");
        return device;
    }
    Log::Info("no audio device, running silently");
    return std::make_unique<NullAudioDevice>();
}

}  // namespace platform
