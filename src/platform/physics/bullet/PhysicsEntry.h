#pragma once
// The Bullet side of one collider: its shape, its body and the state the module keeps between
// steps. Private to the physics module's .cpp files.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

enum class BodyKind { Static, Kinematic, Dynamic, Part };

// Everything that needs the Bullet body rebuilt when it changes.
struct BodySettings {
    BodyKind kind = BodyKind::Static;
    bool isTrigger = false;
    ColliderShape shape;
    Vector3 center{0, 0, 0};
    Vector3 scale{1, 1, 1};
    PhysicMaterial material;
    float mass = 0.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool useGravity = true;
    std::uint32_t constraints = 0;
    bool partOfDynamic = false;

    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct PhysicsEntry {
    Collider* collider = nullptr;
    std::uint64_t id = 0;  // never reused, so stale contact pairs can never match a new collider
    std::size_t index = 0;
    Ref<Rigidbody> rigidbody;

    // The collider's transform and its ancestors with their versions when last read: while they
    // are unchanged, so are the world pose below and the Rigidbody found up the hierarchy.
    std::vector<std::pair<const Transform*, std::uint32_t>> lineage;
    Vector3 worldPosition{0, 0, 0};
    Quaternion worldRotation{1, 0, 0, 0};
    Vector3 worldScale{1, 1, 1};
    // The settings last checked against that pose; the same again needs no new check.
    BodySettings checkedSettings;
    bool checked = false;

    BodySettings settings;
    bool hasSettings = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    float smallestExtent = 0.0f;
    Vector3 scaledCenter{0, 0, 0};
    std::string rejection;  // why the collider is out of the world; empty when it is fine

    // Object pose last written to or read from the body.
    Vector3 pushedPosition{0, 0, 0};
    Quaternion pushedRotation{1, 0, 0, 0};
    // Body position at the last step, where the sweep of a kinematic mover starts.
    btTransform stepPose;
    bool hasStepPose = false;
    Vector3 moveVelocity{0, 0, 0};  // of a body moved by code, measured over the last step
};

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace platform
