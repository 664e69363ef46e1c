#pragma once
// Plain test clips of an exact length.

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace audio_test {

// A quiet 440 Hz tone of the given length at the given rate.
inline platform::AudioClipPtr ToneClip(double seconds, int sampleRate = 1000) {
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * sampleRate)));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.25f * static_cast<float>(std::sin(6.283185307 * 440.0 * i / sampleRate));
    }
    return std::make_shared<const platform::AudioClip>("tone", sampleRate, std::move(samples));
}

}  // namespace audio_test
