#pragma once
// A sound emitter on a scene object: one voice of the engine's audio device, with a clip, volume,
// pitch, loop flag and spatial blend, heard from the object's world position.
//
// The voice is made on creation, or the first time the source needs it after that, on the device
// installed in the engine's services at that moment, and released when the source is destroyed;
// that device must outlive the engine. With no device installed the source keeps its settings, Play
// does nothing audible and IsPlaying reads false. Values are clamped as the device clamps them, so
// what the source reports is what is heard. Disabling the source (or deactivating its object) stops
// it.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace platform {

struct AudioSourceDef {
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // 0 plain stereo, 1 fully positional.
    float spatialBlend = 0.0f;
    // Starts playing whenever the source becomes enabled on an active object.
    bool playOnAwake = false;
};

class AudioSource : public Component {
  public:
    explicit AudioSource(AudioSourceDef def = {});

    const AudioClipPtr& Clip() const { return def_.clip; }
    // Stops the source, as the device does when a voice gets a new clip.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return def_.volume; }
    void SetVolume(float volume);
    float Pitch() const { return def_.pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return def_.loop; }
    void SetLoop(bool loop);
    float SpatialBlend() const { return def_.spatialBlend; }
    void SetSpatialBlend(float blend);
    bool PlayOnAwake() const { return def_.playOnAwake; }
    void SetPlayOnAwake(bool play) { def_.playOnAwake = play; }

    // Starts the clip from its beginning, also when it is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // The voice on the device, or kNoVoice while there is no device.
    VoiceId Voice() const { return voice_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The device and voice, made on first need; nullptr when no device is installed.
    AudioDevice* EnsureVoice();
    void FollowTransform();

    AudioSourceDef def_;
    AudioDevice* device_ = nullptr;
    VoiceId voice_ = kNoVoice;
};

}  // namespace platform
