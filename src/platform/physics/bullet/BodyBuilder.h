#pragma once
// Checks a collider's settings and makes its Bullet shape and body.

#include <memory>
#include <string>

#include "platform/physics/bullet/PhysicsEntry.h"

namespace platform {

// Empty when the settings and pose can go into the world, else the reason they cannot.
std::string CheckBody(const BodySettings& settings, const Vector3& position,
                      const Quaternion& rotation);

// A shape with the scale baked into its dimensions; also gives its smallest half extent.
std::unique_ptr<btConvexShape> MakeShape(const ColliderShape& shape, const Vector3& scale,
                                         float& smallestExtent);

// A body for the settings at `pose`, not yet in any world.
std::unique_ptr<btRigidBody> MakeBody(const BodySettings& settings, btCollisionShape& shape,
                                      const btTransform& pose, float smallestExtent);

// Broadphase group and mask: kinematic bodies must meet static ones, which Bullet's defaults skip;
// two solid bodies moved by code never meet (neither can push the other, and a ring of them
// would cost a pair per neighbour), while a trigger moved by code still meets everything.
void FilterFor(BodyKind kind, bool isTrigger, int& group, int& mask);

}  // namespace platform
