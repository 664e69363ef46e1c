#pragma once
// A fingerprint of the game's state for determinism checks: two runs that agree on it frame by
// frame took the same course. It covers the clock, the random generator's state, every object
// of the active and the persistent scene (name, active flag, local position, rotation and
// scale, depth first in scene order) and the fields the scenes add to --summary (the ring, the
// game state). Floats are hashed by their bits: a change in the last place counts.

#include <cstdint>
#include <string>

namespace platform {

class Engine;

// 64-bit FNV-1a.
class StateHasher {
  public:
    void Add(std::uint64_t value);
    void Add(float value);
    void Add(const std::string& text);
    std::uint64_t Value() const { return hash_; }

  private:
    void AddByte(unsigned char byte);
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::uint64_t HashSceneState(const Engine& engine);

// Sixteen lower-case hex digits.
std::string HashText(std::uint64_t hash);

}  // namespace platform
