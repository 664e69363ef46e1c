#pragma once
// A half-line in world space: cameras make them from screen points, ray casts consume them.

#include "platform/core/Math.h"

namespace platform {

struct Ray {
    Vector3 origin{0, 0, 0};
    // Unit length when made by the engine.
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
