// The posed figures: every body part is there for both figures, the runner has a face on the
// front of its head, a knocked-down runner lies low, and the paints follow the trim rule.

#include "platform/render/BodyPose.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::BodyPart;
using platform::BodyShape;
using platform::MotionKind;
using platform::PartPaint;
using platform::PosedPart;

// Column 3 of a glm matrix is its translation, so this is where the part sits in the figure's own
// space, whatever its scale or turn.
glm::vec3 Centre(const PosedPart& part) {
    return glm::vec3(part.local[3]);
}

// Takes the largest centre height, not the top edge, among the head parts. A list without a head
// part gives back the start value of -10.
float HighestHeadPart(const std::vector<PosedPart>& parts) {
    float top = -10.0f;
    for (const PosedPart& part : parts) {
        if (part.part == BodyPart::Head) {
            top = std::max(top, Centre(part).y);
        }
    }
    return top;
}

TEST(BodyPose, BothFiguresHaveEveryPartAndDifferInShape) {
    for (BodyShape shape : {BodyShape::Runner, BodyShape::Brute}) {
        const auto parts = platform::PoseBody(BodyPart::WholeBody, MotionKind::Run, 0.3f, shape);
        for (BodyPart part : {BodyPart::Torso, BodyPart::Head, BodyPart::LeftArm,
                              BodyPart::RightArm, BodyPart::LeftLeg, BodyPart::RightLeg}) {
            // Asking for a single part must give that part's pieces and no others, so an empty
            // list and a stray piece both fail here.
            const auto only = platform::PoseBody(part, MotionKind::Run, 0.3f, shape);
            EXPECT_FALSE(only.empty());
            EXPECT_TRUE(std::all_of(only.begin(), only.end(),
                                    [part](const PosedPart& p) { return p.part == part; }));
        }
    }
    // The first head part is the head itself; the first torso part the widest of the body.
    const auto runnerHead =
        platform::PoseBody(BodyPart::Head, MotionKind::Idle, 0.0f, BodyShape::Runner);
    const auto bruteHead =
        platform::PoseBody(BodyPart::Head, MotionKind::Idle, 0.0f, BodyShape::Brute);
    // Index 0 makes the order of the pieces matter: a new head piece has to be added after the
    // head itself.
    EXPECT_GT(Centre(runnerHead[0]).y, Centre(bruteHead[0]).y + 0.2f) << "the brute is squat";
    const auto runnerBody =
        platform::PoseBody(BodyPart::Torso, MotionKind::Idle, 0.0f, BodyShape::Runner);
    const auto bruteBody =
        platform::PoseBody(BodyPart::Torso, MotionKind::Idle, 0.0f, BodyShape::Brute);
    // Element [0][0] is the x entry of the matrix's first column, which stands for the width while
    // the piece is not turned about y or z.
    EXPECT_GT(bruteBody[0].local[0][0], 2.0f * runnerBody[0].local[0][0]) << "and round";
}

TEST(BodyPose, TheRunnersFaceIsOnTheFrontOfItsHead) {
    int features = 0;
    for (const PosedPart& part : platform::PoseBody(BodyPart::Head, MotionKind::Idle, 0.0f)) {
        // The front is +Z: a dark piece counts as a feature only when its centre is more than 0.2
        // ahead of the figure's origin.
        if (part.paint == PartPaint::Dark && Centre(part).z > 0.2f) {
            ++features;
        }
    }
    EXPECT_GE(features, 3) << "two eyes and a mouth";
}

TEST(BodyPose, AKnockedDownRunnerEndsLowOnTheGround) {
    const float standing =
        HighestHeadPart(platform::PoseBody(BodyPart::Head, MotionKind::Idle, 0.0f));
    // The same measure on the same figure, so only the motion and its value of 1.0 can bring the
    // head down.
    const float fallen = HighestHeadPart(platform::PoseBody(BodyPart::Head, MotionKind::Hit, 1.0f));
    EXPECT_GT(standing, 1.6f);
    EXPECT_LT(fallen, 0.8f);
}

TEST(BodyPose, TrimPaintsInItsColourOrADarkerBody) {
    const glm::vec4 body{0.8f, 0.4f, 0.2f, 1.0f};
    const glm::vec4 none{0, 0, 0, 0};
    const glm::vec4 red{1, 0, 0, 1};
    EXPECT_EQ(platform::PaintColour(PartPaint::Body, body, red), body);
    EXPECT_EQ(platform::PaintColour(PartPaint::Trim, body, red), (glm::vec4{1, 0, 0, 1}));
    // A trim with all zeros, alpha included, means no trim colour, and the paint then comes from
    // the body.
    const glm::vec4 darker = platform::PaintColour(PartPaint::Trim, body, none);
    EXPECT_LT(darker.r, body.r);
    // Equal ratios show that red and green were scaled alike: 0.8 / 0.4 stays 2, so the shade
    // darkens without changing its hue.
    EXPECT_FLOAT_EQ(darker.r / darker.g, body.r / body.g);
    // Both the body and the trim differ between the two calls, so Dark may depend on neither.
    EXPECT_EQ(platform::PaintColour(PartPaint::Dark, body, red),
              platform::PaintColour(PartPaint::Dark, {0, 1, 0, 1}, none))
        << "fixed paints ignore the body colour";
}

}  // namespace
