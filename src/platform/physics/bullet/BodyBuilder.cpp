/*
 * Turns a collider's settings into a Bullet shape and rigid body, and picks the broadphase filter
 * for it. CheckBody must pass first, as the other functions use the numbers without testing them.
 * MakeShape then bakes in the scale and reports the smallest half extent, which MakeBody needs for
 * continuous collision. The caller owns both results and adds the body to a world with the group
 * and mask from FilterFor.
 */
#include "platform/physics/bullet/BodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

std::string Describe(const Vector3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", v.x, v.y, v.z);
    return text;
}

// Tests only the fields that the shape's kind uses, so a leftover bad radius on a box does no
// harm.
std::string CheckShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            if (!Positive(shape.size.x) || !Positive(shape.size.y) || !Positive(shape.size.z)) {
                return "a bad size " + Describe(shape.size);
            }
            break;
        case ShapeKind::Sphere:
            if (!Positive(shape.radius)) {
                return "a bad radius " + std::to_string(shape.radius);
            }
            break;
        case ShapeKind::Capsule:
            if (!Positive(shape.radius)) {
                return "a bad radius " + std::to_string(shape.radius);
            }
            // Zero is allowed: MakeShape turns a capsule shorter than its two caps into a
            // sphere-like one.
            if (!std::isfinite(shape.height) || shape.height < 0.0f) {
                return "a bad height " + std::to_string(shape.height);
            }
            if (shape.direction < 0 || shape.direction > 2) {
                return "a bad direction " + std::to_string(shape.direction);
            }
            break;
    }
    return {};
}

}  // namespace

// Returns the first problem found, worded to follow "has" in the caller's warning.
std::string CheckBody(const BodySettings& settings, const Vector3& position,
                      const Quaternion& rotation) {
    if (std::string shape = CheckShape(settings.shape); !shape.empty()) {
        return shape;
    }
    if (!math::IsFinite(settings.center)) {
        return "a bad center " + Describe(settings.center);
    }
    const Vector3& s = settings.scale;
    // A negative scale is fine because MakeShape takes absolute values, but one near zero would
    // give a flat shape.
    if (!math::IsFinite(s) || std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f ||
        std::fabs(s.z) < 1e-6f) {
        return "a bad scale " + Describe(s);
    }
    if (!math::IsFinite(position)) {
        return "a bad position " + Describe(position);
    }
    if (!math::IsFinite(rotation)) {
        return "a bad rotation";
    }
    // Mass and drag are read only for dynamic bodies, so other kinds are not rejected over them.
    if (settings.kind == BodyKind::Dynamic) {
        if (!Positive(settings.mass)) {
            return "a bad mass " + std::to_string(settings.mass);
        }
        if (!std::isfinite(settings.drag) || settings.drag < 0.0f ||
            !std::isfinite(settings.angularDrag) || settings.angularDrag < 0.0f) {
            return "a bad drag";
        }
    }
    if (!std::isfinite(settings.material.friction) ||
        !std::isfinite(settings.material.restitution)) {
        return "a bad material";
    }
    return {};
}

std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, const Vector3& scale,
                                         float& smallestExtent) {
    const Vector3 a = glm::abs(scale);
    switch (shape.kind) {
        case ShapeKind::Box: {
            Vector3 half = shape.size * 0.5f * a;
            smallestExtent = std::min({half.x, half.y, half.z});
            return std::make_unique<btBoxShape>(ToBt(half));
        }
        case ShapeKind::Sphere: {
            // A sphere cannot be stretched, so the largest scale applies.
            float r = shape.radius * std::max({a.x, a.y, a.z});
            smallestExtent = r;
            return std::make_unique<btSphereShape>(r);
        }
        case ShapeKind::Capsule: {
            int axis = shape.direction;
            float along = a[axis];
            // The remainder picks the two axes other than the capsule's own. With direction 1,
            // radius 0.5, height 2 and scale (1, 3, 2), along is 3 and across is 2, so r is 1 and
            // h is 6 - 2 = 4.
            float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            float r = shape.radius * across;
            // Bullet's height is between the cap centres.
            float h = std::max(0.0f, shape.height * along - 2.0f * r);
            smallestExtent = r;
            if (axis == 0) {
                return std::make_unique<btCapsuleShapeX>(r, h);
            }
            if (axis == 2) {
                return std::make_unique<btCapsuleShapeZ>(r, h);
            }
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    // Reached only by a kind outside the cases above; the caller still gets a usable shape.
    smallestExtent = 0.5f;
    return std::make_unique<btSphereShape>(0.5f);
}

// The body keeps a pointer to the shape without owning it, so the shape must outlive the body.
std::unique_ptr<btRigidBody> MakeBody(const BodySettings& settings, btCollisionShape& shape,
                                      const btTransform& pose, float smallestExtent) {
    const bool dynamic = settings.kind == BodyKind::Dynamic;
    // Bullet takes zero mass to mean a body that forces cannot move.
    const btScalar mass = dynamic ? settings.mass : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        shape.calculateLocalInertia(mass, inertia);
    }
    // No motion state is given, so poses have to be read from and written to the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = settings.material.friction;
    info.m_restitution = settings.material.restitution;
    if (dynamic) {
        // Damping in Bullet is a fraction from 0 to 1, so a drag of 3 acts as 1.
        info.m_linearDamping = std::min(settings.drag, 1.0f);
        info.m_angularDamping = std::min(settings.angularDrag, 1.0f);
    }
    auto body = std::make_unique<btRigidBody>(info);

    int flags = body->getCollisionFlags();
    switch (settings.kind) {
        case BodyKind::Static:
            flags |= btCollisionObject::CF_STATIC_OBJECT;
            break;
        case BodyKind::Kinematic:
        case BodyKind::Part:
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            // Code may move these at any time, so they must not fall asleep while standing still.
            body->setActivationState(DISABLE_DEACTIVATION);
            break;
        case BodyKind::Dynamic:
            break;
    }
    // A part of a dynamic body follows it without shoving it (no compound shapes here).
    if (settings.isTrigger || settings.partOfDynamic) {
        // Contacts are still found and can be reported, but they push nothing.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body->setCollisionFlags(flags);

    if (dynamic) {
        if (!settings.useGravity) {
            // Without this flag, adding the body to the world would overwrite its zero gravity
            // with the world's.
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
        const std::uint32_t c = settings.constraints;
        // A factor of 0 cancels motion along a frozen axis, and 1 leaves it free.
        body->setLinearFactor(btVector3((c & kFreezePositionX) ? 0 : 1,
                                        (c & kFreezePositionY) ? 0 : 1,
                                        (c & kFreezePositionZ) ? 0 : 1));
        body->setAngularFactor(btVector3((c & kFreezeRotationX) ? 0 : 1,
                                         (c & kFreezeRotationY) ? 0 : 1,
                                         (c & kFreezeRotationZ) ? 0 : 1));
        // Continuous collision for bodies that move more than half their size in one step.
        body->setCcdMotionThreshold(smallestExtent * 0.5f);
        // With a smallest half extent of 1, the threshold is 0.5 and this sphere's radius 0.8, so
        // it stays within the shape.
        body->setCcdSweptSphereRadius(smallestExtent * 0.8f);
    }
    return body;
}

// Bullet makes a pair only when each side's mask contains the other's group, so one mask is enough
// to rule a pair out.
void FilterFor(BodyKind kind, bool isTrigger, int& group, int& mask) {
    switch (kind) {
        case BodyKind::Static:
            group = btBroadphaseProxy::StaticFilter;
            // AllFilter has every bit set, so the exclusive or clears just the static bit.
            mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
            return;
        case BodyKind::Kinematic:
        case BodyKind::Part:
            if (isTrigger) {
                group = btBroadphaseProxy::SensorTrigger;
                mask = btBroadphaseProxy::AllFilter;
            } else {
                group = btBroadphaseProxy::KinematicFilter;
                mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::KinematicFilter;
            }
            return;
        case BodyKind::Dynamic:
            group = btBroadphaseProxy::DefaultFilter;
            mask = btBroadphaseProxy::AllFilter;
            return;
    }
}

}  // namespace platform
