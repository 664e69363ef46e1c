/*
 * Synthesises short sound effects in memory from layered waveforms. A name is looked up in
 * kRecipes, whose function renders a base layer, mixes others into it, low-passes either the mix
 * or just its noise layer, and ends with Finish. The samples are then wrapped in a shared
 * AudioClip. The table drives both the name list and the lookup, so the two cannot disagree. Clips
 * are not cached here: each successful call synthesises again.
 */
#include "feedback/GameClips.h"

#include "platform/audio/ClipSynth.h"

namespace platform {

namespace {
// A few milliseconds of fade at both ends after all mixing and filtering, so a clip starts and
// ends on silence whatever its layers did.
void Finish(const ClipSynth& synth, std::vector<float>& samples, float peak) {
    // The level is set first and the fades come last, so nothing after them can lift the ends off
    // silence. With no decay and a sustain of 1 the envelope shapes only the 2 ms attack and the 6
    // ms release.
    ClipSynth::Normalise(samples, peak);
    synth.ApplyEnvelope(
        samples, Envelope{.attack = 0.002f, .decay = 0.0f, .sustain = 1.0f, .release = 0.006f});
}

std::vector<float> Touch(const ClipSynth& synth) {
    std::vector<float> out = synth.Render(
        {.waveform = Waveform::Sine,
         .startHz = 1400.0f,
         .endHz = 900.0f,
         .duration = 0.06f,
         .envelope = {.attack = 0.002f, .decay = 0.045f, .sustain = 0.0f, .release = 0.01f}});
    // Starts and ends at twice the base pitch, at a quarter of its level. It lasts 25 ms against
    // 60, so it colours only the onset.
    ClipSynth::MixInto(
        out,
        synth.Render(
            {.waveform = Waveform::Triangle,
             .startHz = 2800.0f,
             .endHz = 1800.0f,
             .duration = 0.025f,
             .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.004f}}),
        0, 0.25f);
    // Applied after mixing, so it softens both layers.
    synth.LowPass(out, 6000.0f);
    Finish(synth, out, 0.5f);
    return out;
}

std::vector<float> Tap(const ClipSynth& synth) {
    // A fast downward pitch drop reads as a "pop"; the noise burst on top makes it crisp.
    std::vector<float> out = synth.Render(
        {.waveform = Waveform::Sine,
         .startHz = 1100.0f,
         .endHz = 260.0f,
         .duration = 0.07f,
         .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.1f, .release = 0.015f}});
    // Only 8 ms long, so it marks the attack and leaves the rest of the 70 ms drop clear.
    std::vector<float> click = synth.Render(
        {.waveform = Waveform::Noise,
         .duration = 0.008f,
         .envelope = {.attack = 0.0005f, .decay = 0.006f, .sustain = 0.0f, .release = 0.001f},
         .noiseSeed = 0x7a9u});
    ClipSynth::MixInto(out, click, 0, 0.5f);
    synth.LowPass(out, 9000.0f);
    Finish(synth, out, 0.8f);
    return out;
}

std::vector<float> Jump(const ClipSynth& synth) {
    // The pitch rises two octaves, from 180 to 720 Hz; the layer mixed in next keeps the same
    // ratio and length, so the two glide together.
    std::vector<float> out = synth.Render(
        {.waveform = Waveform::Triangle,
         .startHz = 180.0f,
         .endHz = 720.0f,
         .duration = 0.28f,
         .envelope = {.attack = 0.01f, .decay = 0.12f, .sustain = 0.5f, .release = 0.12f}});
    // An octave above, quieter, gives the boing some body.
    ClipSynth::MixInto(
        out,
        synth.Render(
            {.waveform = Waveform::Sine,
             .startHz = 360.0f,
             .endHz = 1440.0f,
             .duration = 0.28f,
             .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.3f, .release = 0.12f}}),
        0, 0.35f);
    std::vector<float> whoosh = synth.Render(
        {.waveform = Waveform::Noise,
         .duration = 0.22f,
         .envelope = {.attack = 0.08f, .decay = 0.04f, .sustain = 0.6f, .release = 0.1f},
         .noiseSeed = 0x51f3u});
    // Filtered on its own before mixing; a 1800 Hz low-pass on the finished mix would also dull
    // the tones.
    synth.LowPass(whoosh, 1800.0f);
    ClipSynth::MixInto(out, whoosh, 0, 0.6f);
    Finish(synth, out, 0.7f);
    return out;
}

std::vector<float> GetBonus(const ClipSynth& synth) {
    // B5 then E6, a rising fourth: the classic bright coin interval.
    const Envelope pluck{.attack = 0.003f, .decay = 0.08f, .sustain = 0.45f, .release = 0.2f};
    std::vector<float> out = synth.Render(
        {.waveform = Waveform::Square,
         .startHz = 987.8f,
         .endHz = 987.8f,
         .duration = 0.09f,
         .envelope = {.attack = 0.003f, .decay = 0.03f, .sustain = 0.7f, .release = 0.02f}});
    // The second note enters at 80 ms, while the first lasts 90 ms, so they overlap by 10 ms
    // instead of leaving a gap. It runs until 0.08 + 0.34 = 0.42 s, mostly beyond the end of the
    // first layer.
    const size_t secondNote = synth.SamplesFor(0.08f);
    ClipSynth::MixInto(out,
                       synth.Render({.waveform = Waveform::Square,
                                     .startHz = 1318.5f,
                                     .endHz = 1318.5f,
                                     .duration = 0.34f,
                                     .envelope = pluck}),
                       secondNote);
    // 2637 Hz is twice 1318.5, an octave above the second note; it uses the same offset so that
    // both start together.
    ClipSynth::MixInto(out,
                       synth.Render({.waveform = Waveform::Sine,
                                     .startHz = 2637.0f,
                                     .endHz = 2637.0f,
                                     .duration = 0.34f,
                                     .envelope = pluck}),
                       secondNote, 0.3f);
    synth.LowPass(out, 5000.0f);
    Finish(synth, out, 0.6f);
    return out;
}

std::vector<float> Hit(const ClipSynth& synth) {
    // A falling low tone carries the weight of the sound.
    std::vector<float> out = synth.Render(
        {.waveform = Waveform::Sine,
         .startHz = 160.0f,
         .endHz = 45.0f,
         .duration = 0.3f,
         .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0.3f, .release = 0.12f}});
    std::vector<float> grit = synth.Render(
        {.waveform = Waveform::Noise,
         .duration = 0.14f,
         .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.25f, .release = 0.07f},
         .noiseSeed = 0xb17u});
    // The cutoff applies to the noise alone, before it joins the tone.
    synth.LowPass(grit, 1200.0f);
    ClipSynth::MixInto(out, grit, 0, 0.8f);
    // The highest peak of the five recipes; Touch has the lowest at 0.5.
    Finish(synth, out, 0.85f);
    return out;
}

struct Recipe {
    const char* name;
    std::vector<float> (*build)(const ClipSynth&);
};

// A new clip needs a build function and a row here. The row order is the order GameClipNames
// returns, and names should be unique because the lookup stops at the first match.
constexpr Recipe kRecipes[] = {
    {"Touch", Touch}, {"Tap", Tap}, {"Jump", Jump}, {"GetBonus", GetBonus}, {"Hit", Hit},
};
}  // namespace

const std::vector<std::string>& GameClipNames() {
    // Built on the first call and kept for the rest of the run, so callers can hold the returned
    // reference.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Recipe& recipe : kRecipes) {
            list.emplace_back(recipe.name);
        }
        return list;
    }();
    return names;
}

// The match is exact and case-sensitive. An unknown name gives a null pointer, which the caller
// must check for.
AudioClipPtr SynthesizeGameClip(const std::string& name) {
    for (const Recipe& recipe : kRecipes) {
        if (name == recipe.name) {
            // One synth both renders the samples and supplies the rate stored with them, so the
            // clip plays at the pitch it was built for.
            const ClipSynth synth;
            return std::make_shared<const AudioClip>(name, synth.SampleRate(), recipe.build(synth));
        }
    }
    return nullptr;
}

}  // namespace platform
