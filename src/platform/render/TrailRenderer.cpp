/*
 * Ages and extends a trail once per update: OnUpdate passes the game time to Sample, which keeps
 * it in now_, the clock NormalisedAge measures against until the next sample.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

float TrailRenderer::NormalisedAge(const TrailPoint& point) const {
    if (time <= 0.0f) {
        return 1.0f;
    }
    return math::Clamp01(static_cast<float>((now_ - point.birthTime) / time));
}

void TrailRenderer::OnUpdate() {
    Sample(GetTime().time);
}

void TrailRenderer::Sample(double now) {
    now_ = now;
    // A negative `time` counts as zero; a point laid at this very `now` still survives.
    const double lifetime = std::max(time, 0.0f);
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [&](const TrailPoint& p) { return now - p.birthTime > lifetime; }),
                  points_.end());
    if (!emitting) {
        return;
    }
    const Vector3 here = GetTransform().Position();
    if (points_.empty() ||
        glm::distance(points_.back().position, here) >= std::max(minVertexDistance, 0.0f)) {
        points_.push_back({here, now});
    }
}

}  // namespace platform
