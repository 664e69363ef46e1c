#pragma once
// Surface response of a collider: how much it bounces and how much it grips.

namespace platform {

struct PhysicMaterial {
    // 0 = no bounce, 1 = perfectly elastic.
    float restitution = 0.0f;
    float friction = 0.6f;

    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

}  // namespace platform
