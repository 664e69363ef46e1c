/*
 * Keeps a source's settings in def_ and mirrors them to one voice on the audio device. EnsureVoice
 * makes that voice once a device is found and copies the settings to it, so setters called earlier
 * only store their value. From then on the setters also pass each change to the device, and
 * updates move the voice with its object.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioModule.h"
#include "platform/audio/VoiceSettings.h"
#include "platform/core/Engine.h"

namespace platform {

AudioSource::AudioSource(AudioSourceDef def) : def_(std::move(def)) {
    def_.volume = ClampVolume(def_.volume, 1.0f);
    def_.pitch = ClampPitch(def_.pitch, 1.0f);
    def_.spatialBlend = ClampSpatialBlend(def_.spatialBlend, 0.0f);
}

void AudioSource::OnCreate() {
    // Sources need the module that advances the device every frame.
    GetEngine().GetModule<AudioModule>();
    EnsureVoice();
}

void AudioSource::OnEnable() {
    if (def_.playOnAwake) {
        Play();
    }
}

void AudioSource::OnUpdate() {
    if (voice_ != kNoVoice) {
        FollowTransform();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (device_ && voice_ != kNoVoice) {
        device_->DestroyVoice(voice_);
    }
    // Both are reset so that a later Stop or IsPlaying does not reach the destroyed voice.
    device_ = nullptr;
    voice_ = kNoVoice;
}

AudioDevice* AudioSource::EnsureVoice() {
    // The first device found is kept, even if the engine's services later hold another.
    if (device_) {
        return device_;
    }
    AudioDevice* device = GetEngine().GetServices().audio;
    if (!device) {
        return nullptr;
    }
    device_ = device;
    voice_ = device_->CreateVoice();
    device_->SetClip(voice_, def_.clip);
    device_->SetVolume(voice_, def_.volume);
    device_->SetPitch(voice_, def_.pitch);
    device_->SetLoop(voice_, def_.loop);
    device_->SetSpatialBlend(voice_, def_.spatialBlend);
    FollowTransform();
    return device_;
}

// Needs device_ to be set: callers test voice_ first or have just been through EnsureVoice.
void AudioSource::FollowTransform() {
    device_->SetVoicePosition(voice_, GetTransform().Position());
}

void AudioSource::SetClip(AudioClipPtr clip) {
    def_.clip = std::move(clip);
    if (device_) {
        device_->SetClip(voice_, def_.clip);
    }
}

void AudioSource::SetVolume(float volume) {
    def_.volume = ClampVolume(volume, def_.volume);
    if (device_) {
        device_->SetVolume(voice_, def_.volume);
    }
}

void AudioSource::SetPitch(float pitch) {
    def_.pitch = ClampPitch(pitch, def_.pitch);
    if (device_) {
        device_->SetPitch(voice_, def_.pitch);
    }
}

void AudioSource::SetLoop(bool loop) {
    def_.loop = loop;
    if (device_) {
        device_->SetLoop(voice_, loop);
    }
}

void AudioSource::SetSpatialBlend(float blend) {
    def_.spatialBlend = ClampSpatialBlend(blend, def_.spatialBlend);
    if (device_) {
        device_->SetSpatialBlend(voice_, def_.spatialBlend);
    }
}

void AudioSource::Play() {
    if (AudioDevice* device = EnsureVoice()) {
        // The object may have moved since the last update, so the voice is placed before it
        // starts.
        FollowTransform();
        device->Play(voice_);
    }
}

void AudioSource::Stop() {
    if (device_) {
        device_->Stop(voice_);
    }
}

bool AudioSource::IsPlaying() const {
    return device_ && device_->IsPlaying(voice_);
}

}  // namespace platform
