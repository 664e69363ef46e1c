/*
 * Reads and writes a rigidbody's velocities, on the Box2D body while there is one and on the
 * stored copies otherwise. Setters update both, so a value set before the body exists is used when
 * SyncTransforms creates it.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/box2d/PhysicsEntry2D.h"

namespace platform {
namespace {

// Null when the rigidbody has no entry, when its entry has no body, or when that body is only a
// part; callers then use the stored values.
b2Body* Body(PhysicsEntry2D* entry) {
    return entry && entry->body && entry->settings.kind != BodyKind2D::Part ? entry->body : nullptr;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

Vector2 Rigidbody2D::Velocity() const {
    if (b2Body* body = Body(entry_)) {
        return FromB2(body->GetLinearVelocity());
    }
    return velocity_;
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        Log::Warning("Rigidbody2D on '" + Owner().Name() + "': ignored a non-finite velocity");
        return;
    }
    velocity_ = velocity;
    if (b2Body* body = Body(entry_)) {
        body->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* body = Body(entry_)) {
        // Degrees per second outside, radians inside: a body turning at pi reads as 180.
        return body->GetAngularVelocity() * math::kRad2Deg;
    }
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Warning("Rigidbody2D on '" + Owner().Name() +
                     "': ignored a non-finite angular velocity");
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (b2Body* body = Body(entry_)) {
        body->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
    }
}

}  // namespace platform
