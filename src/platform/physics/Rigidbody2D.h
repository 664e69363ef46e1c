#pragma once
// A 2D physics body for the first 2D collider on the same object (see Collider2D.h).
// Box2D rules apply to contacts: at least one side must be dynamic for a contact to exist.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct PhysicsEntry2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
  public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    bool freezeRotation = false;

    // World units per second.
    Vector2 Velocity() const;
    void SetVelocity(const Vector2& velocity);
    // Degrees per second, counter-clockwise about Z.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

  private:
    friend class Physics2D;
    Vector2 velocity_{0, 0};
    float angularVelocity_ = 0.0f;
    PhysicsEntry2D* entry_ = nullptr;
    std::int16_t group_ = 0;  // Box2D collision group shared with its parts
};

}  // namespace platform
