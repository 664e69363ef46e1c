#pragma once
// A character's body. It is drawn from smooth parts posed by the Animator on the same object or
// a parent; each renderer says which part it is and which figure it draws. The material colour
// paints the body; `trim` (when its alpha is above 0) paints the legs, hands and feet, otherwise
// a darker shade of the body does. Material swaps (a hit blink) go through the Renderer material
// calls.

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

enum class BodyPart { WholeBody, Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };

// Runner: a slim figure with a big head and a face. Brute: a squat round body with horns,
// heavy fists and stubby legs, for the enemies.
enum class BodyShape { Runner, Brute };

class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(BodyPart part, BodyShape figure = BodyShape::Runner)
        : bodyPart(part), shape(figure) {}

    BodyPart bodyPart = BodyPart::WholeBody;
    BodyShape shape = BodyShape::Runner;
    Color trim{0, 0, 0, 0};
};

}  // namespace platform
