/*
 * Runs one hop at a time as a routine spread over frames. The space key and Jump draw a
 * destination and go through JumpTo, which starts Hop; `jumping` is the state they share, set when
 * Hop begins and cleared once the final pose is in place. Both callers test it before drawing, so
 * a request during a hop uses up no random values.
 */
#include "gameplay/JumpAndFlip.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {

void JumpAndFlip::OnUpdate() {
    if (!jumping && GetInput().GetKeyDown(platform::Key::Space)) {
        JumpTo(RandomDestination(), kKeyJumpDuration);
    }
}

void JumpAndFlip::Jump(platform::Transform* /*tf*/) {
    if (!jumping) {
        JumpTo(RandomDestination(), kEventJumpDuration);
    }
}

platform::Vector3 JumpAndFlip::RandomDestination() {
    const platform::Vector2 p = GetRandom().InsideUnitCircle();
    // A disc point of (0.6, -0.3) doubles to (1.2, -0.6) and rounds to (1, -1, 0).
    return {static_cast<float>(std::nearbyint(2.0f * p.x)),
            static_cast<float>(std::nearbyint(2.0f * p.y)), 0.0f};
}

void JumpAndFlip::JumpTo(const platform::Vector3& destination, float duration) {
    if (jumping) {
        return;
    }
    StartRoutine(Hop(destination, duration));
}

platform::Routine JumpAndFlip::Hop(platform::Vector3 destination, float duration) {
    jumping = true;
    float timer = 0.0f;
    platform::Transform& t = GetTransform();
    const platform::Vector3 start = t.Position();
    const platform::Vector3 away = start - destination;
    const float distance = glm::length(away);
    const float height = distance * heightVsDistanceFactor;
    // For a hop from the origin to (2, 0, 0), away is (-2, 0, 0) and the axis comes out along z,
    // across the path.
    const platform::Vector3 axis = glm::cross(away, platform::math::Up());
    // A hop straight up or down has no axis across it: it does not flip rather than turn
    // about nothing.
    const bool flip = distance >= minDistForFlip && glm::length(axis) > 1e-6f;
    while (timer <= duration) {
        const float progress = timer / duration;
        const float k = platform::math::Clamp01(progress);
        // The sine alone sets y; the start and destination heights count only through the
        // distance. A hop of length 2 at factor 1 peaks at y 2 when progress is 0.5.
        t.SetPosition({start.x + (destination.x - start.x) * k,
                       height * std::sin(platform::math::kPi * progress),
                       start.z + (destination.z - start.z) * k});
        if (flip) {
            t.SetRotation(platform::math::AngleAxis(360.0f * progress, axis));
        }
        timer += GetTime().deltaTime;
        co_await platform::NextFrame{};
    }
    // The last step usually falls short of progress 1, so the final pose is set outright.
    t.SetRotation(platform::Quaternion(1, 0, 0, 0));
    t.SetPosition(destination);
    jumping = false;
}

}  // namespace game
