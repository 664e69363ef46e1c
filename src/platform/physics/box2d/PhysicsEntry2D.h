#pragma once
// The Box2D side of one 2D collider. Private to the 2D physics module's .cpp files.

#include <box2d/box2d.h>

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace platform {

class Rigidbody2D;

enum class BodyKind2D { Static, Kinematic, Dynamic, Part };

// Everything that needs the Box2D body rebuilt when it changes.
struct BodySettings2D {
    BodyKind2D kind = BodyKind2D::Static;
    bool isTrigger = false;
    ColliderShape2D shape;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    float friction = 0.0f;
    float bounciness = 0.0f;
    float gravityScale = 1.0f;
    bool freezeRotation = false;
    std::int16_t group = 0;  // parts of one body share a negative group and never collide

    friend bool operator==(const BodySettings2D&, const BodySettings2D&) = default;
};

struct PhysicsEntry2D {
    Collider2D* collider = nullptr;
    std::size_t index = 0;
    Ref<Rigidbody2D> rigidbody;
    BodySettings2D settings;
    bool hasSettings = false;
    b2Body* body = nullptr;  // owned by the b2World
    std::string rejection;
    Vector3 pushedPosition{0, 0, 0};
    Quaternion pushedRotation{1, 0, 0, 0};
};

inline b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Angle about Z of a rotation, in radians: where it turns the X axis within the XY plane.
inline float AngleAboutZ(const Quaternion& q) {
    const Vector3 x = q * Vector3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

}  // namespace platform
