/*
 * Registers a listener with the audio module when enabled and withdraws it when disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioListener::OnEnable() {
    GetEngine().GetModule<AudioModule>().SetListener(this);
}

void AudioListener::OnDisable() {
    // Without a module there is nothing to clear.
    if (AudioModule* module = GetEngine().FindModule<AudioModule>()) {
        module->ClearListener(this);
    }
}

}  // namespace platform
