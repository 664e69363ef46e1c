/*
 * Builds track pieces with the scenes::Add functions and checks what they come out as: where they
 * stand, how they are tagged, and which collider, flags and label they carry. Pieces go onto the
 * fixture's stage and are read back through their components. The placement test steps one frame
 * before it looks, while the size test reads the collider straight after the call.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "gameplay/Multiplier.h"
#include "gameplay/Obstacle.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TextMesh.h"
#include "scenes/TrackPieces.h"

namespace {

using platform::SceneObject;

class PiecesTest : public track_test::TrackFixture {};

TEST_F(PiecesTest, PiecesStandWhereTheStageSaysWithTheirTagsAndLabels) {
    SceneObject& block = scenes::AddObstacle(*stage, {.position = {-2, 0, 15}, .strength = 7});
    SceneObject& wall = scenes::AddClosingWall(*stage, {.position = {0, 0, 90}});
    SceneObject& group = scenes::AddEnemyGroup(*stage, {.position = {2, 0, 30}});
    SceneObject& multiplier =
        scenes::AddMultiplierBlock(*stage, {.position = {0, 0, 60}, .baseValue = 3});
    Frames(1);
    EXPECT_EQ(block.GetTransform().Position(), platform::Vector3(-2, 0, 15));
    for (SceneObject* piece : {&block, &wall, &group}) {
        EXPECT_EQ(piece->Tag(), "Obstacle") << piece->Name();
        EXPECT_NE(piece->GetComponent<platform::BoxCollider>(), nullptr) << piece->Name();
    }
    EXPECT_NE(multiplier.Tag(), "Obstacle") << "the runner passes through multiplier blocks";
    EXPECT_EQ(block.GetComponent<game::Obstacle>()->tm->text, "7");
    EXPECT_TRUE(wall.GetComponent<game::Obstacle>()->staticObstacle);
    // Obstacle strength 7 shows as a whole number, but a multiplier of 3 keeps one decimal.
    EXPECT_EQ(multiplier.GetComponent<game::Multiplier>()->tm->text, "3.0");
    // Labels face the runner from just in front of the block.
    EXPECT_LT(block.GetComponent<game::Obstacle>()->tm->GetTransform().Position().z, 15.0f - 0.5f);
}

TEST_F(PiecesTest, BadSizesAreReplacedWithAWarning) {
    // The capture has to exist before the block is added, because the warning comes out of that
    // call.
    platform::Log::Capture capture;
    SceneObject& block = scenes::AddObstacle(*stage, {.size = {0, -1, 2}});
    // Only the bad components change: 0 and -1 both become 1, while the 2 is kept.
    EXPECT_EQ(block.GetComponent<platform::BoxCollider>()->size, platform::Vector3(1, 1, 2));
    EXPECT_TRUE(capture.Contains("size must be positive"));
}

}  // namespace
