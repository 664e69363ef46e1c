#pragma once
// The playground's character: runs left and right on the "Horizontal" axis and jumps on space,
// both in the fixed physics step. While its last input was to the right it leaves a splat on each
// "Surface" collider it enters, at that collider's position (not at the point of contact).
// A jump is read as the space key going down in the frame of the step, so a frame without a
// fixed step does not jump. On a phone the scene's TouchMoves stand in for the keys: its run
// buttons while the axis is at rest, and a press of its jump button.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class Rigidbody2D;
}

namespace game {
class TouchMoves;
}

namespace game {

class PlayerController : public platform::Component {
  public:
    static constexpr float kDefaultSpeed = 5.0f;
    static constexpr float kDefaultJumpForce = 12.0f;
    // Input above this counts as moving right.
    static constexpr float kMovingThreshold = 0.01f;

    // The splat to leave.
    platform::TemplatePtr splatter;

    float Speed() const { return speed; }
    float JumpForce() const { return jumpForce; }
    bool Moving() const { return moving; }

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;

  private:
    platform::Ref<platform::Rigidbody2D> myBody;
    platform::Ref<TouchMoves> touchMoves;
    bool jumpWasHeld = false;
    float speed = kDefaultSpeed;
    float jumpForce = kDefaultJumpForce;
    bool moving = false;
};

}  // namespace game
