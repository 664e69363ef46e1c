/*
 * Gives meshes their identity, version and bounds.
 */
#include "platform/render/Mesh.h"

#include "platform/render/Bitmap.h"

namespace platform {

Mesh::Mesh() : id(NextRenderResourceId()) {}

// A copy gets a fresh id and starts again at version 1, so a cache keyed by id keeps the two
// apart.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      indices(other.indices),
      bounds(other.bounds),
      outline(other.outline),
      id(NextRenderResourceId()) {}

// The target keeps its own id, so the raised version is what marks its contents as changed.
Mesh& Mesh::operator=(const Mesh& other) {
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    indices = other.indices;
    bounds = other.bounds;
    outline = other.outline;
    ++version_;
    return *this;
}

void Mesh::Finish() {
    ++version_;
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
    // it.
    bounds.min = bounds.max = positions.front();
    for (const glm::vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
}

}  // namespace platform
