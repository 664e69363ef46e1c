#pragma once
// The 3D physics world (Bullet), an engine module: `engine.GetModule<Physics>()`.
//
// Each fixed step: push the poses of static and kinematic colliders from their transforms into
// the world (sweeping fast kinematic movers so they cannot pass through thin walls), step the
// world once by fixedDeltaTime, pull dynamic bodies back into their transforms, then compare the
// touching pairs with the previous step's and deliver the contacts that began: OnTriggerEnter
// when either side is a trigger, OnCollisionEnter otherwise, to every enabled component of both
// objects (and of a child collider's Rigidbody object). Pairs with no body on either side are not
// reported. Game code never runs while Bullet is stepping, so a callback may create, disable or
// destroy anything; contacts of objects gone by then are skipped.
//
// Bad values (non-finite poses, zero or negative sizes, scale or mass) keep a collider out of the
// world with one warning until they are fixed.

#include <cstddef>
#include <memory>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Engine;
class Collider;

class Physics : public EngineModule {
  public:
    explicit Physics(Engine& engine);
    ~Physics() override;

    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    // Closest collider hit along the ray within maxDistance, in layers of `layerMask`.
    [[nodiscard]] bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                               RaycastHit& hit, int layerMask = kAllLayers,
                               QueryTriggers triggers = QueryTriggers::Ignore);

    // Brings the world up to date with the transforms without stepping (queries do this).
    void SyncTransforms();

    // Colliders currently in the Bullet world.
    std::size_t BodyCount() const;

    void Run() override;

  private:
    struct World;  // the Bullet side
    friend class Collider;
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    Engine& engine_;
    std::unique_ptr<World> world_;
};

}  // namespace platform
