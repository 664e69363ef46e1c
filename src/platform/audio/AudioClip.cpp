/*
 * Builds a clip whose stored samples are all finite and within [-1, 1].
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), samples_(std::move(samples)) {
    for (float& sample : samples_) {
        // Infinity becomes 0 instead of full scale, and NaN would pass through std::clamp.
        sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    }
}

}  // namespace platform
