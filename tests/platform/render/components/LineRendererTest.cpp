/*
 * Checks a line renderer's point list: access outside it only logs a warning, and a flag decides
 * whether points are world positions or offsets from the object.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"

namespace platform {
namespace {

TEST(LineRendererTest, PointsOutsideTheLineAreReportedAndIgnored) {
    Engine engine;
    auto* line = engine.CreateObject("aim").AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    Log::Capture log;

    line->SetPosition(1, {4, 5, 0});
    // Index 2 is one past the end and -1 lies before the start, so these writes make the two
    // warnings counted below.
    line->SetPosition(2, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});

    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 5, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    // A bad read warns as well, and gives the zero vector.
    EXPECT_EQ(line->GetPosition(5), Vector3(0, 0, 0));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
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
