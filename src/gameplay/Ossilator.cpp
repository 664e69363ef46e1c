/*
 * Sets local x from a clamped sine of game time each frame instead of adding steps, so the path
 * does not depend on frame rate.
 */
#include "gameplay/Ossilator.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

float Ossilator::OffsetAt(float time) const {
    // With magnitude 8 and limits of 5, x rests at 5 while the sine is above 0.625.
    return platform::math::Clamp(magnitude * std::sin(time * frequency), minXOffset, maxXOffset);
}

void Ossilator::OnStart() {
    if (randomFrequency) {
        frequency = GetRandom().Range(-frequency, frequency);
    }
}

void Ossilator::OnUpdate() {
    platform::Transform& t = GetTransform();
    const platform::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({OffsetAt(static_cast<float>(GetTime().time)), p.y, p.z});
}

}  // namespace game
