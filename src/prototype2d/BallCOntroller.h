#pragma once
// The slingshot ball. Press anywhere to show the aim line from the ball to the pointer, drag, and
// release: the ball flies away from the release point at `speed` per unit of pull. Every frame it
// loses 0.01 of each velocity component and 2 degrees per second of spin, with tests made one
// after another on the changed value, so a component smaller than the step only flips sign back
// and forth and is never slowed. Passing through a "Colors" object leaves a splat in that object's
// sprite colour. A press that begins on a button of the screen is the button's: it neither aims
// nor, on release, launches.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class LineRenderer;
class Rigidbody2D;
}  // namespace platform

namespace game {

class BallCOntroller : public platform::Component {
  public:
    static constexpr float kDefaultSpeed = 2.0f;
    static constexpr float kVelocityStep = 0.01f;
    static constexpr float kSpinStep = 2.0f;

    // The splat to leave.
    platform::TemplatePtr splatter;
    platform::Ref<platform::LineRenderer> lineRenderer;
    // Launch speed per unit of pull distance.
    float speed = kDefaultSpeed;
    platform::Ref<platform::Rigidbody2D> mybody;
    // Unit pull direction of the last release, X and Y only.
    platform::Vector3 direction{0, 0, 0};
    // A launch is pending.
    bool addForce = false;
    // Pull distance of the last release.
    float distance = 0.0f;

    // One frame's slow-down of a velocity and of a spin (degrees per second).
    static platform::Vector2 SlowDown(platform::Vector2 velocity);
    static float SlowDownSpin(float degreesPerSecond);
    // The velocity a release gives: away from the pointer, `speed` per unit of pull.
    static platform::Vector2 LaunchVelocity(const platform::Vector3& direction, float speed,
                                            float distance);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

  private:
    void Aim();
    void Launch();
    void SlowDownBody();
    void ShowLineTo(const platform::Vector3& pointer);

    bool pressOnControls = false;
};

}  // namespace game
