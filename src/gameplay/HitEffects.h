#pragma once
// The paint thrown about when a shot ball hits a block: a splash burst tinted with the ball's
// colour, one big splat that grows onto the block and a spray of small ones around the hit.
// Splats are parented to the block, so they vanish with it. Random values are drawn in the
// order the steps are written, which keeps seeded runs reproducible.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace game {

class HitEffects {
  public:
    HitEffects() = delete;

    static constexpr int kSmallSplatCount = 10;
    static constexpr float kSmallSplatSpread = 3.0f;
    static constexpr const char* kGrowCurve = "BackEaseOut";
    // Tag of every loose ball, track or shot.
    static constexpr const char* kBallTag = "BallObject";

    // A copy of `splash` at a world position with no rotation and no parent, its child 0's
    // particle renderer tinted `color`. Null when the template is missing.
    static platform::SceneObject* Splash(platform::Engine& engine,
                                         const platform::TemplatePtr& splash,
                                         const platform::Vector3& position,
                                         const platform::Color& color);

    // The big splat at `position`: it draws its final size in [1.2, 2] and its spin, starts at
    // size 0 under `block` and grows over 0.5 s in a tween owned by `owner`.
    static void BigSplat(platform::Component& owner, platform::Transform& block,
                         const platform::TemplatePtr& splatter, const platform::Vector3& position,
                         const platform::Color& color);

    // Ten small splats within 3 units of `hit` (x, y), at depth `z`, under `block`.
    static void SmallSplats(platform::Transform& block, const platform::TemplatePtr& splatter,
                            const platform::Vector3& hit, float z, const platform::Color& color);

    // The "Tap" sound, restarted, and a medium haptic.
    static void TapFeedback();
};

}  // namespace game
