/*
 * Checks the list of world points a trail leaves behind a moving object. In each frame the test
 * moves the ball and then steps the engine, which may lay a point at the new place and drops
 * points older than the trail's time. Points run from oldest at the front to newest at the back,
 * and colour and width are blended along that age.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/TrailRenderer.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60;

class TrailRendererTest : public ::testing::Test {
  protected:
    TrailRendererTest() {
        SceneObject& ball = engine.CreateObject("ball");
        ball.GetTransform().SetPosition({0, 1, 0});
        trail = ball.AddComponent<TrailRenderer>();
        trail->time = 0.25f;
        trail->startColor = {1, 0, 0, 0.75f};
        trail->endColor = {1, 0, 0, 0};
    }

    // One frame in which the ball flies `step` units along +Z.
    void Fly(float step) {
        // Move before stepping, so that the point laid in this step is at the new position.
        trail->GetTransform().Translate({0, 0, step});
        engine.Step(kFrame);
    }

    Engine engine;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, LaysAWorldPointEachFrameAndDropsThoseOlderThanItsTime) {
    for (int i = 0; i < 10; ++i) {
        Fly(1.0f);
    }
    ASSERT_EQ(trail->PositionCount(), 10);
    // The ball's starting place gets no point, since the first step comes after the first move.
    EXPECT_EQ(trail->Points().front().position, Vector3(0, 1, 1));
    EXPECT_EQ(trail->Points().back().position, Vector3(0, 1, 10));

    for (int i = 0; i < 20; ++i) {
        Fly(1.0f);
    }
    // 0.25 s at 60 frames a second keeps the last 15 or 16 points, newest last.
    EXPECT_GE(trail->PositionCount(), 15);
    EXPECT_LE(trail->PositionCount(), 16);
    EXPECT_EQ(trail->Points().back().position, Vector3(0, 1, 30));
}

TEST_F(TrailRendererTest, AddsNoPointUntilTheObjectMovesFarEnough) {
    trail->minVertexDistance = 0.5f;
    Fly(0.0f);
    Fly(0.2f);
    Fly(0.2f);
    // The first step lays a point even without movement. After that the distance counts from the
    // last point laid, not per frame: 0.2 and 0.4 are too short, 0.6 passes 0.5.
    EXPECT_EQ(trail->PositionCount(), 1);
    Fly(0.2f);
    EXPECT_EQ(trail->PositionCount(), 2);
}

TEST_F(TrailRendererTest, StandingStillTheTrailShrinksToTheObjectItself) {
    Fly(1.0f);
    Fly(1.0f);
    for (int i = 0; i < 30; ++i) {
        Fly(0.0f);
    }
    // One point draws no ribbon; it is where the ribbon starts once the object moves again.
    ASSERT_EQ(trail->PositionCount(), 1);
    EXPECT_EQ(trail->Points().front().position, Vector3(0, 1, 2));
}

TEST_F(TrailRendererTest, NotEmittingLaysNoPointsButOldOnesStillAge) {
    Fly(1.0f);
    trail->emitting = false;
    Fly(1.0f);
    EXPECT_EQ(trail->PositionCount(), 1);
    for (int i = 0; i < 20; ++i) {
        Fly(1.0f);
    }
    // 21 frames without emitting are 0.35 s, past the 0.25 s limit. Unlike a trail standing still,
    // this one keeps no last point.
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailRendererTest, ColourAndWidthRunFromStartAtTheNewestToEndAtTheOldest) {
    trail->startWidth = 1.0f;
    trail->endWidth = 0.0f;
    for (int i = 0; i < 15; ++i) {
        Fly(1.0f);
    }
    EXPECT_FLOAT_EQ(trail->NormalisedAge(trail->Points().back()), 0.0f);
    // The oldest of 15 points is 14 frames old: 14/60 s out of 0.25 s is about 0.93.
    EXPECT_GT(trail->NormalisedAge(trail->Points().front()), 0.9f);
    EXPECT_EQ(trail->ColorAt(0.0f), trail->startColor);
    EXPECT_EQ(trail->ColorAt(1.0f), trail->endColor);
    // Halfway between alpha 0.75 and 0.
    EXPECT_FLOAT_EQ(trail->ColorAt(0.5f).a, 0.375f);
    EXPECT_FLOAT_EQ(trail->WidthAt(0.25f), 0.75f);
}

}  // namespace
}  // namespace platform
