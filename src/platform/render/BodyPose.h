#pragma once
// The character drawn from simple parts: a torso, a head, two arms and two legs, posed by the
// animator's current state (idle, run, shoot, hit, win) and how far it has played. The figure
// stands on its object's origin, about 1.8 units tall, facing +Z.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshKind.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {

struct PosedPart {
    BodyPart part = BodyPart::Torso;
    MeshKind shape = MeshKind::Box;
    glm::mat4 local{1.0f};  // from the unit shape to the object's space
};

// The parts `which` names (all of them for WholeBody), for the state and its phase (0..1).
std::vector<PosedPart> PoseBody(BodyPart which, const std::string& state, float phase);

}  // namespace platform
