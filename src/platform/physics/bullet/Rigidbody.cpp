/*
 * Reads and changes a rigid body's motion through the live Bullet body while it is dynamic and in
 * the world, and through the component's own fields otherwise. Setters store the value before
 * pushing it, so it is kept even with no body to take it. Velocity-type forces go through
 * SetVelocity and share its checks.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/bullet/PhysicsEntry.h"

namespace platform {
namespace {

// Null here means there is nothing to simulate, and callers fall back to stored values. The entry
// keeps ownership of the body.
btRigidBody* DynamicBody(PhysicsEntry* entry) {
    if (entry && entry->inWorld && entry->body && entry->settings.kind == BodyKind::Dynamic) {
        return entry->body.get();
    }
    return nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() = default;

Vector3 Rigidbody::Velocity() const {
    if (btRigidBody* body = DynamicBody(entry_)) {
        return FromBt(body->getLinearVelocity());
    }
    return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!math::IsFinite(velocity)) {
        Log::Warning("Rigidbody on '" + Owner().Name() + "': ignored a non-finite velocity");
        return;
    }
    velocity_ = velocity;
    if (btRigidBody* body = DynamicBody(entry_)) {
        // The linear factor zeroes locked axes: a factor of (1, 0, 1) turns (2, 3, 4) into (2, 0,
        // 4). velocity_ keeps the unmasked value.
        body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
        // Bullet does not integrate a sleeping body, so the new velocity would not move it until
        // something woke it.
        body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* body = DynamicBody(entry_)) {
        return FromBt(body->getAngularVelocity());
    }
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!math::IsFinite(velocity)) {
        Log::Warning("Rigidbody on '" + Owner().Name() +
                     "': ignored a non-finite angular velocity");
        return;
    }
    angularVelocity_ = velocity;
    if (btRigidBody* body = DynamicBody(entry_)) {
        body->setAngularVelocity(ToBt(velocity) * body->getAngularFactor());
        body->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!math::IsFinite(force)) {
        Log::Warning("Rigidbody on '" + Owner().Name() + "': ignored a non-finite force");
        return;
    }
    if (isKinematic) {
        return;
    }
    const float safeMass = mass > 0.0f ? mass : 1.0f;
    btRigidBody* body = DynamicBody(entry_);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // pendingForce_ accumulates accelerations, not forces. With mass 2, a Force of 10
            // records 5 and hands Bullet 5 * 2 = 10.
            Vector3 acceleration = mode == ForceMode::Force ? force / safeMass : force;
            pendingForce_ += acceleration;
            if (body) {
                body->applyCentralForce(ToBt(acceleration * safeMass));
                body->activate(true);
            }
            return;
        }
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            // Starts from the current velocity, so repeated impulses add up; an impulse of 10 on
            // mass 2 adds 5.
            SetVelocity(Velocity() + (mode == ForceMode::Impulse ? force / safeMass : force));
            return;
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = DynamicBody(entry_);
    return body && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = DynamicBody(entry_)) {
        body->activate(true);
    }
}

}  // namespace platform
