/*
 * Advances the audio device and then moves its listener to the object the game hears through.
 * Listeners register and withdraw themselves here, and a new registration replaces the one before.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"

namespace platform {

void AudioModule::SetListener(AudioListener* listener) {
    listener_ = listener;
}

void AudioModule::ClearListener(AudioListener* listener) {
    // Disabling an older listener must not drop a newer one: if A and then B were enabled,
    // disabling A leaves B.
    if (listener_.Get() == listener) {
        listener_.Reset();
    }
}

SceneObject* AudioModule::ListenerObject() {
    if (AudioListener* listener = listener_.Get(); listener && listener->IsActiveAndEnabled()) {
        return &listener->Owner();
    }
    return engine_.FindWithTag(kMainCameraTag);
}

void AudioModule::Run() {
    AudioDevice* device = engine_.GetServices().audio;
    if (!device) {
        return;
    }
    device->Update(engine_.GetTime().unscaledDeltaTime);
    if (SceneObject* ears = ListenerObject()) {
        const Transform& t = ears->GetTransform();
        device->SetListener({t.Position(), t.Right(), t.Up(), t.Forward()});
    }
}

}  // namespace platform
