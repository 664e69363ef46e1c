#pragma once
// An animation state machine as plain data: boolean parameters, states and the transitions
// between them. Animators share one controller and keep their own parameter values and state.
//
// Transitions are tried in the order they were added, those from any state first; the first
// one whose conditions all hold (and, with an exit time, whose state has played that far) is
// taken. A transition with neither conditions nor an exit time is taken at once.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/MotionKind.h"
#include "platform/anim/StateBehaviour.h"
#include "platform/core/Math.h"

namespace platform {

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

struct AnimatorCondition {
    std::string parameter;
    // The condition holds when the parameter has this value.
    bool value = true;
};

struct AnimatorState {
    std::string name;
    MotionKind motion = MotionKind::Idle;
    // Seconds for one play of the motion.
    float duration = 1.0f;
    bool loop = true;
    // Local-space velocity (units per second) the state moves its object by while the animator's
    // root motion is on; a state that does not loop moves only until its motion has played once.
    Vector3 rootVelocity{0, 0, 0};
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

struct AnimatorTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state (1 = one whole play) after which it may be taken.
    float exitTime = 1.0f;
    // For transitions from any state: whether the target state may restart itself.
    bool canTransitionToSelf = false;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = "") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    void AddParameter(const std::string& name, bool defaultValue = false);
    bool HasParameter(const std::string& name) const;
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }

    // The first state added is the default one unless SetDefaultState says otherwise. A state
    // name added twice, or a default that names no state, is a mistake in the controller's
    // set-up and stops the program.
    AnimatorState& AddState(AnimatorState state);
    void SetDefaultState(const std::string& name);
    // Index of the state, or -1.
    int FindState(const std::string& name) const;
    const std::vector<AnimatorState>& States() const { return states_; }
    AnimatorState* State(const std::string& name);
    int DefaultState() const { return defaultState_; }

    void AddTransition(AnimatorTransition transition);
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

    // Problems that would make the machine misbehave (a transition to an unknown state, a
    // condition on an unknown parameter); empty when sound.
    std::vector<std::string> Validate() const;

  private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace platform
