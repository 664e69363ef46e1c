/*
 * Poses a figure built from spheres and capsules. A motion and a phase become joint angles, and
 * one of two builders hangs shapes from the joint frames. A collector then applies the whole-body
 * lean and bob and keeps just the requested parts. Nothing is remembered between calls, so the
 * same arguments give the same pose. Colours are resolved separately from the paint tag that each
 * part carries.
 */
#include "platform/render/BodyPose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Math.h"

namespace platform {

namespace {

using glm::mat4;
using glm::vec3;

mat4 At(const vec3& p) {
    return glm::translate(mat4(1.0f), p);
}

// A joint's frame: rotated about the joint, degrees about Z out to the side, then about X to
// swing (positive swings the far end backwards, towards -Z).
mat4 Joint(const mat4& parent, const vec3& at, float swingDegrees, float sideDegrees = 0.0f) {
    // Translating first makes both rotations turn about the joint. Geometry is swung about X
    // before it is tilted about Z, because the rightmost matrix acts first.
    mat4 m = parent * At(at);
    m = glm::rotate(m, glm::radians(sideDegrees), vec3(0, 0, 1));
    return glm::rotate(m, glm::radians(swingDegrees), vec3(1, 0, 0));
}

// A limb segment hanging `length` down from a joint's frame, `thickness` wide. The capsule mesh
// is 2 units tall and 1 wide, with round ends, so segments meeting at a joint overlap smoothly.
mat4 Segment(const mat4& joint, float length, float thickness) {
    // Half the length is both the scale and the drop, which puts the top at the joint: a length of
    // 0.32 spans from 0 down to -0.32.
    return glm::scale(joint * At({0, -length * 0.5f, 0}),
                      vec3(thickness, length * 0.5f, thickness));
}

// A sphere of `size` (its diameters) at a point of a frame.
mat4 Blob(const mat4& frame, const vec3& at, const vec3& size) {
    return glm::scale(frame * At(at), size);
}

// Angles are in degrees and the defaults are the resting pose. Knees bend with positive values
// (shin backwards) and elbows with negative ones (forearm forwards). The left arm moves outwards
// with a negative side angle, the right with a positive one.
struct Angles {
    float leftHip = 0, rightHip = 0, leftKnee = 8, rightKnee = 8;
    float leftShoulder = 0, rightShoulder = 0, leftElbow = -15, rightElbow = -15;
    float leftArmSide = -8, rightArmSide = 8;
    float lean = 0;  // the whole body, degrees about X at the hips (negative leans back)
    float bob = 0;   // height offset
};

Angles AnglesFor(MotionKind motion, float phase) {
    // One unit of phase is a full cycle, so motions driven only by turn and wave loop: 1.25 poses
    // like 0.25.
    const float turn = phase * 2.0f * math::kPi;
    const float wave = std::sin(turn);
    Angles a;
    if (motion == MotionKind::Run) {
        // The legs swing in opposition and each arm opposes the leg on its own side. At phase 0.25
        // the left hip is at -40 (forwards) and the left shoulder at 35 (backwards).
        a.leftHip = -40 * wave;
        a.rightHip = 40 * wave;
        // A knee folds most while its leg swings through to the front.
        a.leftKnee = 20 + 55 * (0.5f + 0.5f * std::cos(turn));
        // Half a cycle after the left knee: at phase 0 the left is at 75 and the right at 20, and
        // at 0.5 they have swapped.
        a.rightKnee = 20 + 55 * (0.5f - 0.5f * std::cos(turn));
        a.leftShoulder = 35 * wave;
        a.rightShoulder = -35 * wave;
        a.leftElbow = a.rightElbow = -75;
        a.lean = 10;
        // The absolute value gives two rises per cycle, one for each step, peaking at phases 0.25
        // and 0.75.
        a.bob = 0.06f * std::fabs(wave);
    } else if (motion == MotionKind::Shoot) {
        // Half a sine raises the arm and brings it back: 0 at phase 0, -150 at 0.5, about 0 at 1.
        // The clamp holds it down afterwards instead of repeating the throw.
        a.rightShoulder = -150 * std::sin(std::fmin(phase, 1.0f) * math::kPi);
        a.rightElbow = -10;
        a.leftShoulder = 15;
        a.leftElbow = -40;
    } else if (motion == MotionKind::Hit) {
        // Knocked off the feet: falls back onto the ground, arms thrown up.
        const float t = std::fmin(phase * 2.5f, 1.0f);
        // The fall starts fast and settles: t = 0.5 already gives 0.75. Because t reaches 1 at
        // phase 0.4, the figure stays down from then on.
        const float eased = t * (2.0f - t);
        a.lean = -78 * eased;
        a.bob = -0.62f * eased;
        a.leftShoulder = a.rightShoulder = -130 * eased;
        a.leftElbow = a.rightElbow = -20;
        a.leftHip = a.rightHip = -20 * eased;
        a.leftKnee = a.rightKnee = 30 * eased;
    } else if (motion == MotionKind::Win) {
        // Swings the arms out past horizontal to overhead, waving between 135 and 165 degrees,
        // mirrored left and right.
        a.leftArmSide = -150 - 15 * wave;
        a.rightArmSide = 150 + 15 * wave;
        a.leftElbow = a.rightElbow = 0;
        a.bob = 0.1f * std::fabs(wave);
    } else {  // Idle and anything unknown: breathing
        a.bob = 0.015f * wave;
        a.leftShoulder = 3 * wave;
        a.rightShoulder = -3 * wave;
    }
    return a;
}

// Gathers the finished parts. The builders describe the whole figure every time, and the filter
// lives here so that they need not know which part was asked for.
class Figure {
  public:
    Figure(BodyPart which, const mat4& body) : which_(which), body_(body) {}

    void Add(BodyPart part, MeshKind shape, const mat4& local, PartPaint paint) {
        if (which_ == BodyPart::WholeBody || which_ == part) {
            // The body matrix goes on the left, so lean and bob move the already jointed figure as
            // one piece.
            parts_.push_back({part, shape, body_ * local, paint});
        }
    }
    // Moves the list out, so call it once, after the last Add.
    std::vector<PosedPart> Take() { return std::move(parts_); }

  private:
    BodyPart which_;
    mat4 body_;
    std::vector<PosedPart> parts_;
};

// Built standing at the origin, with Y up, the face towards +Z and the left side at -X. With
// straight legs the ankles end 0.05 above the ground: 0.86 - 0.41 - 0.4.
void Runner(Figure& f, const Angles& a) {
    const mat4 root(1.0f);
    f.Add(BodyPart::Torso, MeshKind::Sphere, Blob(root, {0, 0.9f, 0}, {0.4f, 0.3f, 0.3f}),
          PartPaint::Trim);
    f.Add(BodyPart::Torso, MeshKind::Capsule, glm::scale(At({0, 1.2f, 0}), vec3(0.44f, 0.3f, 0.3f)),
          PartPaint::Body);

    f.Add(BodyPart::Head, MeshKind::Sphere, Blob(root, {0, 1.78f, 0.02f}, vec3(0.56f)),
          PartPaint::Skin);
    // Hair over the crown and the back, leaving the face free.
    f.Add(BodyPart::Head, MeshKind::Sphere, Blob(root, {0, 1.86f, -0.05f}, vec3(0.57f)),
          PartPaint::Dark);
    for (float side : {-1.0f, 1.0f}) {
        f.Add(BodyPart::Head, MeshKind::Sphere,
              Blob(root, {0.1f * side, 1.83f, 0.26f}, {0.09f, 0.12f, 0.06f}), PartPaint::Dark);
    }
    f.Add(BodyPart::Head, MeshKind::Sphere, Blob(root, {0, 1.68f, 0.27f}, {0.14f, 0.045f, 0.04f}),
          PartPaint::Dark);

    struct Arm {
        BodyPart part;
        float side, shoulder, elbow, out;
    };
    for (const Arm& arm :
         {Arm{BodyPart::LeftArm, -1, a.leftShoulder, a.leftElbow, a.leftArmSide},
          Arm{BodyPart::RightArm, 1, a.rightShoulder, a.rightElbow, a.rightArmSide}}) {
        const mat4 shoulder = Joint(root, {0.25f * arm.side, 1.42f, 0}, arm.shoulder, arm.out);
        f.Add(arm.part, MeshKind::Sphere, Blob(shoulder, {0, 0, 0}, vec3(0.19f)), PartPaint::Body);
        f.Add(arm.part, MeshKind::Capsule, Segment(shoulder, 0.32f, 0.14f), PartPaint::Body);
        // The elbow frame is a child of the shoulder frame, so the forearm follows the upper arm.
        // It sits at 0.29 on a 0.32 segment, and that overlap hides the seam when the arm bends.
        const mat4 elbow = Joint(shoulder, {0, -0.29f, 0}, arm.elbow);
        f.Add(arm.part, MeshKind::Capsule, Segment(elbow, 0.3f, 0.12f), PartPaint::Skin);
        f.Add(arm.part, MeshKind::Sphere, Blob(elbow, {0, -0.31f, 0}, vec3(0.15f)),
              PartPaint::Skin);
    }

    struct Leg {
        BodyPart part;
        float side, hip, knee;
    };
    for (const Leg& leg : {Leg{BodyPart::LeftLeg, -1, a.leftHip, a.leftKnee},
                           Leg{BodyPart::RightLeg, 1, a.rightHip, a.rightKnee}}) {
        const mat4 hip = Joint(root, {0.11f * leg.side, 0.86f, 0}, leg.hip);
        f.Add(leg.part, MeshKind::Capsule, Segment(hip, 0.44f, 0.19f), PartPaint::Trim);
        // Chained like the elbow, with the same 0.03 overlap: 0.41 down a 0.44 thigh.
        const mat4 knee = Joint(hip, {0, -0.41f, 0}, leg.knee);
        f.Add(leg.part, MeshKind::Capsule, Segment(knee, 0.42f, 0.16f), PartPaint::Trim);
        // The foot turns back with the knee's bend so it stays flat under the shin.
        const mat4 ankle = Joint(knee, {0, -0.4f, 0}, -leg.knee * 0.5f);
        // Offset forwards so the foot reaches further ahead of the ankle than behind it, from
        // -0.08 to 0.22 along Z.
        f.Add(leg.part, MeshKind::Sphere, Blob(ankle, {0, -0.02f, 0.07f}, {0.15f, 0.11f, 0.3f}),
              PartPaint::Dark);
    }
}

// A stockier figure with single-segment limbs. It ignores the knee, elbow and arm-side angles, so
// a motion that works through those, such as Win, shows here only as the bob.
void Brute(Figure& f, const Angles& a) {
    const mat4 root(1.0f);
    f.Add(BodyPart::Torso, MeshKind::Sphere, Blob(root, {0, 0.85f, 0}, {1.0f, 0.95f, 0.8f}),
          PartPaint::Body);
    f.Add(BodyPart::Torso, MeshKind::Sphere, Blob(root, {0, 0.78f, 0.2f}, {0.62f, 0.6f, 0.45f}),
          PartPaint::Light);

    f.Add(BodyPart::Head, MeshKind::Sphere, Blob(root, {0, 1.42f, 0.08f}, vec3(0.6f)),
          PartPaint::Body);
    for (float side : {-1.0f, 1.0f}) {
        // Tilts each horn outwards. The sign is the reverse of the arms' because a horn points up
        // from its joint while an arm hangs down.
        const mat4 horn = Joint(root, {0.2f * side, 1.68f, 0.05f}, 0, -28 * side);
        // The capsule reaches 0.14 either side of a centre raised by 0.1, so its lowest 0.04 is
        // sunk below the joint and leaves no gap at the head.
        f.Add(BodyPart::Head, MeshKind::Capsule,
              glm::scale(horn * At({0, 0.1f, 0}), vec3(0.1f, 0.14f, 0.1f)), PartPaint::Light);
        f.Add(BodyPart::Head, MeshKind::Sphere,
              Blob(root, {0.12f * side, 1.46f, 0.34f}, {0.13f, 0.09f, 0.06f}), PartPaint::Light);
    }
    // One angry brow across both eyes.
    f.Add(BodyPart::Head, MeshKind::Capsule,
          glm::scale(glm::rotate(At({0, 1.54f, 0.33f}), glm::radians(90.0f), vec3(0, 0, 1)),
                     vec3(0.07f, 0.17f, 0.07f)),
          PartPaint::Dark);

    struct Arm {
        BodyPart part;
        float side, swing;
    };
    for (const Arm& arm : {Arm{BodyPart::LeftArm, -1, a.leftShoulder},
                           Arm{BodyPart::RightArm, 1, a.rightShoulder}}) {
        // The outward spread is fixed at 22 degrees to clear the wide torso; only the swing is
        // animated.
        const mat4 shoulder = Joint(root, {0.5f * arm.side, 1.08f, 0}, arm.swing, 22 * arm.side);
        f.Add(arm.part, MeshKind::Capsule, Segment(shoulder, 0.5f, 0.24f), PartPaint::Body);
        f.Add(arm.part, MeshKind::Sphere, Blob(shoulder, {0, -0.52f, 0}, vec3(0.32f)),
              PartPaint::Trim);
    }
    struct Leg {
        BodyPart part;
        float side, hip;
    };
    for (const Leg& leg :
         {Leg{BodyPart::LeftLeg, -1, a.leftHip}, Leg{BodyPart::RightLeg, 1, a.rightHip}}) {
        // The short legs take 60% of the hip swing, so a run's 40 degrees becomes 24.
        const mat4 hip = Joint(root, {0.26f * leg.side, 0.46f, 0}, leg.hip * 0.6f);
        f.Add(leg.part, MeshKind::Capsule, Segment(hip, 0.4f, 0.28f), PartPaint::Trim);
        f.Add(leg.part, MeshKind::Sphere, Blob(hip, {0, -0.4f, 0.08f}, {0.3f, 0.16f, 0.4f}),
              PartPaint::Dark);
    }
}

}  // namespace

std::vector<PosedPart> PoseBody(BodyPart which, MotionKind motion, float phase, BodyShape shape) {
    const Angles a = AnglesFor(motion, phase);
    // Height of the lean's pivot, which has to match the proportions used by the chosen builder.
    const float hips = shape == BodyShape::Brute ? 0.5f : 0.9f;
    mat4 body = At({0, a.bob, 0});
    body = At({0, hips, 0}) * body;
    body = glm::rotate(body, glm::radians(a.lean), vec3(1, 0, 0));
    // Read from right to left, the product brings the hips to the origin, leans, adds the bob and
    // lifts the hips back. The pivot itself is therefore moved only by the bob: the runner's hips
    // at 0.9 end at 0.28 after a full fall, whatever the lean.
    body = body * At({0, -hips, 0});

    Figure figure(which, body);
    if (shape == BodyShape::Brute) {
        Brute(figure, a);
    } else {
        Runner(figure, a);
    }
    return figure.Take();
}

glm::vec4 PaintColour(PartPaint paint, const glm::vec4& body, const glm::vec4& trim) {
    switch (paint) {
        case PartPaint::Body:
            return body;
        case PartPaint::Trim:
            // A trim with zero alpha counts as not set, and the body colour at 55% stands in: (1,
            // 0.5, 0) gives (0.55, 0.275, 0). Otherwise the trim's alpha is dropped in favour of
            // the body's, so the figure fades as a whole.
            return trim.a > 0.0f ? glm::vec4(glm::vec3(trim), body.a)
                                 : glm::vec4(glm::vec3(body) * 0.55f, body.a);
        case PartPaint::Skin:
            return {1.0f, 0.8f, 0.66f, body.a};
        case PartPaint::Dark:
            return {0.13f, 0.12f, 0.16f, body.a};
        case PartPaint::Light:
            return {0.97f, 0.95f, 0.88f, body.a};
    }
    // Reached only by a value outside the cases above.
    return body;
}

}  // namespace platform
