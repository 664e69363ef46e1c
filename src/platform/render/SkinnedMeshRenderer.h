#pragma once
// The character's body. It is drawn from simple parts posed by the Animator on the same object
// or a parent; each renderer says which part it is. Material swaps (a hit blink) go through the
// Renderer material calls.

#include "platform/render/Renderer.h"

namespace platform {

enum class BodyPart { WholeBody, Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };

class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(BodyPart part) : bodyPart(part) {}

    BodyPart bodyPart = BodyPart::WholeBody;
};

}  // namespace platform
