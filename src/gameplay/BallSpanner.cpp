/*
 * Rebuilds a row of balls as children of this object, placed in local space so that the row takes
 * on its position and rotation.
 */
#include "gameplay/BallSpanner.h"

#include "gameplay/Ball.h"
#include "platform/core/Engine.h"

namespace game {

void BallSpanner::OnStart() {
    DestroyBalls();
    SpanBalls();
}

void BallSpanner::DestroyBalls() {
    platform::Transform& row = GetTransform();
    // The loop ends only because DestroyImmediate shortens the child list at once; a deferred
    // removal would spin forever.
    while (row.ChildCount() > 0) {
        GetEngine().DestroyImmediate(&row.GetChild(row.ChildCount() - 1).Object());
    }
}

void BallSpanner::SpanBalls() {
    for (int i = 0; i < ballCount; ++i) {
        platform::SceneObject* copy = GetEngine().Instantiate(ballObject, &GetTransform());
        if (!copy) {
            return;
        }
        copy->GetTransform().SetLocalPosition({0.0f, 0.0f, gap * static_cast<float>(i)});
        if (auto* ball = copy->GetComponent<Ball>()) {
            // Ball picks its colour from the kind in OnStart, so the kind is set as soon as the
            // copy exists.
            ball->ballType = ballType;
        }
    }
}

}  // namespace game
