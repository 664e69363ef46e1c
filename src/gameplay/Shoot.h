#pragma once
// Hook on the character's shooting animation state: when the state is left it clears the
// runner's Shoot parameter, so each shot plays the throw once. Expects one runner in the scene.

#include "platform/anim/StateBehaviour.h"

namespace game {

class Shoot : public platform::StateBehaviour {
  public:
    void OnStateExit(platform::Animator& animator, const platform::AnimatorState& state) override;
};

}  // namespace game
