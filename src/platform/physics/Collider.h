#pragma once
// Base of the 3D colliders. A collider joins the physics world while it is enabled on an active
// object. What moves it:
//  - a Rigidbody on the same object drives its first collider (dynamic or kinematic);
//  - any other collider of a Rigidbody's object or of its descendants is a "part": it follows its
//    own transform like a kinematic body and reports contacts for that Rigidbody, but gives no
//    collision response when the Rigidbody is dynamic (kept simple on purpose: no compound shapes);
//  - a collider with no Rigidbody above it is static; code may still move it through its transform.
// Fields are read at the start of every physics step, so changing them at any time is safe.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

namespace platform {

class Physics;
class Rigidbody;
struct PhysicsEntry;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger = false;
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 center{0, 0, 0};
    PhysicMaterial material;

    // The Rigidbody on this object or the nearest ancestor; nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;
    // The shape as declared, in local units.
    virtual ColliderShape Shape() const = 0;
    // True while this collider is part of the physics world (enabled and with valid values).
    bool InWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Physics;
    Physics* physics_ = nullptr;
    PhysicsEntry* entry_ = nullptr;
};

}  // namespace platform
