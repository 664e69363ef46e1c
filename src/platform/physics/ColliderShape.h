#pragma once
// Plain description of a collider's shape in its object's local space, before scaling.

#include "platform/core/Math.h"

namespace platform {

enum class ShapeKind { Box, Sphere, Capsule };

struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 size{1, 1, 1};  // box edge lengths
    float radius = 0.5f;    // sphere and capsule
    float height = 2.0f;    // capsule, end to end including the caps
    int direction = 1;      // capsule axis: 0 = X, 1 = Y, 2 = Z

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace platform
