/*
 * Ties a collider's registration with the physics module to its lifetime: enabling registers it;
 * disabling or destroying it unregisters it. Repeated calls are harmless, since Unregister returns
 * at once when the entry is gone.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/PhysicsEntry.h"

namespace platform {

Collider::~Collider() {
    // OnDisable normally got here first; this only guards against a missed one.
    if (physics_ && entry_) {
        physics_->Unregister(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().GetComponentInParent<Rigidbody>();
}

bool Collider::InWorld() const {
    // A registered collider has no body until the next sync.
    return entry_ && entry_->inWorld;
}

void Collider::OnEnable() {
    physics_ = &GetEngine().GetModule<Physics>();
    physics_->Register(*this);
}

void Collider::OnDisable() {
    if (physics_) {
        physics_->Unregister(*this);
    }
}

void Collider::OnDestroy() {
    OnDisable();
}

}  // namespace platform
