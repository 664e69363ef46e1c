#pragma once
// A box collider: `size` is the edge lengths in local units, scaled by the object's scale.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    Vector3 size{1, 1, 1};
    ColliderShape Shape() const override { return {.kind = ShapeKind::Box, .size = size}; }
};

}  // namespace platform
