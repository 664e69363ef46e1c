#pragma once
// A capsule along one local axis; `height` runs end to end, caps included.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 = X, 1 = Y, 2 = Z
    ColliderShape Shape() const override {
        return {
            .kind = ShapeKind::Capsule, .radius = radius, .height = height, .direction = direction};
    }
};

}  // namespace platform
