#pragma once
// A sound as mono float samples in [-1, 1] at a fixed rate. Clips are built once (synthesised at
// start-up) and then shared read-only by every source that plays them.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    // Samples outside [-1, 1] are clamped; a rate below 1 becomes 1 so the length stays defined.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    size_t SampleCount() const { return samples_.size(); }
    // Length in seconds at pitch 1.
    double Length() const { return static_cast<double>(samples_.size()) / sampleRate_; }

  private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
