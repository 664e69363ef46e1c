#pragma once
// A character drawn from smooth parts (spheres and capsules): the runner is a torso on a pelvis,
// a big head with eyes and a mouth, arms and legs in two segments each joined at the elbows and
// knees, hands and feet; the brute is a round belly with a horned head, heavy fists and stubby
// legs. The figure is posed by the motion of the animator's current state (idle, run, shoot, hit,
// win) and how far it has played. It stands on its object's origin, facing +Z: the runner about
// 2 units tall, the brute about 1.8.

#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/MotionKind.h"
#include "platform/render/MeshKind.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {

// What paints a part: the body (material) colour, the trim colour, or a fixed colour.
enum class PartPaint { Body, Trim, Skin, Dark, Light };

struct PosedPart {
    BodyPart part = BodyPart::Torso;
    MeshKind shape = MeshKind::Box;
    glm::mat4 local{1.0f};  // from the unit shape to the object's space
    PartPaint paint = PartPaint::Body;
};

// The parts `which` names (all of them for WholeBody), for the motion and its phase (0..1).
std::vector<PosedPart> PoseBody(BodyPart which, MotionKind motion, float phase,
                                BodyShape shape = BodyShape::Runner);

// The colour of a part painted `paint` on a body of colour `body` with trim `trim` (a trim with
// alpha 0 means a darker shade of the body). Alpha follows the body.
glm::vec4 PaintColour(PartPaint paint, const glm::vec4& body, const glm::vec4& trim);

}  // namespace platform
