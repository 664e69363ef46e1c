/*
 * Checks the two calculations that place a sound around the listener. ListenerSpaceOffset
 * expresses a world position along the listener's right, up and forward axes, and BlendedOffset
 * then draws that offset toward the front and shortens it as the blend falls.
 */
#include "platform/audio/SpatialPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

namespace platform {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(SpatialPlacement, ListenerSpaceFollowsTheListenersAxes) {
    // A listener at (10, 0, 0) turned to look along +x; its right is -z.
    const ListenerPose turned{
        .position = {10, 0, 0}, .right = {0, 0, -1}, .up = {0, 1, 0}, .forward = {1, 0, 0}};
    // The offset (3, 0, 0) lies along forward, so it becomes z = 3. In the next line (0, 0, -2)
    // lies along right, which gives x = 2.
    ExpectNear(ListenerSpaceOffset(turned, {13, 0, 0}), {0, 0, 3});   // ahead
    ExpectNear(ListenerSpaceOffset(turned, {10, 0, -2}), {2, 0, 0});  // to the right
    ExpectNear(ListenerSpaceOffset(turned, {10, 1, 0}), {0, 1, 0});   // above
}

TEST(SpatialPlacement, BlendRunsFromCentredToFullyPositional) {
    const glm::vec3 right(4, 0, 0);
    ExpectNear(BlendedOffset(right, 0.0f), {0, 0, 0});
    ExpectNear(BlendedOffset(right, 1.0f), right);

    const glm::vec3 mostly = BlendedOffset(right, 0.8f);
    // The length is scaled by the blend: 4 * 0.8 = 3.2.
    EXPECT_NEAR(glm::length(mostly), 3.2f, 1e-5f);
    EXPECT_GT(mostly.x, 3.0f) << "still heard mostly on the right";
    EXPECT_GT(mostly.z, 0.0f) << "pulled a little toward the front";
}

TEST(SpatialPlacement, DegenerateCasesGiveFiniteResults) {
    ExpectNear(BlendedOffset({0, 0, 0}, 0.8f), {0, 0, 0});
    // Straight behind at half blend, the sound's direction and the front add up to zero, which
    // cannot be normalised. The length must still be 2 * 0.5 = 1.
    const glm::vec3 behind = BlendedOffset({0, 0, -2}, 0.5f);  // both directions cancel
    EXPECT_TRUE(std::isfinite(behind.x) && std::isfinite(behind.y) && std::isfinite(behind.z));
    EXPECT_NEAR(glm::length(behind), 1.0f, 1e-5f);
    // A NaN blend counts as 0, so the sound is centred.
    ExpectNear(BlendedOffset({1, 0, 0}, NAN), {0, 0, 0});
}

}  // namespace
}  // namespace platform
