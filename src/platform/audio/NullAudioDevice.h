#pragma once
// The silent audio device of headless runs, and the stand-in when no sound hardware opens. It
// keeps every voice's settings and plays time forward only by the steps given to Update, so a
// headless run is as deterministic as its frame clock.

#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceSettings.h"

namespace platform {

class NullAudioDevice final : public AudioDevice {
  public:
    std::string BackendName() const override { return "null"; }
    bool Audible() const override { return false; }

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
    void SetListener(const ListenerPose& pose) override { listener_ = pose; }

    void PauseAll() override { paused_ = true; }
    void ResumeAll() override { paused_ = false; }
    bool Paused() const override { return paused_; }

    void Update(double dt) override;

    // What the voice was last given (null for an unknown id), for tests of the layers above.
    const VoiceSettings* Settings(VoiceId voice) const;
    const ListenerPose& Listener() const { return listener_; }

  private:
    struct Voice {
        VoiceSettings settings;
        bool playing = false;
        double clipTime = 0.0;  // seconds into the clip at pitch 1
    };

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    ListenerPose listener_;
    bool paused_ = false;
};

}  // namespace platform
