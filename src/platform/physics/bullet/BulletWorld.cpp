#include "platform/physics/bullet/BulletWorld.h"

namespace platform {

bool BulletWorld::HasDynamicBody() const {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) {
            return true;
        }
    }
    return false;
}

// Bullet's step (stepSimulation with no substeps) in the order it runs, less what has nothing to
// act on without a dynamic body: gravity, motion prediction, islands and their solver,
// integration, actions, motion states and forces. Those only read and write dynamic bodies, or
// reset bookkeeping a whole step sets again before it reads it.
void BulletWorld::Step(btScalar dt) {
    if (HasDynamicBody()) {
        stepSimulation(dt, 0);
        return;
    }
    // Velocity and start pose of each body moved by code, from where it was at the last step.
    saveKinematicState(dt);
    // Predictive contacts of a dynamic body that has gone since the last step are still in the
    // dispatcher, and they point at it.
    releasePredictiveContacts();
    btDispatcherInfo& info = getDispatchInfo();
    info.m_timeStep = dt;
    info.m_stepCount = 0;
    info.m_debugDraw = getDebugDrawer();
    performDiscreteCollisionDetection();
    updateActivationState(dt);
}

}  // namespace platform
