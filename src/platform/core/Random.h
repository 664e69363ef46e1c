#pragma once
// The engine's one seedable generator. The mapping from raw bits to ranges is our own (not the
// standard distributions), so a seed gives the same sequence with every standard library.

#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace platform {

// Seeds a player can give (--seed) and replays carry lie in [0, kLargestSeed]; fresh seeds too.
inline constexpr std::uint32_t kLargestSeed = 0x7fffffff;

class Random {
  public:
    explicit Random(std::uint32_t seed = 1) { Reseed(seed); }

    void Reseed(std::uint32_t seed);
    std::uint32_t Seed() const { return seed_; }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform integer in [min, max): the upper end is never drawn. Returns min when max <= min.
    int Range(int min, int max);
    // Uniform over the disc of radius 1.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    std::uint32_t NextBits() {
        ++draws_;
        return static_cast<std::uint32_t>(engine_());
    }
    // How many times the generator has been drawn from since the last seeding: with the seed,
    // the generator's whole state.
    std::uint64_t Draws() const { return draws_; }

  private:
    std::mt19937 engine_;
    std::uint32_t seed_ = 1;
    std::uint64_t draws_ = 0;
};

}  // namespace platform
