#pragma once
// A rectangle: `size` in local units, scaled by the object's x and y scale.

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};
    ColliderShape2D Shape() const override { return {.kind = Shape2DKind::Box, .size = size}; }
};

}  // namespace platform
