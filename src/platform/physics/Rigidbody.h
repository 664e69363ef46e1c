#pragma once
// A physics body for the first collider on the same object (see Collider.h). Dynamic bodies are
// moved by the physics step and written back to the transform; kinematic ones are moved by code
// through the transform and push dynamic bodies out of their way. The fields below are read at the
// start of every physics step, so `isKinematic` may be switched at any time.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct PhysicsEntry;

enum class ForceMode {
    Force,           // mass * distance / time^2, spread over the next step
    Acceleration,    // distance / time^2, spread over the next step, ignores mass
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, ignores mass
};

// Bit flags for Rigidbody::constraints.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 0,
    kFreezePositionY = 1u << 1,
    kFreezePositionZ = 1u << 2,
    kFreezeRotationX = 1u << 3,
    kFreezeRotationY = 1u << 4,
    kFreezeRotationZ = 1u << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    std::uint32_t constraints = kFreezeNone;
    // For a small, fast body moved by code: each step sweeps its shape from the last step's pose
    // to the new one, so it cannot jump over a wall thinner than its step. A sweep per step costs
    // far more than the step itself, so only bodies that need it ask (shots, the runner).
    bool continuousCollision = false;

    // World units per second. On a kinematic body the value is kept and becomes the body's
    // velocity when it turns dynamic.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Sleeping bodies cost nothing until something touches them.
    bool IsSleeping() const;
    void WakeUp();

  private:
    friend class Physics;
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    Vector3 pendingForce_{0, 0, 0};  // as an acceleration, applied during the next step
    PhysicsEntry* entry_ = nullptr;  // the driven collider's body, when it is in the world
};

}  // namespace platform
