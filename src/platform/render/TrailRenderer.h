#pragma once
// A ribbon behind a moving object. Each frame (in OnUpdate, game time) it drops points older
// than `time` and adds the object's world position once it has moved `minVertexDistance` from
// the newest point. Colour and width run from start (the newest point) to end (the oldest).

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

struct TrailPoint {
    Vector3 position{0, 0, 0};
    // Game time at which the point was laid.
    double birthTime = 0.0;
};

class TrailRenderer : public Renderer {
  public:
    Color startColor = colors::white;
    Color endColor{1, 1, 1, 0};
    // Seconds a point lives.
    float time = 1.0f;
    float startWidth = 0.5f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.1f;
    // When off, no new points are laid; old ones still age out.
    bool emitting = true;

    void SetWidth(float width) { startWidth = endWidth = width; }

    // Oldest first.
    const std::vector<TrailPoint>& Points() const { return points_; }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    void Clear() { points_.clear(); }

    // 0 for a point laid now, 1 for one about to expire.
    float NormalisedAge(const TrailPoint& point) const;
    Color ColorAt(float normalisedAge) const {
        return math::Lerp(startColor, endColor, normalisedAge);
    }
    float WidthAt(float normalisedAge) const {
        return math::Lerp(startWidth, endWidth, normalisedAge);
    }

    void OnUpdate() override;

    // One sample at game time `now`, from the object's current position.
    void Sample(double now);

  private:
    double now_ = 0.0;
    std::vector<TrailPoint> points_;
};

}  // namespace platform
