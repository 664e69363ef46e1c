#pragma once
// What a component learns in OnCollisionEnter: the other side of a contact that began in the last
// physics step. Valid only during the call.

#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    SceneObject* object = nullptr;   // the other collider's object
    Rigidbody* rigidbody = nullptr;  // the other collider's body, nullptr for a static collider
    Vector3 point{0, 0, 0};          // a contact point in world space
    Vector3 normal{0, 0, 0};         // unit direction from the other collider towards this one
    // This side's velocity minus the other side's, in world units per second.
    Vector3 relativeVelocity{0, 0, 0};
};

}  // namespace platform
