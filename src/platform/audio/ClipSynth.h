#pragma once
// A small procedural synthesis kit for the game's sound effects: swept oscillators shaped by an
// ADSR envelope, mixed into a buffer, softened by a low-pass and normalised. Everything is
// deterministic (noise comes from a seeded integer generator, never from std distributions, whose
// output differs between standard libraries).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Noise };

// How a tone's frequency travels from its start to its end value over its duration.
enum class Sweep { Linear, Exponential };

// Attack, decay and release in seconds; sustain is the level held between decay and release.
// The release ends exactly at the end of the tone, so a tone never stops with a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    float startHz = 440.0f;
    float endHz = 440.0f;  // ignored by Noise
    Sweep sweep = Sweep::Exponential;
    float duration = 0.1f;  // seconds
    float amplitude = 1.0f;
    Envelope envelope;
    uint32_t noiseSeed = 1;
};

class ClipSynth {
  public:
    static constexpr int kDefaultSampleRate = 44100;

    explicit ClipSynth(int sampleRate = kDefaultSampleRate);

    int SampleRate() const { return sampleRate_; }
    size_t SamplesFor(float seconds) const;

    // One oscillator with its sweep and envelope applied.
    std::vector<float> Render(const Tone& tone) const;
    // Multiplies samples by the envelope, counting the tone's end as the buffer's end.
    void ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope) const;
    // A gentle two-pole low-pass (two one-pole stages), for taking the edge off squares and noise.
    void LowPass(std::vector<float>& samples, float cutoffHz) const;

    // Adds source * gain into target starting at sample offset, growing target as needed.
    static void MixInto(std::vector<float>& target, const std::vector<float>& source,
                        size_t offset = 0, float gain = 1.0f);
    // Scales so the loudest sample has magnitude peak; silence stays silence.
    static void Normalise(std::vector<float>& samples, float peak);

  private:
    int sampleRate_;
};

}  // namespace platform
