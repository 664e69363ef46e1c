/*
 * Ties a 2D collider's place in the physics module to its enable, disable and destroy callbacks.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/box2d/PhysicsEntry2D.h"

namespace platform {

// The guard skips colliders that were never enabled, whose physics_ is still null.
Collider2D::~Collider2D() {
    if (physics_ && entry_) {
        physics_->Unregister(*this);
    }
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody2D>();
}

// An entry alone is not enough; it must also have a body.
bool Collider2D::InWorld() const {
    return entry_ && entry_->body;
}

void Collider2D::OnEnable() {
    physics_ = &GetEngine().GetModule<Physics2D>();
    physics_->Register(*this);
}

void Collider2D::OnDisable() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

void Collider2D::OnDestroy() {
    OnDisable();
}

}  // namespace platform
