#pragma once
// Plain CPU mesh data: positions, normals, uvs and triangle indices, plus local bounds.
//
// Conventions (the same for every mesh the renderer draws):
// - World space is left-handed: X right, Y up, Z forward (away from a default camera).
// - A triangle's front face is the one its normal points out of: cross(b - a, c - a) points
//   along the outward normal. The GL backend culls back faces accordingly.
// - UV (0,0) is the bottom-left of a texture image as seen on the face, V grows upwards.
//
// Built-in shapes are shared, immutable instances, centred on the origin with Y up:
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Capsule   diameter 1, height 2 (hemispheres included)
//   Cylinder  diameter 1, height 2, capped
//   Quad      1 x 1 in the XY plane, facing -Z (seen by a camera in front of it looking +Z)
//   Plane     10 x 10 in the XZ plane, facing +Y, 10 x 10 cells, UV 0..1 across the whole plane

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

// How the renderer inks a lit mesh's outline: along its silhouette (round shapes, whose normals
// turn away from the eye at their edges), along the borders of each face's 0..1 uv square (boxes),
// or not at all.
enum class MeshOutline { None, Silhouette, FaceBorders };

class Mesh {
  public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    // Computed by Finish(); the built-in shapes are finished.
    Bounds bounds;

    MeshOutline outline = MeshOutline::None;

    // Unique for the lifetime of the process (GPU cache key).
    const uint64_t id;

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }

    // Recomputes the bounds from the positions and marks the mesh changed, so the GPU copy of a
    // mesh edited after it was first drawn is uploaded again.
    void Finish();

    uint64_t Version() const { return version_; }

    static std::shared_ptr<const Mesh> Box();
    static std::shared_ptr<const Mesh> Sphere();
    static std::shared_ptr<const Mesh> Capsule();
    // The same shapes with a quarter of the triangles, for draws a few dozen pixels across.
    static std::shared_ptr<const Mesh> CoarseSphere();
    static std::shared_ptr<const Mesh> CoarseCapsule();
    // With about a third of the coarse ones' triangles, for draws a couple of dozen pixels across.
    static std::shared_ptr<const Mesh> TinySphere();
    static std::shared_ptr<const Mesh> TinyCapsule();
    static std::shared_ptr<const Mesh> Cylinder();
    static std::shared_ptr<const Mesh> Quad();
    static std::shared_ptr<const Mesh> Plane();

  private:
    uint64_t version_ = 1;
};

}  // namespace platform
