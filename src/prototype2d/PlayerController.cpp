#include "prototype2d/PlayerController.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "prototype2d/SplatSpawn.h"
#include "prototype2d/TouchMoves.h"

namespace game {

void PlayerController::OnStart() {
    myBody = GetComponent<platform::Rigidbody2D>();
    touchMoves = GetEngine().FindObjectOfType<TouchMoves>();
}

void PlayerController::OnFixedUpdate() {
    platform::Rigidbody2D* body = myBody.Get();
    if (!body) {
        return;
    }
    const TouchMoves* touch = touchMoves.Get();
    float h = GetInput().GetAxisRaw("Horizontal");
    if (touch && h == 0.0f) {
        h = touch->Horizontal();
    }
    moving = h > kMovingThreshold;
    body->SetVelocity({h * speed, body->Velocity().y});

    const bool jumpHeld = touch && touch->JumpHeld();
    const bool touchJump = jumpHeld && !jumpWasHeld;
    jumpWasHeld = jumpHeld;
    if (GetInput().GetKeyDown(platform::Key::Space) || touchJump) {
        body->SetVelocity({body->Velocity().x, 0.0f});
        body->SetVelocity({body->Velocity().x, jumpForce});
    }
}

void PlayerController::OnTriggerEnter2D(platform::Collider2D& other) {
    if (moving && other.Owner().Tag() == "Surface") {
        SpawnSplat(GetEngine(), splatter, other.GetTransform().Position());
    }
}

}  // namespace game
