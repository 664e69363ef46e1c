/*
 * Checks the geometry of the ready-made shapes and what Mesh::Finish derives from raw positions. A
 * table near the end pairs each shape with its expected bounds and whether its surface is closed,
 * and the MeshShapeTest cases run once per row through the row's maker. One case tests array sizes
 * and index ranges; the triangle and edge walks in the others index without checking. The plain
 * tests cover what the table does not hold, such as which way flat shapes face.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/Mesh.h"

namespace platform {
namespace {

struct ShapeCase {
    const char* name;
    std::shared_ptr<const Mesh> (*make)();
    glm::vec3 min;
    glm::vec3 max;
    bool closed;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Positions rounded so that vertices duplicated for seams and hard edges weld together.
using Key = std::tuple<long, long, long>;
// Rounds to a grid of 1e-4: 0.5 and 0.50001 both become 5000, so the keys match exactly where the
// floats would not.
Key Weld(glm::vec3 p) {
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

TEST_P(MeshShapeTest, IndicesNormalsAndUvsAreValid) {
    // The pointer returned by make() is gone after this statement, so the reference relies on the
    // mesh being owned elsewhere, in line with the sharing that IsSharedAndStable expects.
    const Mesh& mesh = *GetParam().make();
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    for (uint32_t index : mesh.indices) {
        ASSERT_LT(index, mesh.VertexCount());
    }
    for (const glm::vec3& n : mesh.normals) {
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }
    for (const glm::vec2& uv : mesh.uvs) {
        EXPECT_GE(uv.x, -1e-5f);
        EXPECT_LE(uv.x, 1.0f + 1e-5f);
        EXPECT_GE(uv.y, -1e-5f);
        EXPECT_LE(uv.y, 1.0f + 1e-5f);
    }
}

TEST_P(MeshShapeTest, TrianglesFaceAlongTheirNormalsAndAreNotDegenerate) {
    const Mesh& mesh = *GetParam().make();
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a],
                                          mesh.positions[c] - mesh.positions[a]);
        // The length is twice the triangle's area. Rejecting tiny values also keeps normalize
        // below from dividing by zero.
        ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3;
        const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        // 0.5 is the cosine of 60 degrees: smooth shading may tilt the summed normal, but a
        // triangle wound backwards gives a negative value.
        EXPECT_GT(glm::dot(glm::normalize(face), glm::normalize(normal)), 0.5f)
            << "triangle " << i / 3;
    }
}

// Closed: every welded edge is shared by exactly two triangles that run it in opposite directions.
TEST_P(MeshShapeTest, SurfaceIsClosedWhereItShouldBe) {
    const ShapeCase& shape = GetParam();
    const Mesh& mesh = *shape.make();
    std::map<std::pair<Key, Key>, int> directed;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key from = Weld(mesh.positions[mesh.indices[i + e]]);
            const Key to = Weld(mesh.positions[mesh.indices[i + (e + 1) % 3]]);
            ++directed[{from, to}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << "edge used twice in the same direction";
        // In a rectangle of two triangles the diagonal runs both ways and is matched, while the
        // four outer edges have no reverse and count as open.
        if (directed.count({edge.second, edge.first}) == 0) {
            ++open;
        }
    }
    if (shape.closed) {
        EXPECT_EQ(open, 0);
    } else {
        EXPECT_GT(open, 0);
    }
}

TEST_P(MeshShapeTest, BoundsMatchTheDocumentedSize) {
    const ShapeCase& shape = GetParam();
    const Mesh& mesh = *shape.make();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds.min[axis], shape.min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(mesh.bounds.max[axis], shape.max[axis], 1e-4f) << "axis " << axis;
    }
}

TEST_P(MeshShapeTest, IsSharedAndStable) {
    const ShapeCase& shape = GetParam();
    // Both pointers live until the comparison ends, so two separate meshes could not happen to
    // share an address.
    EXPECT_EQ(shape.make().get(), shape.make().get());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshShapeTest,
    ::testing::Values(
        ShapeCase{"Box", &Mesh::Box, glm::vec3(-0.5f), glm::vec3(0.5f), true},
        ShapeCase{"Sphere", &Mesh::Sphere, glm::vec3(-0.5f), glm::vec3(0.5f), true},
        ShapeCase{"Capsule", &Mesh::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        ShapeCase{"Cylinder", &Mesh::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}, true},
        ShapeCase{"Quad", &Mesh::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, false},
        ShapeCase{"Plane", &Mesh::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(MeshTest, RoundShapesHaveNormalsPointingAwayFromTheCentre) {
    for (const auto& mesh : {Mesh::Box(), Mesh::Sphere(), Mesh::Capsule(), Mesh::Cylinder()}) {
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            // Works for convex shapes around the origin: a box corner at (0.5, 0.5, 0.5) with
            // normal (1, 0, 0) gives 0.5, a flipped normal -0.5.
            EXPECT_GT(glm::dot(mesh->positions[i], mesh->normals[i]), 0.0f) << "vertex " << i;
        }
    }
}

TEST(MeshTest, FlatShapesFaceTheDocumentedWay) {
    for (const glm::vec3& n : Mesh::Quad()->normals) {
        EXPECT_EQ(n, glm::vec3(0, 0, -1));
    }
    for (const glm::vec3& n : Mesh::Plane()->normals) {
        EXPECT_EQ(n, glm::vec3(0, 1, 0));
    }
}

TEST(MeshTest, FinishComputesBoundsAndCopiesGetTheirOwnId) {
    Mesh mesh;
    mesh.positions = {{1, 2, 3}, {-1, 5, 0}, {0, 0, 7}};
    mesh.Finish();
    // Taken per axis, not from one vertex: the smallest x and z come from the second point, the
    // smallest y from the third.
    EXPECT_EQ(mesh.bounds.min, glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.bounds.max, glm::vec3(1, 5, 7));
    const Mesh copy(mesh);
    EXPECT_NE(copy.id, mesh.id);
    Mesh empty;
    empty.Finish();
    // With no positions the bounds must have zero size, not inverted limits.
    EXPECT_EQ(empty.bounds.Size(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace platform
