/*
 * Checks the mesh that VoxelMeshBuilder makes from a VoxelModel: position, face count, winding,
 * normals and palette coordinates. Most tests fill a few cells, build the mesh and examine its
 * arrays directly, with the two helpers turning a triangle number into a centre and a facing
 * direction. The last test hands the mesh to a collider and casts rays at it, which ties winding
 * and texture coordinates to what the physics reports.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/treasures/VoxelMeshBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

using content::VoxelMeshBuilder;
using content::VoxelModel;
using platform::Vector3;

namespace {

// Triangle t owns the three consecutive indices from t * 3 on; the centre is the mean of those
// corners.
Vector3 Centroid(const platform::Mesh& mesh, size_t t) {
    return (mesh.vertices[mesh.triangles[t * 3]] + mesh.vertices[mesh.triangles[t * 3 + 1]] +
            mesh.vertices[mesh.triangles[t * 3 + 2]]) *
           (1.0f / 3.0f);
}

// The engine's front side: clockwise seen from the front, normal (b - a) x (c - a).
Vector3 FrontNormal(const platform::Mesh& mesh, size_t t) {
    const Vector3& a = mesh.vertices[mesh.triangles[t * 3]];
    const Vector3& b = mesh.vertices[mesh.triangles[t * 3 + 1]];
    const Vector3& c = mesh.vertices[mesh.triangles[t * 3 + 2]];
    return Vector3::Cross(b - a, c - a).normalized();
}

}  // namespace

TEST(VoxelMeshBuilderTest, SingleCellIsACubeFacingOutwardWithItsPaletteTexel) {
    VoxelModel model;
    model.Set(5, 0, 5, 7);  // in model space the cell spans 0 ... 1 on every axis
    auto mesh = VoxelMeshBuilder::Build(model);
    // Six faces of two triangles give 12. Each face has four vertices of its own, 24 instead of
    // the 8 corners of a cube, because a shared corner could hold only one normal.
    ASSERT_EQ(mesh->triangleCount(), 12u);
    ASSERT_EQ(mesh->vertices.size(), 24u);
    ASSERT_EQ(mesh->normals.size(), 24u);
    ASSERT_EQ(mesh->uv.size(), 24u);
    const Vector3 cellCenter{0.5f, 0.5f, 0.5f};
    std::set<std::tuple<int, int, int>> faceNormals;
    for (size_t t = 0; t < mesh->triangleCount(); ++t) {
        SCOPED_TRACE(t);
        Vector3 n = FrontNormal(*mesh, t);
        // Points from the cell's centre to the triangle, so a positive dot product with the front
        // normal means the triangle faces outward.
        Vector3 out = Centroid(*mesh, t) - cellCenter;
        EXPECT_GT(Vector3::Dot(n, out), 0.0f) << "triangle faces into the cell";
        for (int k = 0; k < 3; ++k) {
            uint32_t v = mesh->triangles[t * 3 + k];
            // The stored normals must agree with the winding; for unit vectors a dot product of 1
            // means the same direction.
            EXPECT_NEAR(Vector3::Dot(mesh->normals[v], n), 1.0f, 1e-5f);
        }
        // Rounded to whole numbers so that tiny float differences don't count as new directions.
        // Six distinct entries then prove that no side is missing.
        faceNormals.insert({static_cast<int>(std::lround(n.x)), static_cast<int>(std::lround(n.y)),
                            static_cast<int>(std::lround(n.z))});
    }
    EXPECT_EQ(faceNormals.size(), 6u);
    for (const Vector3& v : mesh->vertices) {
        EXPECT_TRUE((v.x == 0 || v.x == 1) && (v.y == 0 || v.y == 1) && (v.z == 0 || v.z == 1));
    }
    for (const auto& uv : mesh->uv) {
        // Palette index 7 maps to the middle of its texel, 7.5 / 256, and 0.5 is the middle of a
        // strip one texel high.
        EXPECT_FLOAT_EQ(uv.x, 7.5f / 256.0f);
        EXPECT_FLOAT_EQ(uv.y, 0.5f);
    }
}

TEST(VoxelMeshBuilderTest, CellsSitWhereTheCubeExpectsThem) {
    VoxelModel model;
    // Model space shifts x and z by -5 and leaves y alone: x 0 becomes -5 to -4, z 9 becomes 4 to
    // 5, and y 9 stays 9 to 10.
    model.Set(0, 9, 9, 1);
    auto mesh = VoxelMeshBuilder::Build(model);
    platform::Bounds b = mesh->bounds();
    EXPECT_EQ(b.min(), (Vector3{-5, 9, 4}));
    EXPECT_EQ(b.max(), (Vector3{-4, 10, 5}));
}

TEST(VoxelMeshBuilderTest, FacesBetweenFilledCellsAreDropped) {
    struct Case {
        const char* axis;
        int dx, dy, dz;
    };
    for (const Case& c : {Case{"x", 1, 0, 0}, Case{"y", 0, 1, 0}, Case{"z", 0, 0, 1}}) {
        SCOPED_TRACE(c.axis);
        VoxelModel model;
        model.Set(4, 4, 4, 3);
        // A different colour from the first cell, so the faces between them must vanish because
        // both cells are filled, not because they match.
        model.Set(4 + c.dx, 4 + c.dy, 4 + c.dz, 200);
        auto mesh = VoxelMeshBuilder::Build(model);
        EXPECT_EQ(mesh->triangleCount(), 20u);  // 10 faces
        // No triangle lies on the plane between the two cells.
        Vector3 shared =
            Vector3{-0.5f, 4.5f, -0.5f} + Vector3{c.dx * 0.5f, c.dy * 0.5f, c.dz * 0.5f};
        Vector3 axis{static_cast<float>(c.dx), static_cast<float>(c.dy), static_cast<float>(c.dz)};
        for (size_t t = 0; t < mesh->triangleCount(); ++t) {
            // A triangle in that plane would give 0. On the side faces of a single cell the
            // centres lie a third or two thirds of a cell away, so 0.25 separates the two cases.
            EXPECT_GT(std::fabs(Vector3::Dot(Centroid(*mesh, t) - shared, axis)), 0.25f);
        }
    }
}

TEST(VoxelMeshBuilderTest, HollowKeepsTheFacesAroundTheHole) {
    // A 3 x 3 x 3 block with its centre empty: 54 outer faces and 6 facing the hole.
    VoxelModel model;
    for (int x = 3; x < 6; ++x)
        for (int y = 3; y < 6; ++y)
            for (int z = 3; z < 6; ++z)
                model.Set(x, y, z, 1);
    // Setting EMPTY clears a cell that was filled before.
    model.Set(4, 4, 4, VoxelModel::EMPTY);
    EXPECT_EQ(VoxelMeshBuilder::Build(model)->triangleCount(), 2u * (54 + 6));
}

class VoxelMeshColliderTest : public testsupport::EngineTest {};

// The physics hits mesh colliders from their front side only; the treasure's colours are read
// through such hits, so every outer face must be a front face.
TEST_F(VoxelMeshColliderTest, RaysFromOutsideHitEveryFaceAndRaysFromInsideDoNot) {
    VoxelModel model;
    model.Set(5, 0, 5, 42);
    auto* object = platform::GameObject::Create("treasure");
    object->AddComponent<platform::MeshCollider>()->sharedMesh(VoxelMeshBuilder::Build(model));
    const Vector3 center{0.5f, 0.5f, 0.5f};
    for (Vector3 dir : {Vector3::right(), Vector3::left(), Vector3::up(), Vector3::down(),
                        Vector3::forward(), Vector3::back()}) {
        SCOPED_TRACE(testing::Message() << dir.x << "," << dir.y << "," << dir.z);
        platform::RaycastHit hit;
        // The ray starts 3 units from the centre and the face lies 0.5 from it, hence a distance
        // of 2.5.
        ASSERT_TRUE(platform::Physics::Raycast(center - dir * 3.0f, dir, hit));
        EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
        // Scaled back to texels, the hit reads 42.5, the middle of index 42, so dropping the
        // fraction recovers the colour.
        EXPECT_NEAR(hit.textureCoord.x * 256.0f, 42.5f, 1e-3f);
        // From the centre the same direction meets only the back of a face, which must not count
        // as a hit.
        EXPECT_FALSE(platform::Physics::Raycast(center, dir, hit));
    }
}
