#pragma once
// The character wrapper's view of an engine Animator; reads nothing once the animator is gone.

#include "gameplay/AnimationParameters.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

namespace game {

class AnimatorParameters : public AnimationParameters {
  public:
    explicit AnimatorParameters(platform::Ref<platform::Animator> animator) : animator_(animator) {}
    void SetBool(const std::string& name, bool value) override;
    void SetRootMotion(bool rootMotion) override;

  private:
    platform::Ref<platform::Animator> animator_;
};

}  // namespace game
