#pragma once
// A circle; a non-uniform scale uses the larger of x and y for the radius.

#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    ColliderShape2D Shape() const override {
        return {.kind = Shape2DKind::Circle, .radius = radius};
    }
};

}  // namespace platform
