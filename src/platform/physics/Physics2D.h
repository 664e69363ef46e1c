#pragma once
// The 2D physics world (Box2D) in the XY plane, an engine module: `engine.GetModule<Physics2D>()`.
// Queries are members of the module (a component calls
// `GetEngine().GetModule<Physics2D>().Raycast(...)`), so no global world exists.
//
// Each fixed step: push static and kinematic poses from the transforms, step once by
// fixedDeltaTime, pull dynamic bodies back (x, y and rotation about Z; z is left alone), then
// deliver OnTriggerEnter2D for the sensor contacts that began during the step, to every enabled
// component of both objects. Box2D reports a contact only when one side is dynamic. Bad values
// keep a collider out of the world with one warning until fixed.

#include <cstddef>
#include <limits>
#include <memory>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Engine;
class Collider2D;

class Physics2D : public EngineModule {
  public:
    explicit Physics2D(Engine& engine);
    ~Physics2D() override;

    Vector2 Gravity() const;
    void SetGravity(const Vector2& gravity);

    // First collider along the ray from `origin`, within `distance`, on a layer in `layerMask`.
    // Trigger colliders count only with QueryTriggers::Collide.
    [[nodiscard]] RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       int layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // First collider met by a 3D ray (e.g. from a camera) where it crosses the plane z = that
    // collider's object z, within `distance` along the ray.
    [[nodiscard]] RaycastHit2D GetRayIntersection(
        const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);

    void SyncTransforms();
    std::size_t BodyCount() const;

    void Run() override;

  private:
    friend class Collider2D;
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);

    struct World;
    Engine& engine_;
    std::unique_ptr<World> world_;
};

}  // namespace platform
