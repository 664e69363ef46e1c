#include "platform/core/Random.h"

#include <cmath>

namespace platform {

void Random::Reseed(std::uint32_t seed) {
    seed_ = seed;
    draws_ = 0;
    engine_.seed(seed);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 gives every float step in [0, 1] including 1.
    std::uint32_t bits = NextBits() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Guard the float rounding of min + (max - min) * 1 against landing past max.
    if (min <= max) {
        return math::Clamp(v, min, max);
    }
    return math::Clamp(v, max, min);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling removes the modulo bias.
    std::uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
    std::uint32_t bits;
    do {
        bits = NextBits();
    } while (bits >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + bits % span);
}

Vector2 Random::InsideUnitCircle() {
    float radius = std::sqrt(Value());
    float angle = Value() * 2.0f * math::kPi;
    Vector2 p(radius * std::cos(angle), radius * std::sin(angle));
    float len = glm::length(p);
    return len > 1.0f ? p / len : p;
}

Vector3 Random::InsideUnitSphere() {
    Vector3 p;
    do {
        p = Vector3(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    } while (glm::dot(p, p) > 1.0f);
    return p;
}

}  // namespace platform
