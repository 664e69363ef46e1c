#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace platform {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Engine& Component::GetEngine() const {
    return owner_->GetEngine();
}

const Time& Component::GetTime() const {
    return GetEngine().GetTime();
}

Input& Component::GetInput() const {
    return GetEngine().GetInput();
}

Random& Component::GetRandom() const {
    return GetEngine().GetRandom();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before OnCreate only the flag is stored, and Engine::RunCreate reads it later. Enabling a
    // component on an inactive object calls no hook here; OnEnable comes when the object is
    // activated.
    if (created_ && !destroyed_) {
        GetEngine().SetEnabledState(*this, IsActiveAndEnabled());
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !owner_->ActiveInHierarchy()) {
        // A routine on an inactive object would be stopped at once; refuse it visibly.
        return {};
    }
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetEngine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(*this);
}

}  // namespace platform
