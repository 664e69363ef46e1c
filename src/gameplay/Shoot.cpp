
/*
 * Clears the flag through the PlayerControler found in the scene, not through the animator passed
 * in; with no runner or no player it does nothing.
 */
#include "gameplay/Shoot.h"

#include "gameplay/Player.h"
#include "gameplay/PlayerControler.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

namespace game {

void Shoot::OnStateExit(platform::Animator& animator, const platform::AnimatorState&) {
    PlayerControler* runner = animator.GetEngine().FindObjectOfType<PlayerControler>();
    if (runner && runner->player) {
        runner->player->SetShoot(false);
    }
}

}  // namespace game
