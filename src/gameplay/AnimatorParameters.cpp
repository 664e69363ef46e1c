
/*
 * Passes parameter and root-motion writes on to an animator that is looked up again on each call,
 * so writes after its destruction do nothing.
 */
#include "gameplay/AnimatorParameters.h"

#include "platform/anim/Animator.h"

namespace game {

void AnimatorParameters::SetBool(const std::string& name, bool value) {
    if (platform::Animator* animator = animator_.Get()) {
        animator->SetBool(name, value);
    }
}

void AnimatorParameters::SetRootMotion(bool rootMotion) {
    if (platform::Animator* animator = animator_.Get()) {
        animator->applyRootMotion = rootMotion;
    }
}

}  // namespace game
