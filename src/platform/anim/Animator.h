#pragma once
// Plays an AnimatorController on one object: keeps the boolean parameter values, the current
// state and how far it has played, takes transitions each frame in OnUpdate (scaled game time)
// and calls the states' behaviours on entering and leaving them. With applyRootMotion on, the
// current state's root velocity moves the object.
//
// Parameters are looked up by name; a name the controller does not declare is reported once
// per name as a warning and otherwise ignored (reads false), so a typo shows up in the log
// without stopping the game.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Resets every parameter to its default and the state to the controller's default one
    // (entered, for its behaviours, on the next update).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    bool applyRootMotion = false;
    // Playback rate: 1 plays states at their own speed.
    float speed = 1.0f;

    // The current state, or null without a controller (or one with no states).
    const AnimatorState* CurrentState() const;
    // Empty without a current state.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    // Plays of the current state so far: 1 is one whole play; a looping state keeps counting.
    float NormalizedTime() const { return normalizedTime_; }
    // Where in its motion the pose is: [0, 1) around a loop, up to 1 for a state that stops.
    float Phase() const;

    void OnUpdate() override;
    // One update of `seconds` of game time: plays on, moves the root, takes at most one
    // transition.
    void Advance(float seconds);

  private:
    void EnterState(int index);
    bool Holds(const AnimatorTransition& transition) const;
    void WarnUnknown(const std::string& name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, bool> values_;
    int current_ = -1;
    bool enterPending_ = false;
    float normalizedTime_ = 0.0f;
    mutable std::set<std::string> warned_;
};

}  // namespace platform
