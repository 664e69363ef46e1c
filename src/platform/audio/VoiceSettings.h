#pragma once
// The per-voice settings both audio backends keep, and the clamping rules they share.

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"

namespace platform {

struct VoiceSettings {
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    glm::vec3 position{0.0f};
};

// Each returns the value to store: the clamped request, or current when the request is NaN.
float ClampVolume(float requested, float current);
float ClampPitch(float requested, float current);
float ClampSpatialBlend(float requested, float current);

}  // namespace platform
