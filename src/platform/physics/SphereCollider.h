#pragma once
// A sphere collider; a non-uniform scale uses its largest component for the radius.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ColliderShape Shape() const override { return {.kind = ShapeKind::Sphere, .radius = radius}; }
};

}  // namespace platform
