#pragma once
// One live particle of a ParticleSystem, as the renderer reads it.

#include "platform/core/Math.h"

namespace platform {

struct Particle {
    // In the system's simulation space (local to its object, or world).
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Color color = colors::white;
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;

    // 0 at birth, 1 at death.
    float NormalisedAge() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace platform
