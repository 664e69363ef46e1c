#pragma once
// A half-line in world space, e.g. from a camera through a screen point.

#include "platform/core/Math.h"

namespace platform {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
