#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/Assert.h"
#include "platform/core/SceneObject.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is clamped to 0 first, because the cast to size_t would turn it into a huge
    // size.
    positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0, 0, 0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    JR_ASSERT(index >= 0 && index < PositionCount(),
              "LineRenderer: point " + std::to_string(index) + " is outside its " +
                  std::to_string(PositionCount()) + " points");
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    JR_ASSERT(index >= 0 && index < PositionCount(),
              "LineRenderer: point " + std::to_string(index) + " is outside its " +
                  std::to_string(PositionCount()) + " points");
    return positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) {
        // The stored points are already in world space, so the transform is not applied.
        return positions;
    }
    std::vector<Vector3> world;
    world.reserve(positions.size());
    for (const Vector3& p : positions) {
        // Each point goes through the object's current transform, so the result must be fetched
        // again after the object moves.
        world.push_back(GetTransform().TransformPoint(p));
    }
    return world;
}

}  // namespace platform
