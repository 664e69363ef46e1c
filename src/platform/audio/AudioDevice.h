#pragma once
// What an audio source needs from the sound hardware: one voice per source, each with a clip and
// its own volume, pitch, loop flag, spatial blend and position, heard by a single listener.
//
// Rules every backend keeps, so the window and headless builds behave the same:
// - Play starts the voice's clip from its beginning (also when it is playing); a voice without a
//   clip, or with an empty one, does not start.
// - A non-looping voice plays for clip length / pitch seconds, then stops by itself; a looping
//   one plays until stopped.
// - Setting a clip stops the voice.
// - Volume and spatial blend are clamped to [0, 1], pitch to [kMinPitch, kMaxPitch]; a value
//   that is not a number is ignored.
// - Spatial blend 0 is plain stereo (no panning, no distance fading); 1 is fully positional.
// - PauseAll freezes every voice where it is (for focus loss); they still count as playing, and
//   a voice started while paused waits too. ResumeAll carries on.
// - An id that is unknown (never created, or destroyed) is ignored and reads as not playing.

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"

namespace platform {

using VoiceId = uint32_t;
constexpr VoiceId kNoVoice = 0;

// The listener's place and its three axes (unit length, at right angles), as its transform
// gives them. Giving all three leaves the world's handedness to the caller.
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
};

class AudioDevice {
  public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.0f;

    virtual ~AudioDevice() = default;

    // "null" or "OpenAL", for the log and for tests.
    virtual std::string BackendName() const = 0;
    // False for the silent stand-in, which still keeps every voice's state and timing.
    virtual bool Audible() const = 0;

    // Never returns kNoVoice; ids are not reused.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    virtual void SetClip(VoiceId voice, AudioClipPtr clip) = 0;
    virtual void Play(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip (at pitch 1) of the playing voice; 0 when it is not playing.
    virtual double PlaybackTime(VoiceId voice) const = 0;

    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void SetSpatialBlend(VoiceId voice, float blend) = 0;
    virtual void SetVoicePosition(VoiceId voice, const glm::vec3& position) = 0;
    virtual void SetListener(const ListenerPose& pose) = 0;

    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual bool Paused() const = 0;

    // Once per frame with the frame's unscaled time step. The null device advances its voices by
    // it; a real device mixes on its own clock and only checks on its hardware here.
    virtual void Update(double dt) = 0;
};

}  // namespace platform
