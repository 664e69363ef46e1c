/*
 * Narrows trigger contacts to the runner's first one and hands it to the SlowMotion beside it.
 */
#include "gameplay/SlowMotionGate.h"

#include "gameplay/PlayerControler.h"
#include "gameplay/SlowMotion.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace game {

void SlowMotionGate::OnTriggerEnter(platform::Collider& other) {
    if (crossed || !other.Owner().GetComponent<PlayerControler>()) {
        return;
    }
    // Without a SlowMotion the gate stays uncrossed, so a later contact tries again.
    if (SlowMotion* slow = Owner().GetComponent<SlowMotion>()) {
        crossed = true;
        slow->DoSlowDown();
    }
}

}  // namespace game
