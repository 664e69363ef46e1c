#include "prototype2d/PlayerController.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "prototype2d/SplatSpawn.h"

namespace game {

void PlayerController::OnStart() {
    myBody = GetComponent<platform::Rigidbody2D>();
}

void PlayerController::OnFixedUpdate() {
    platform::Rigidbody2D* body = myBody.Get();
    if (!body) {
        return;
    }
    const float h = GetInput().GetAxisRaw("Horizontal");
    moving = h > kMovingThreshold;
    body->SetVelocity({h * speed, body->Velocity().y});

    if (GetInput().GetKeyDown(platform::Key::Space)) {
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
