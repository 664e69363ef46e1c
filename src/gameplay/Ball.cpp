
/*
 * Colours a ball and its trail by kind on the first frame, then moves it forward once it is shot
 * and destroys it after a set distance. The kind is read for colour only in OnStart, so a later
 * change does not recolour it.
 */
#include "gameplay/Ball.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace game {

platform::Color Ball::ColorForType(int type) {
    switch (type) {
        case 0:
            return platform::colors::red;
        case 1:
            return platform::colors::green;
        default:
            return platform::colors::blue;
    }
}

void Ball::OnStart() {
    platform::Color color = ColorForType(ballType);
    initZPos = GetTransform().Position().z;
    if (platform::MeshRenderer* renderer = mr.Get()) {
        renderer->material()->color = color;
    }
    platform::Transform& transform = GetTransform();
    // The trail is expected on the second child; with fewer children it is skipped.
    if (transform.ChildCount() > 1) {
        if (auto* trail = transform.GetChild(1).Object().GetComponent<platform::TrailRenderer>()) {
            platform::Color faded = color;
            faded.a = 0.75f;
            trail->startColor = faded;
            trail->endColor = faded;
        }
    }
}

void Ball::OnUpdate() {
    platform::Transform& transform = GetTransform();
    if (shoot) {
        transform.Translate(transform.Forward() * speed * GetTime().deltaTime);
        // Distance counts along world Z only: shot from z 20 with the default 100, the ball goes
        // once it passes 120.
        if (transform.Position().z - initZPos > destroyDistance) {
            GetEngine().Destroy(&Owner());
        }
    } else {
        // Moves the starting point along while the ball is not shot, so the distance counts from
        // the shot.
        initZPos = transform.Position().z;
    }
}

}  // namespace game
