#pragma once
// A polyline of points with a width and colour ramp from the first point to the last. Points are
// world positions when useWorldSpace is set, otherwise local to the object.

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer : public Renderer {
  public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = colors::white;
    Color endColor = colors::white;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    // An index outside [0, count) is logged and ignored (Get reads the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(const Color& color) { startColor = endColor = color; }
    // Positions in world space, whichever space they are stored in.
    std::vector<Vector3> WorldPositions() const;
};

}  // namespace platform
