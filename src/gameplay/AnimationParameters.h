#pragma once
// What the character's animation wrapper needs of an animation controller: named boolean
// parameters and the root-motion switch.

#include <string>

namespace game {

class AnimationParameters {
  public:
    virtual ~AnimationParameters() = default;
    virtual void SetBool(const std::string& name, bool value) = 0;
    virtual void SetRootMotion(bool rootMotion) = 0;
};

}  // namespace game
