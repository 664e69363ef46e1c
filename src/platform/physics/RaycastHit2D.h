#pragma once
// Result of a 2D query; tests as false when nothing was hit.

#include "platform/core/Math.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0, 0};
    Vector2 normal{0, 0};  // surface normal; zero for GetRayIntersection
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
