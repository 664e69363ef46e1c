#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/LineRenderer.h"

namespace platform {
namespace {

TEST(LineRendererTest, NewPointsStartAtTheOriginAndKeepWhatIsSet) {
    Engine engine;
    auto* line = engine.CreateObject("aim").AddComponent<LineRenderer>();
    line->SetPositionCount(2);

    line->SetPosition(1, {4, 5, 0});

    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 5, 0));
}

// A point outside the line is the caller's mistake: it stops the program, naming the point.
TEST(LineRendererDeathTest, APointOutsideTheLineStopsTheProgram) {
    Engine engine;
    auto* line = engine.CreateObject("aim").AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    EXPECT_DEATH(line->SetPosition(2, {9, 9, 9}), "point 2 is outside its 2 points");
    EXPECT_DEATH(line->SetPosition(-1, {9, 9, 9}), "point -1 is outside its 2 points");
    EXPECT_DEATH(line->GetPosition(5), "point 5 is outside its 2 points");
}

TEST(LineRendererTest, LocalPointsFollowTheObjectWorldPointsDoNot) {
    Engine engine;
    SceneObject& object = engine.CreateObject("aim");
    object.GetTransform().SetPosition({1, 2, 0});
    auto* line = object.AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {3, 0, 0}};

    EXPECT_EQ(line->WorldPositions()[1], Vector3(3, 0, 0));
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPositions()[0], Vector3(1, 2, 0));
    // The local point (3, 0, 0) on an object at (1, 2, 0) lands at (4, 2, 0).
    EXPECT_EQ(line->WorldPositions()[1], Vector3(4, 2, 0));
}

}  // namespace
}  // namespace platform
