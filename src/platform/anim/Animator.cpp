/*
 * Runs a shared, read-only controller for one object. SetController copies the parameter defaults
 * into this animator's own values and selects the starting state; SetBool then changes those
 * values and Advance reads them through Holds to choose a transition. Each update goes in a fixed
 * order: pending enter hooks, playing time, root motion, transition, exit hooks, enter hooks.
 * Hooks may call back into the animator, even to replace its controller, so Advance checks for
 * that after the hooks it continues past.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
// Gives CurrentStateName something that outlives the call to return by reference when there is no
// state.
const std::string kNoState;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    current_ = -1;
    // Enter hooks wait for the next Advance, so none run from the constructor or from inside this
    // call.
    enterPending_ = false;
    normalizedTime_ = 0.0f;
    if (!controller_) {
        return;
    }
    for (const AnimatorParameter& p : controller_->Parameters()) {
        values_[p.name] = p.defaultValue;
    }
    const int count = static_cast<int>(controller_->States().size());
    if (count > 0) {
        // The clamp keeps the index usable as a subscript whatever default the controller reports.
        current_ = std::clamp(controller_->DefaultState(), 0, count - 1);
        enterPending_ = true;
    }
}

void Animator::WarnUnknown(const std::string& name) const {
    // The insert succeeds only the first time a name is seen, which limits the log to one line per
    // name even when it is queried every frame.
    if (warned_.insert(name).second) {
        std::string owner = controller_ ? controller_->Name() : std::string("(no controller)");
        Log::Warning("Animator: parameter \"" + name + "\" does not exist in controller " + owner);
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        WarnUnknown(name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        WarnUnknown(name);
        return false;
    }
    return it->second;
}

bool Animator::HasParameter(const std::string& name) const {
    return values_.count(name) != 0;
}

const AnimatorState* Animator::CurrentState() const {
    if (!controller_ || current_ < 0) {
        return nullptr;
    }
    return &controller_->States()[static_cast<size_t>(current_)];
}

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* state = CurrentState();
    return state ? state->name : kNoState;
}

float Animator::Phase() const {
    const AnimatorState* state = CurrentState();
    if (!state) {
        return 0.0f;
    }
    if (state->loop) {
        // A loop at 2.25 plays is at phase 0.25, while a state that does not loop holds at 1.
        return normalizedTime_ - std::floor(normalizedTime_);
    }
    return std::min(normalizedTime_, 1.0f);
}

void Animator::OnUpdate() {
    Advance(GetTime().deltaTime * speed);
}

void Animator::Advance(float seconds) {
    // Keeps the controller (and its behaviours) alive even if a hook swaps it out.
    std::shared_ptr<const AnimatorController> controller = controller_;
    if (!controller || current_ < 0) {
        return;
    }
    if (enterPending_) {
        // Cleared before the hooks run, because a hook that calls SetController sets it again for
        // the new controller.
        enterPending_ = false;
        EnterState(current_);
        // After a swap, current_ and the time belong to the new controller, so this update must
        // not go on with the old one's states.
        if (controller_ != controller) {
            return;
        }
    }
    // A negative step, as from a negative speed, counts as zero: time stands still but transitions
    // are still tested.
    seconds = std::max(seconds, 0.0f);
    const AnimatorState& state = controller->States()[static_cast<size_t>(current_)];
    // Guards the division below; a duration of zero or less plays as one second.
    const float duration = state.duration > 0.0f ? state.duration : 1.0f;
    const float before = normalizedTime_;
    normalizedTime_ += seconds / duration;

    // Takes only the part of the step before the motion's end. For a 2 s state going from 0.9 to
    // 1.15 plays, that is 0.1 of a play, or 0.2 s of movement.
    if (applyRootMotion && seconds > 0.0f) {
        // A motion that does not loop carries the object only while it plays.
        float moving = state.loop
                           ? seconds
                           : std::max(0.0f, std::min(normalizedTime_, 1.0f) - before) * duration;
        if (moving > 0.0f) {
            GetTransform().Translate(state.rootVelocity * moving, Space::Self);
        }
    }

    const std::vector<AnimatorTransition>& transitions = controller->Transitions();
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state go first, then those of the current state.
    for (int pass = 0; pass < 2 && !taken; ++pass) {
        for (const AnimatorTransition& t : transitions) {
            bool fromAny = t.from.empty();
            // Lets only transitions with an empty source through in pass 0, and only the others in
            // pass 1.
            if ((pass == 0) != fromAny) {
                continue;
            }
            if (!fromAny && t.from != state.name) {
                continue;
            }
            // Without this, an any-state transition whose condition stays true would restart its
            // own target on every update.
            if (fromAny && t.to == state.name && !t.canTransitionToSelf) {
                continue;
            }
            if (Holds(t)) {
                taken = &t;
                break;
            }
        }
    }
    if (!taken) {
        return;
    }
    int target = controller->FindState(taken->to);
    if (target < 0) {
        // The prefix keeps state names apart from parameter names in the shared warning set.
        if (warned_.insert("state:" + taken->to).second) {
            Log::Warning("Animator: transition to unknown state \"" + taken->to +
                         "\" in controller " + controller->Name());
        }
        return;
    }
    // Exit hooks run while current_ is still the old state, and parameters they change are seen by
    // the next update's transition tests.
    for (const auto& behaviour : state.behaviours) {
        if (behaviour) {
            behaviour->OnStateExit(*this, state);
        }
    }
    if (controller_ != controller) {
        return;
    }
    // Updated before the enter hooks, so a hook that asks for the current state gets the new one.
    // Time played past the transition point is dropped.
    current_ = target;
    normalizedTime_ = 0.0f;
    EnterState(target);
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    // Loops count on past 1, so an exit time of 2.5 on a loop means two and a half plays.
    if (transition.hasExitTime && normalizedTime_ < transition.exitTime) {
        return false;
    }
    for (const AnimatorCondition& c : transition.conditions) {
        // An undeclared parameter reads false, so a condition that wants false holds for it.
        if (GetBool(c.parameter) != c.value) {
            return false;
        }
    }
    return true;
}

void Animator::EnterState(int index) {
    // The reference points into the controller, so the caller must keep the controller alive while
    // hooks run; Advance does so with its local copy.
    const AnimatorState& state = controller_->States()[static_cast<size_t>(index)];
    for (const auto& behaviour : state.behaviours) {
        if (behaviour) {
            behaviour->OnStateEnter(*this, state);
        }
    }
}

}  // namespace platform
