#include "platform/render/BodyPose.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Math.h"

namespace platform {

namespace {

// A limb hangs from a joint: rotated about the joint (degrees about X swing it forward and
// back, about Z out to the side), then its shape is centred half its length below.
glm::mat4 Limb(const glm::vec3& joint, float swingDegrees, float sideDegrees, float length,
               float thickness) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), joint);
    m = glm::rotate(m, glm::radians(sideDegrees), glm::vec3(0, 0, 1));
    m = glm::rotate(m, glm::radians(swingDegrees), glm::vec3(1, 0, 0));
    m = glm::translate(m, glm::vec3(0, -length * 0.5f, 0));
    // The capsule is 2 units tall and 1 wide.
    return glm::scale(m, glm::vec3(thickness, length * 0.5f, thickness));
}

struct Angles {
    float leftArm = 0, rightArm = 0, leftLeg = 0, rightLeg = 0;
    float leftArmSide = -8, rightArmSide = 8;
    float lean = 0;  // the whole body, degrees about X (negative leans back)
    float bob = 0;   // height offset
};

Angles AnglesFor(const std::string& state, float phase) {
    const float wave = std::sin(phase * 2.0f * math::kPi);
    Angles a;
    if (state == "Run") {
        a.leftLeg = 40 * wave;
        a.rightLeg = -40 * wave;
        a.leftArm = -35 * wave;
        a.rightArm = 35 * wave;
        a.lean = 8;
        a.bob = 0.05f * std::fabs(wave);
    } else if (state == "Shoot") {
        a.rightArm = -150 * std::sin(std::fmin(phase, 1.0f) * math::kPi);
        a.leftArm = 10;
    } else if (state == "Hit") {
        a.lean = -25 * std::fmin(phase * 3.0f, 1.0f);
        a.leftArm = -40;
        a.rightArm = -40;
    } else if (state == "Win") {
        a.leftArmSide = -150 - 15 * wave;
        a.rightArmSide = 150 + 15 * wave;
        a.bob = 0.1f * std::fabs(wave);
    } else {  // Idle and anything unknown: breathing
        a.bob = 0.015f * wave;
        a.leftArm = 3 * wave;
        a.rightArm = -3 * wave;
    }
    return a;
}

}  // namespace

std::vector<PosedPart> PoseBody(BodyPart which, const std::string& state, float phase) {
    const Angles a = AnglesFor(state, phase);
    glm::mat4 body = glm::translate(glm::mat4(1.0f), glm::vec3(0, a.bob, 0));
    // Lean about the hips.
    body = glm::translate(body, glm::vec3(0, 0.9f, 0));
    body = glm::rotate(body, glm::radians(a.lean), glm::vec3(1, 0, 0));
    body = glm::translate(body, glm::vec3(0, -0.9f, 0));

    std::vector<PosedPart> parts;
    auto add = [&](BodyPart part, MeshKind shape, const glm::mat4& local) {
        if (which == BodyPart::WholeBody || which == part) {
            parts.push_back({part, shape, body * local});
        }
    };
    add(BodyPart::Torso, MeshKind::Box,
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.2f, 0)),
                   glm::vec3(0.5f, 0.6f, 0.28f)));
    add(BodyPart::Head, MeshKind::Sphere,
        glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.65f, 0)), glm::vec3(0.34f)));
    add(BodyPart::LeftArm, MeshKind::Capsule,
        Limb({-0.33f, 1.45f, 0}, a.leftArm, a.leftArmSide, 0.6f, 0.14f));
    add(BodyPart::RightArm, MeshKind::Capsule,
        Limb({0.33f, 1.45f, 0}, a.rightArm, a.rightArmSide, 0.6f, 0.14f));
    add(BodyPart::LeftLeg, MeshKind::Capsule, Limb({-0.13f, 0.9f, 0}, a.leftLeg, 0, 0.85f, 0.18f));
    add(BodyPart::RightLeg, MeshKind::Capsule, Limb({0.13f, 0.9f, 0}, a.rightLeg, 0, 0.85f, 0.18f));
    return parts;
}

}  // namespace platform
