#pragma once
// Base of the 2D colliders, which live in the world's XY plane (rotation about Z). A collider
// joins the 2D world while it is enabled on an active object. As in 3D: a Rigidbody2D on the same
// object drives its first collider; other colliders on that object or its descendants follow
// their transforms as kinematic parts of it (never colliding with it); a collider with no
// Rigidbody2D above it is static. Layers come from SceneObject::Layer() (0..31) and matter only
// to queries. Fields are read at the start of every physics step.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Physics2D;
class Rigidbody2D;
struct PhysicsEntry2D;

enum class Shape2DKind { Box, Circle };

struct ColliderShape2D {
    Shape2DKind kind = Shape2DKind::Box;
    Vector2 size{1, 1};
    float radius = 0.5f;

    friend bool operator==(const ColliderShape2D&, const ColliderShape2D&) = default;
};

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    bool isTrigger = false;
    // Offset of the shape from the object's origin, in the object's local XY plane.
    Vector2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0.0f;

    Rigidbody2D* AttachedRigidbody() const;
    virtual ColliderShape2D Shape() const = 0;
    bool InWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Physics2D;
    Physics2D* physics_ = nullptr;
    PhysicsEntry2D* entry_ = nullptr;
};

}  // namespace platform
