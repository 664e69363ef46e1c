/*
 * Limits requested voice values to their allowed ranges, with one helper holding the rule for all
 * three.
 */
#include "platform/audio/VoiceSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace platform {

namespace {
float ClampOrKeep(float requested, float current, float low, float high) {
    // NaN has to be caught first because std::clamp would hand it straight back; infinities simply
    // land on the nearer bound.
    return std::isnan(requested) ? current : std::clamp(requested, low, high);
}
}  // namespace

float ClampVolume(float requested, float current) {
    return ClampOrKeep(requested, current, 0.0f, 1.0f);
}

float ClampPitch(float requested, float current) {
    return ClampOrKeep(requested, current, AudioDevice::kMinPitch, AudioDevice::kMaxPitch);
}

float ClampSpatialBlend(float requested, float current) {
    return ClampOrKeep(requested, current, 0.0f, 1.0f);
}

}  // namespace platform
