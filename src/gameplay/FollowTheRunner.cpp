/*
 * Looks the runner up once, in OnStart, so one created later is not picked up; a target that was
 * already set is kept.
 */
#include "gameplay/FollowTheRunner.h"

#include "gameplay/FollowObject.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"

namespace game {

void FollowTheRunner::OnStart() {
    auto* follower = Owner().GetComponent<FollowObject>();
    auto* runner = GetEngine().FindObjectOfType<PlayerControler>();
    if (follower && runner && !follower->followObject) {
        follower->followObject = &runner->Owner();
    }
}

}  // namespace game
