/*
 * Builds sound effects as vectors of float samples from a handful of tone parameters. Render sizes
 * the buffer, fills it from the noise generator or a phase-driven oscillator, then passes it
 * through ApplyEnvelope, so its result is already shaped. Such buffers can then be layered with
 * MixInto, filtered with LowPass and rescaled with Normalise, which change the caller's buffer in
 * place. The sample rate is the only state kept between calls.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// xorshift32: tiny, fast and identical on every platform.
class NoiseSource {
  public:
    // A state of zero would stay zero through the xor shifts and give a constant -1, so seed 0 is
    // replaced.
    explicit NoiseSource(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;  // 24 bits to [-1, 1)
    }

  private:
    uint32_t state_;
};

float Oscillator(Waveform waveform, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * cycle));
        case Waveform::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 at the start of the cycle to 1 at its middle and back, so 0.25 and
            // 0.75 both give 0.
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

double SweptFrequency(const Tone& tone, double progress) {
    // Raising both ends to at least 1 Hz keeps the ratio in the exponential branch finite and
    // positive.
    const double start = std::max(tone.startHz, 1.0f);
    const double end = std::max(tone.endHz, 1.0f);
    if (tone.sweep == Sweep::Linear) {
        return start + (end - start) * progress;
    }
    // Equal steps of progress multiply the frequency by equal factors: 200 to 800 Hz passes 400
    // half-way, where the linear sweep gives 500.
    return start * std::pow(end / start, progress);
}

float EnvelopeLevel(const Envelope& envelope, double time, double duration) {
    double level = envelope.sustain;
    // A zero attack or decay leaves its range empty, so neither division sees a zero. With the
    // default envelope, 0.03 s lies in the decay: 1 - 0.3 * 0.025 / 0.05 = 0.85.
    if (time < envelope.attack) {
        level = time / envelope.attack;
    } else if (time < envelope.attack + envelope.decay) {
        level = 1.0 - (1.0 - envelope.sustain) * (time - envelope.attack) / envelope.decay;
    }
    const double untilEnd = duration - time;
    // The release scales whatever level was reached, so a tone too short for its attack and decay
    // still fades to zero.
    if (envelope.release > 0.0f && untilEnd < envelope.release) {
        level *= std::max(untilEnd, 0.0) / envelope.release;
    }
    return static_cast<float>(level);
}
}  // namespace

ClipSynth::ClipSynth(int sampleRate) : sampleRate_(std::max(sampleRate, 1)) {}

size_t ClipSynth::SamplesFor(float seconds) const {
    // Rounds to the nearest sample, so 0.1 s at 44100 gives 4410; zero, negative and NaN lengths
    // give none.
    return seconds > 0.0f ? static_cast<size_t>(std::lround(seconds * sampleRate_)) : 0;
}

std::vector<float> ClipSynth::Render(const Tone& tone) const {
    std::vector<float> samples(SamplesFor(tone.duration));
    NoiseSource noise(tone.noiseSeed);
    double phase = 0.0;
    const double count = static_cast<double>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        if (tone.waveform == Waveform::Noise) {
            samples[i] = noise.Next() * tone.amplitude;
            continue;
        }
        samples[i] = Oscillator(tone.waveform, phase) * tone.amplitude;
        // Accumulating phase (rather than frequency * time) keeps a sweep free of jumps.
        phase += SweptFrequency(tone, i / count) / sampleRate_;
    }
    ApplyEnvelope(samples, tone.envelope);
    return samples;
}

void ClipSynth::ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope) const {
    // The last sample sits one step before the end, so the release reaches zero at the very end.
    const double duration = static_cast<double>(samples.size()) / sampleRate_;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= EnvelopeLevel(envelope, static_cast<double>(i + 1) / sampleRate_, duration);
    }
}

void ClipSynth::LowPass(std::vector<float>& samples, float cutoffHz) const {
    if (cutoffHz <= 0.0f) {
        return;
    }
    // Per-sample smoothing factor: 1000 Hz at a rate of 44100 gives about 0.133, and higher
    // cutoffs move it toward 1, which lets more through.
    const double alpha = 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate_);
    double first = 0.0;
    double second = 0.0;
    for (float& sample : samples) {
        first += alpha * (sample - first);
        second += alpha * (first - second);
        sample = static_cast<float>(second);
    }
}

void ClipSynth::MixInto(std::vector<float>& target, const std::vector<float>& source, size_t offset,
                        float gain) {
    // Sums are not limited here, so overlapping sounds can go beyond 1 until they are normalised.
    if (target.size() < offset + source.size()) {
        target.resize(offset + source.size(), 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * gain;
    }
}

void ClipSynth::Normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::fabs(sample));
    }
    // An empty or all-zero buffer would otherwise lead to a division by zero below.
    if (loudest <= 0.0f) {
        return;
    }
    const float scale = peak / loudest;
    for (float& sample : samples) {
        sample *= scale;
    }
}

}  // namespace platform
