#include "prototype2d/BallCOntroller.h"

#include <cmath>

#include "gameplay/Splatter.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "prototype2d/PointerWorld.h"
#include "prototype2d/SplatSpawn.h"

namespace game {

// The axes are handled apart and lose the same amount, so the heading drifts a little: (3, -4)
// becomes (2.99, -3.99). A zero component stays zero.
platform::Vector2 BallCOntroller::SlowDown(platform::Vector2 v) {
    if (v.x > 0.0f) {
        v.x -= kVelocityStep;
    }
    if (v.y > 0.0f) {
        v.y -= kVelocityStep;
    }
    if (v.x < 0.0f) {
        v.x += kVelocityStep;
    }
    if (v.y < 0.0f) {
        v.y += kVelocityStep;
    }
    return v;
}

// The step works against either turning sense: 5 becomes 3 and -5 becomes -3.
float BallCOntroller::SlowDownSpin(float spin) {
    if (spin > 0.0f) {
        spin -= kSpinStep;
    }
    if (spin < 0.0f) {
        spin += kSpinStep;
    }
    return spin;
}

// Direction (1, 0, 0), speed 2 and distance 3 give (-6, 0); the direction's z is dropped.
platform::Vector2 BallCOntroller::LaunchVelocity(const platform::Vector3& direction, float speed,
                                                 float distance) {
    return -platform::Vector2(direction.x, direction.y) * speed * distance;
}

void BallCOntroller::OnCreate() {
    lineRenderer = GetComponent<platform::LineRenderer>();
    mybody = GetComponent<platform::Rigidbody2D>();
    // ShowLineTo writes points 0 and 1, so the line needs at least two; a longer line keeps its
    // count.
    if (lineRenderer && lineRenderer->PositionCount() < 2) {
        lineRenderer->SetPositionCount(2);
    }
}

void BallCOntroller::OnStart() {
    direction = platform::Vector3(0, 0, 0);
}

void BallCOntroller::OnUpdate() {
    Aim();
    if (addForce) {
        Launch();
    }
    SlowDownBody();
}

void BallCOntroller::ShowLineTo(const platform::Vector3& pointer) {
    if (!lineRenderer) {
        return;
    }
    lineRenderer->SetPosition(0, GetTransform().Position());
    lineRenderer->SetPosition(1, {pointer.x, pointer.y, 0.0f});
}

void BallCOntroller::Aim() {
    platform::Input& input = GetInput();
    platform::Vector3 p;
    if (input.GetMouseButtonDown(0)) {
        // A press on a button (the run and jump keys, the way back) is no pull on the ball.
        pressOnControls = PointerOnControls(GetEngine());
    }
    if (pressOnControls) {
        if (input.GetMouseButtonUp(0)) {
            pressOnControls = false;
        }
        return;
    }
    if (input.GetMouseButtonDown(0) && PointerWorldPoint(GetEngine(), p)) {
        if (lineRenderer) {
            lineRenderer->SetEnabled(true);
        }
        ShowLineTo(p);
    }
    if (input.GetMouseButton(0) && lineRenderer && lineRenderer->Enabled() &&
        PointerWorldPoint(GetEngine(), p)) {
        ShowLineTo(p);
    }
    if (input.GetMouseButtonUp(0)) {
        if (lineRenderer) {
            lineRenderer->SetEnabled(false);
        }
        if (!PointerWorldPoint(GetEngine(), p)) {
            return;
        }
        const platform::Vector3 d = p - GetTransform().Position();
        distance = glm::length(d);
        // A release exactly on the ball has no direction: it launches at zero speed instead of
        // turning the ball's pose and velocity into NaN.
        const platform::Vector3 n =
            distance > 0.0f && std::isfinite(distance) ? d / distance : platform::Vector3(0);
        direction = platform::Vector3(n.x, n.y, 0.0f);
        if (n.x != 0.0f || n.y != 0.0f) {
            GetTransform().SetEulerAngles(
                {0.0f, 0.0f, std::atan2(n.y, n.x) * platform::math::kRad2Deg});
        }
        addForce = true;
    }
}

void BallCOntroller::Launch() {
    if (mybody) {
        mybody->SetVelocity(LaunchVelocity(direction, speed, distance));
    }
    // Lowered even without a body, so no launch stays pending for later frames.
    addForce = false;
}

void BallCOntroller::SlowDownBody() {
    platform::Rigidbody2D* body = mybody.Get();
    if (!body) {
        return;
    }
    body->SetVelocity(SlowDown(body->Velocity()));
    body->SetAngularVelocity(SlowDownSpin(body->AngularVelocity()));
}

void BallCOntroller::OnTriggerEnter2D(platform::Collider2D& other) {
    if (other.Owner().Tag() != "Colors") {
        return;
    }
    auto* sprite = other.Owner().GetComponent<platform::SpriteRenderer>();
    if (!sprite) {
        platform::Log::Warning("BallCOntroller: '" + other.Owner().Name() +
                               "' is tagged Colors but has no sprite to take a colour from");
        return;
    }
    const platform::Color color = sprite->color;
    platform::SceneObject* copy =
        SpawnSplat(GetEngine(), splatter, other.GetTransform().Position());
    if (!copy) {
        return;
    }
    // The colour is set and the random choice turned off before ApplyStyle, so that the call finds
    // both in place.
    if (auto* splat = copy->GetComponent<Splatter>()) {
        splat->splatColor = color;
        splat->randomColor = false;
        splat->ApplyStyle();
    }
}

}  // namespace game
