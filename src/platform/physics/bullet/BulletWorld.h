#pragma once
// Bullet's dynamics world with a cheaper step for the common case of no dynamic body: every body
// static or moved by code, as in a level before anything is flung. Private to the physics module.

#include <btBulletDynamicsCommon.h>

namespace platform {

class BulletWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // One step of `dt` seconds. With a dynamic body this is Bullet's whole step; without one it
    // runs what that step would change: the contacts, and the state moved-by-code bodies carry
    // into a later whole step (their velocity, start pose and activation).
    void Step(btScalar dt);

    bool HasDynamicBody() const;
};

}  // namespace platform
