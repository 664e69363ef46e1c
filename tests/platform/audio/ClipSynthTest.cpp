/*
 * Checks the synthesiser's waveforms, frequency sweep, low-pass filter, mixing and normalising,
 * and how AudioClip repairs bad input. Rendered sounds are judged by measures such as their peak
 * or their zero crossings, while the small hand-written vectors are compared with worked results.
 */
#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace platform {
namespace {

// Largest absolute sample from the given index on, or 0 if there is none. A later start leaves out
// the beginning of a sound.
float Peak(const std::vector<float>& samples, size_t from = 0) {
    float peak = 0.0f;
    for (size_t i = from; i < samples.size(); ++i) {
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return peak;
}

TEST(ClipSynth, EachWaveformFillsItsDurationWithinItsAmplitude) {
    const ClipSynth synth(8000);
    for (Waveform waveform :
         {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Noise}) {
        const std::vector<float> samples =
            synth.Render({.waveform = waveform, .duration = 0.25f, .amplitude = 0.5f});
        // 0.25 s at 8000 Hz.
        ASSERT_EQ(samples.size(), 2000u);
        EXPECT_LE(Peak(samples), 0.5f + 1e-6f);
        EXPECT_GT(Peak(samples), 0.3f);
        EXPECT_NEAR(samples.back(), 0.0f, 1e-6f) << "release must end on silence";
    }
}

TEST(ClipSynth, SweepMovesTheFrequency) {
    const ClipSynth synth(8000);
    const std::vector<float> samples = synth.Render(
        {.startHz = 100.0f, .endHz = 800.0f, .duration = 1.0f, .envelope = {0, 0, 1, 0}});
    // Counts sign changes, two for each cycle. If the sweep is linear, the first quarter averages
    // about 187 Hz and the last about 712 Hz, a ratio of 3.8, which leaves room above the 3 asked
    // for.
    auto crossings = [&](size_t from, size_t to) {
        int count = 0;
        for (size_t i = from + 1; i < to; ++i) {
            count += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
        }
        return count;
    };
    EXPECT_GT(crossings(6000, 8000), 3 * crossings(0, 2000));
}

TEST(ClipSynth, LowPassTamesHighFrequenciesAndKeepsLowOnes) {
    const ClipSynth synth(44100);
    std::vector<float> high = synth.Render(
        {.startHz = 12000.0f, .endHz = 12000.0f, .duration = 0.1f, .envelope = {0, 0, 1, 0}});
    std::vector<float> low = synth.Render(
        {.startHz = 100.0f, .endHz = 100.0f, .duration = 0.1f, .envelope = {0, 0, 1, 0}});
    synth.LowPass(high, 1000.0f);
    synth.LowPass(low, 1000.0f);
    // Skipping 500 samples, about 11 ms, keeps the filter's settling at the start out of the peak.
    EXPECT_LT(Peak(high, 500), 0.05f);
    EXPECT_GT(Peak(low, 500), 0.9f);
}

TEST(ClipSynth, MixGrowsTheTargetAndNormaliseSetsThePeak) {
    std::vector<float> target{0.5f, 0.5f};
    // Mixed in from index 1 at gain 0.5: the first sample stays 0.5, the second becomes 0.5 + 0.5
    // = 1, and a third is added with 0.5.
    ClipSynth::MixInto(target, {1.0f, 1.0f}, 1, 0.5f);
    EXPECT_EQ(target, (std::vector<float>{0.5f, 1.0f, 0.5f}));
    ClipSynth::Normalise(target, 0.8f);
    EXPECT_FLOAT_EQ(Peak(target), 0.8f);

    // Silence has a peak of 0, so there is no factor that could scale it to 1; it has to stay
    // silent.
    std::vector<float> silence(10, 0.0f);
    ClipSynth::Normalise(silence, 1.0f);
    EXPECT_EQ(Peak(silence), 0.0f);
}

TEST(AudioClip, ClampsBadSamplesAndKeepsALengthForABadRate) {
    // Samples are clamped to -1..1 and NaN becomes 0. The rate of 0 becomes 1, so four samples
    // give a length of 4 s instead of a division by zero.
    const AudioClip clip("bad", 0, {2.0f, -3.0f, NAN, 0.5f});
    EXPECT_EQ(clip.Samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.5f}));
    EXPECT_EQ(clip.SampleRate(), 1);
    EXPECT_DOUBLE_EQ(clip.Length(), 4.0);
}

}  // namespace
}  // namespace platform
