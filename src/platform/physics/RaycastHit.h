#pragma once
// Result of Physics::Raycast.

#include "platform/core/Math.h"

namespace platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0.0f;
};

}  // namespace platform
