// The built-in shapes. Each is generated once, on first use, and shared.

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Mesh.h"

namespace platform {

namespace {

constexpr float kPi = glm::pi<float>();

// Collects vertices and triangles for one shape. Vertices come first, since Triangle reads their
// positions and normals through the indices that Vertex returned.
class MeshBuilder {
  public:
    uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
        mesh_.positions.push_back(position);
        // The normal must not be zero, as it is scaled to unit length here.
        mesh_.normals.push_back(glm::normalize(normal));
        mesh_.uvs.push_back(uv);
        return static_cast<uint32_t>(mesh_.positions.size() - 1);
    }

    // Orients the triangle so its face points along its vertex normals; skips degenerate ones
    // (they appear at the poles of latitude/longitude grids).
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3& pa = mesh_.positions[a];
        const glm::vec3 face = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
        // The squared length of the cross product is compared, so a triangle is dropped when that
        // product is shorter than about 1e-6.
        if (glm::dot(face, face) < 1e-12f) {
            return;
        }
        const glm::vec3 normal = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
        // Callers may pass corners in either winding. On the box's +X face, for example, b - a is
        // (0, 0, 1) and c - a is (0, 1, 1), whose cross product (-1, 0, 0) opposes the normal, so
        // b and c are swapped.
        if (glm::dot(face, normal) < 0.0f) {
            std::swap(b, c);
        }
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // The corners must run around the quad's edge, in either direction, because it is split along
    // the a-c diagonal.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    void Outline(MeshOutline outline) { mesh_.outline = outline; }

    std::shared_ptr<const Mesh> Build() {
        mesh_.Finish();
        // The copy constructor gives the shared mesh its own id and carries over the bounds, so
        // Finish has to run before it.
        return std::make_shared<const Mesh>(mesh_);
    }

  private:
    Mesh mesh_;
};

// A latitude/longitude grid around the Y axis. Rings run from the bottom pole to the top pole;
// rings at index >= splitRing are lifted by `lift` and the others lowered by it (the capsule's
// cylinder section), with the equator ring duplicated so the two halves meet.
std::shared_ptr<const Mesh> RoundShape(float radius, float lift, int segments, int rings) {
    MeshBuilder builder;
    builder.Outline(MeshOutline::Silhouette);
    // The pole-to-pole height: 1 for a sphere of radius 0.5, and 2 for a capsule with radius 0.5
    // and lift 0.5.
    const float totalHeight = 2.0f * radius + 2.0f * lift;
    std::vector<std::vector<uint32_t>> grid;
    auto addRing = [&](float latitude, float yOffset) {
        std::vector<uint32_t> ring;
        const float y = std::sin(latitude);
        const float r = std::cos(latitude);
        // The last vertex repeats the first one's place with u = 1. Without it the closing column
        // of quads would run from u = 31/32 back to 0 and squeeze the whole texture into it.
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2.0f * kPi * s / segments;
            const glm::vec3 normal(r * std::cos(angle), y, r * std::sin(angle));
            const glm::vec3 position = normal * radius + glm::vec3(0.0f, yOffset, 0.0f);
            // v follows the height rather than the latitude, from 0 at the bottom pole to 1 at the
            // top, so it also runs evenly along a capsule's straight section.
            const glm::vec2 uv(static_cast<float>(s) / segments,
                               (position.y + totalHeight * 0.5f) / totalHeight);
            ring.push_back(builder.Vertex(position, normal, uv));
        }
        grid.push_back(ring);
    };
    // `rings` must be even for the middle ring to land on the equator: with 6, half is 3 and its
    // latitude is -pi/2 + pi * 3/6 = 0.
    const int half = rings / 2;
    for (int i = 0; i <= rings; ++i) {
        const float latitude = -kPi * 0.5f + kPi * i / rings;
        if (lift > 0.0f && i == half) {
            // Both copies have the same horizontal normals, so the quads joining them form the
            // straight wall, 2 * lift high. A capsule therefore has one grid row more than a
            // sphere of the same `rings`.
            addRing(latitude, -lift);
            addRing(latitude, lift);
        } else {
            addRing(latitude, i < half ? -lift : lift);
        }
    }
    for (size_t i = 0; i + 1 < grid.size(); ++i) {
        for (int s = 0; s < segments; ++s) {
            // In the pole rows two corners of each quad coincide, so only one of its triangles is
            // kept. A sphere of 10 segments and 6 rings has 10 * 6 * 2 - 20 = 100 triangles.
            builder.QuadFace(grid[i][s], grid[i][s + 1], grid[i + 1][s + 1], grid[i + 1][s]);
        }
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeBox() {
    MeshBuilder builder;
    builder.Outline(MeshOutline::FaceBorders);
    struct Face {
        glm::vec3 normal, right, up;
    };
    // `right` and `up` are the directions seen when looking at the face from outside, which keeps
    // textures unmirrored on it.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        const glm::vec3 c = f.normal * 0.5f;
        // Each face has four vertices of its own, 24 in all, because the normals differ at shared
        // corners and every face needs the full 0..1 uv square for its FaceBorders outline.
        const uint32_t a = builder.Vertex(c - f.right * 0.5f - f.up * 0.5f, f.normal, {0, 0});
        const uint32_t b = builder.Vertex(c + f.right * 0.5f - f.up * 0.5f, f.normal, {1, 0});
        const uint32_t d = builder.Vertex(c + f.right * 0.5f + f.up * 0.5f, f.normal, {1, 1});
        const uint32_t e = builder.Vertex(c - f.right * 0.5f + f.up * 0.5f, f.normal, {0, 1});
        builder.QuadFace(a, b, d, e);
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeCylinder() {
    constexpr int kSegments = 32;
    constexpr float kRadius = 0.5f;
    constexpr float kHalfHeight = 1.0f;
    MeshBuilder builder;
    for (int s = 0; s < kSegments; ++s) {
        const float a0 = 2.0f * kPi * s / kSegments;
        const float a1 = 2.0f * kPi * (s + 1) / kSegments;
        const glm::vec3 n0(std::cos(a0), 0, std::sin(a0));
        const glm::vec3 n1(std::cos(a1), 0, std::sin(a1));
        const float u0 = static_cast<float>(s) / kSegments;
        const float u1 = static_cast<float>(s + 1) / kSegments;
        const glm::vec3 up(0, kHalfHeight, 0);
        // The order in which the four Vertex arguments run is unspecified. That is harmless here,
        // since each returned index goes straight to its corner and nothing relies on the
        // vertices' positions in the list.
        builder.QuadFace(builder.Vertex(n0 * kRadius - up, n0, {u0, 0}),
                         builder.Vertex(n1 * kRadius - up, n1, {u1, 0}),
                         builder.Vertex(n1 * kRadius + up, n1, {u1, 1}),
                         builder.Vertex(n0 * kRadius + up, n0, {u0, 1}));
    }
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal(0, side, 0);
        // The caps do not reuse the wall's vertices, whose normals point sideways; sharing them
        // would shade the rim as if it were rounded.
        const uint32_t centre = builder.Vertex(normal * kHalfHeight, normal, {0.5f, 0.5f});
        std::vector<uint32_t> rim;
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2.0f * kPi * s / kSegments;
            const glm::vec2 dir(std::cos(a), std::sin(a));
            // The cap shows the circle of radius 0.5 around the middle of the texture.
            rim.push_back(builder.Vertex({dir.x * kRadius, side * kHalfHeight, dir.y * kRadius},
                                         normal, glm::vec2(0.5f) + dir * 0.5f));
        }
        for (int s = 0; s < kSegments; ++s) {
            // Both caps list the rim in the same direction, so Triangle swaps the winding of the
            // top one to make it face up.
            builder.Triangle(centre, rim[s], rim[s + 1]);
        }
    }
    return builder.Build();
}

std::shared_ptr<const Mesh> MakeQuad() {
    MeshBuilder builder;
    const glm::vec3 normal(0, 0, -1);
    builder.QuadFace(builder.Vertex({-0.5f, -0.5f, 0}, normal, {0, 0}),
                     builder.Vertex({0.5f, -0.5f, 0}, normal, {1, 0}),
                     builder.Vertex({0.5f, 0.5f, 0}, normal, {1, 1}),
                     builder.Vertex({-0.5f, 0.5f, 0}, normal, {0, 1}));
    return builder.Build();
}

std::shared_ptr<const Mesh> MakePlane() {
    constexpr int kCells = 10;
    constexpr float kSize = 10.0f;
    MeshBuilder builder;
    const glm::vec3 normal(0, 1, 0);
    // Relies on vertices being added row by row with x running fastest, 11 to a row: (3, 2) is
    // vertex 2 * 11 + 3 = 25. Changing the loop order below would break it.
    auto index = [](int x, int z) { return static_cast<uint32_t>(z * (kCells + 1) + x); };
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x) {
            const glm::vec2 uv(static_cast<float>(x) / kCells, static_cast<float>(z) / kCells);
            // uv 0..1 maps to -5..5 on both axes, with v running along Z.
            builder.Vertex({(uv.x - 0.5f) * kSize, 0, (uv.y - 0.5f) * kSize}, normal, uv);
        }
    }
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            builder.QuadFace(index(x, z), index(x + 1, z), index(x + 1, z + 1), index(x, z + 1));
        }
    }
    return builder.Build();
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Box() {
    // Initialising a function's static is thread-safe, so simultaneous first calls still share one
    // mesh. The same holds for the shapes below.
    static const std::shared_ptr<const Mesh> mesh = MakeBox();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Sphere() {
    static const std::shared_ptr<const Mesh> mesh = RoundShape(0.5f, 0.0f, 32, 16);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::CoarseSphere() {
    static const std::shared_ptr<const Mesh> mesh = RoundShape(0.5f, 0.0f, 16, 8);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::TinySphere() {
    static const std::shared_ptr<const Mesh> mesh = RoundShape(0.5f, 0.0f, 10, 6);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::TinyCapsule() {
    static const std::shared_ptr<const Mesh> mesh = RoundShape(0.5f, 0.5f, 10, 6);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::CoarseCapsule() {
    static const std::shared_ptr<const Mesh> mesh = RoundShape(0.5f, 0.5f, 16, 8);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Capsule() {
    static const std::shared_ptr<const Mesh> mesh = RoundShape(0.5f, 0.5f, 32, 16);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cylinder() {
    static const std::shared_ptr<const Mesh> mesh = MakeCylinder();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
    static const std::shared_ptr<const Mesh> mesh = MakeQuad();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Plane() {
    static const std::shared_ptr<const Mesh> mesh = MakePlane();
    return mesh;
}

}  // namespace platform
