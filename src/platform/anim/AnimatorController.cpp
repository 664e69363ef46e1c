#include "platform/anim/AnimatorController.h"

#include <utility>

#include "platform/core/Assert.h"

namespace platform {

void AnimatorController::AddParameter(const std::string& name, bool defaultValue) {
    for (AnimatorParameter& p : parameters_) {
        if (p.name == name) {
            // Declaring a name again only changes its default. Animators copy defaults in
            // SetController, so those already set up keep their values.
            p.defaultValue = defaultValue;
            return;
        }
    }
    parameters_.push_back({name, defaultValue});
}

bool AnimatorController::HasParameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters_) {
        if (p.name == name) {
            return true;
        }
    }
    return false;
}

AnimatorState& AnimatorController::AddState(AnimatorState state) {
    JR_ASSERT(FindState(state.name) < 0,
              "AnimatorController " + name_ + ": state \"" + state.name + "\" added twice");
    states_.push_back(std::move(state));
    return states_.back();
}

void AnimatorController::SetDefaultState(const std::string& name) {
    int index = FindState(name);
    JR_ASSERT(index >= 0,
              "AnimatorController " + name_ + ": no state \"" + name + "\" to make the default");
    defaultState_ = index;
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimatorState* AnimatorController::State(const std::string& name) {
    int index = FindState(name);
    // The pointer is good only until a state is added, for the same reason as AddState's
    // reference.
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    for (const AnimatorTransition& t : transitions_) {
        std::string label = (t.from.empty() ? std::string("any state") : t.from) + " -> " + t.to;
        // An empty source means any state and needs no lookup, whereas the target must always name
        // a state.
        if (!t.from.empty() && FindState(t.from) < 0) {
            problems.push_back(label + ": unknown source state");
        }
        if (FindState(t.to) < 0) {
            problems.push_back(label + ": unknown target state");
        }
        for (const AnimatorCondition& c : t.conditions) {
            if (!HasParameter(c.parameter)) {
                problems.push_back(label + ": unknown parameter \"" + c.parameter + "\"");
            }
        }
    }
    for (const AnimatorState& s : states_) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // reported too.
        if (!(s.duration > 0.0f)) {
            problems.push_back("state " + s.name + ": duration must be above 0");
        }
    }
    return problems;
}

}  // namespace platform
