#pragma once
// Code attached to a state of an animator controller: told when an animator enters and leaves
// that state. One behaviour object serves every animator that uses the controller, so it keeps
// no per-character state of its own; it finds what it needs through the animator it is given.

#include <string>

namespace platform {

class Animator;
struct AnimatorState;

class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    // Called once each time the animator leaves the state for another one.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

}  // namespace platform
