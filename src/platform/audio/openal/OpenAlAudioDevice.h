#pragma once
// The audio device of windowed runs, on OpenAL Soft: one OpenAL source per voice, one buffer per
// clip (uploaded on first use as 16-bit mono, shared by every voice that plays the clip).
//
// Spatial blend. OpenAL has no such setting, so every source is listener-relative and placed by
// us (SpatialPlacement.h): direction bent toward straight ahead by (1 - blend), distance scaled by
// blend. Blend 0 is centred with no distance fading, 1 is fully positional, 0.8 keeps most of the
// panning and fading. Distance fading is OpenAL's default inverse-distance-clamped model.
//
// Pausing for focus loss pauses each playing source and remembers which, so that they (and any
// voice started meanwhile) go on when resumed; this works on every OpenAL, the browser's included.
//
// One of these per process: it makes its context current.

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceSettings.h"

namespace platform {

class OpenAlAudioDevice final : public AudioDevice {
  public:
    // Opens the default device; null (with nothing logged) when no device or context opens.
    static std::unique_ptr<OpenAlAudioDevice> Open();
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    std::string BackendName() const override { return "OpenAL"; }
    bool Audible() const override { return true; }
    // The name OpenAL gives the opened device.
    const std::string& DeviceName() const { return deviceName_; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;

    void SetClip(VoiceId voice, AudioClipPtr clip) override;
    void Play(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    double PlaybackTime(VoiceId voice) const override;

    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetSpatialBlend(VoiceId voice, float blend) override;
    void SetVoicePosition(VoiceId voice, const glm::vec3& position) override;
    void SetListener(const ListenerPose& pose) override;

    void PauseAll() override;
    void ResumeAll() override;
    bool Paused() const override { return paused_; }

    void Update(double dt) override;

  private:
    struct Voice {
        VoiceSettings settings;
        unsigned source = 0;
        bool pausedByUs = false;
    };
    struct CachedBuffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };
    struct Handles;

    explicit OpenAlAudioDevice(std::unique_ptr<Handles> handles);

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    unsigned BufferFor(const AudioClipPtr& clip);
    void ReleaseUnusedBuffers();
    void PlaceSource(const Voice& voice) const;

    std::unique_ptr<Handles> handles_;
    std::string deviceName_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<const AudioClip*, CachedBuffer> buffers_;
    VoiceId nextId_ = 1;
    ListenerPose listener_;
    bool paused_ = false;
    bool reportedDisconnect_ = false;
};

}  // namespace platform
