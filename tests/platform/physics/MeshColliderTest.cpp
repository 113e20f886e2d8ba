// Mesh colliders: front faces only, texture coordinates at the hit, and the axis-aligned rays
// through cell centres with which treasure matrices are read off a model.
#include <gtest/gtest.h>

#include <string>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"

namespace physicstest {
namespace {

struct QuadCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    Vector3 point;
    Vector2 uv;
};

TEST_F(PhysicsTest, QuadIsHitFromTheFrontWithItsTextureCoordinate) {
    // The engine's quad faces -Z (towards a default camera); uv (0, 0) at its (-0.5, -0.5) corner.
    MeshCollider* quad = MeshObject(Mesh::Quad());
    const QuadCase cases[] = {
        {"centre from the front", {0, 0, -3}, {0, 0, 1}, true, {0, 0, 0}, {0.5f, 0.5f}},
        {"off centre", {0.25f, -0.25f, -3}, {0, 0, 1}, true, {0.25f, -0.25f, 0}, {0.75f, 0.25f}},
        {"near a corner", {-0.45f, 0.4f, -3}, {0, 0, 1}, true, {-0.45f, 0.4f, 0}, {0.05f, 0.9f}},
        {"slanted", {-1, 0, -1}, {1, 0, 1}, true, {0, 0, 0}, {0.5f, 0.5f}},
        {"on its edge", {0.5f, 0, -3}, {0, 0, 1}, true, {0.5f, 0, 0}, {1, 0.5f}},
        {"from the back", {0, 0, 3}, {0, 0, -1}, false, {}, {}},
        {"slanted from the back", {1, 0, 1}, {-1, 0, -1}, false, {}, {}},
        {"beside it", {0.6f, 0, -3}, {0, 0, 1}, false, {}, {}},
        {"along its plane", {-3, 0, 0}, {1, 0, 0}, false, {}, {}},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(Ray(c.origin, c.direction), hit), c.hits);
        if (!c.hits)
            continue;
        EXPECT_EQ(hit.collider.Get(), quad);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, {0, 0, -1});
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        Vector3 w = hit.barycentricCoordinate;
        EXPECT_NEAR(w.x + w.y + w.z, 1.0f, 1e-5f);
        EXPECT_TRUE(hit.triangleIndex == 0 || hit.triangleIndex == 1);
    }
}

TEST_F(PhysicsTest, TurnedScaledAndMirroredMeshesKeepTheirOutsideHittable) {
    struct Case {
        const char* name;
        Vector3 euler, scale;
    };
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}},
        {"turned", {20, 130, -40}, {1, 1, 1}},
        {"stretched", {0, 30, 0}, {2, 0.5f, 3}},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}},
        {"mirrored twice and turned", {10, 0, 70}, {-2, -1, 1}},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 20;
        MeshCollider* cube = MeshObject(Mesh::Cube(), {x, 0, 0}, c.euler, c.scale);
        Transform* t = cube->transform();
        // Every face from outside, along its own normal; never from inside.
        for (Vector3 n : {Vector3::right(), Vector3::left(), Vector3::up(), Vector3::down(),
                          Vector3::forward(), Vector3::back()}) {
            Vector3 faceCentre = t->TransformPoint(n * 0.5f);
            Vector3 outward = (faceCentre - t->position()).normalized();
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(Ray(faceCentre + outward * 4, -outward), hit));
            EXPECT_EQ(hit.collider.Get(), cube);
            ExpectNear(hit.point, faceCentre, 1e-3f);
            EXPECT_GT(Vector3::Dot(hit.normal, outward), 0.0f) << "normal faces the ray";
            EXPECT_FALSE(Physics::Raycast(Ray(t->position(), outward), hit, 3))
                << "inside looks at back faces";
        }
    }
}

TEST_F(PhysicsTest, CellCentreRaysFindAWholeCellModel) {
    // A model of one whole cell, (4, 0, 5) to (5, 1, 6), scanned by rays that start at cell
    // centres and run along the axes. They pass exactly through the diagonals of the faces,
    // the seams between a face's two triangles.
    MeshObject(Mesh::Cube(), {4.5f, 0.5f, 5.5f});
    struct Scan {
        Vector3 start, direction, face;
    };
    const Scan scans[] = {
        {{4.5f, -0.5f, 5.5f}, {0, 1, 0}, {4.5f, 0, 5.5f}},
        {{4.5f, 1.5f, 5.5f}, {0, -1, 0}, {4.5f, 1, 5.5f}},
        {{3.5f, 0.5f, 5.5f}, {1, 0, 0}, {4, 0.5f, 5.5f}},
        {{5.5f, 0.5f, 5.5f}, {-1, 0, 0}, {5, 0.5f, 5.5f}},
        {{4.5f, 0.5f, 4.5f}, {0, 0, 1}, {4.5f, 0.5f, 5}},
        {{4.5f, 0.5f, 6.5f}, {0, 0, -1}, {4.5f, 0.5f, 6}},
    };
    for (const Scan& s : scans) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray(s.start, s.direction), hit))
            << s.start.x << s.start.y << s.start.z;
        ExpectNear(hit.point, s.face);
        EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
        ExpectNear(hit.normal, -s.direction);
        EXPECT_NEAR(hit.textureCoord.x, 0.5f, 1e-5f) << "face centre";
        EXPECT_NEAR(hit.textureCoord.y, 0.5f, 1e-5f);
        // From the model's own cell outwards: back faces only.
        EXPECT_FALSE(Physics::Raycast(Ray({4.5f, 0.5f, 5.5f}, s.direction), hit));
    }
}

TEST_F(PhysicsTest, MeshChangesAreFollowed) {
    auto mesh = Mesh::Quad();
    MeshCollider* collider = MeshObject(mesh);
    EXPECT_EQ(collider->triangleCount(), 2u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -3}, {0, 0, 1}, hit));

    // Edited in place, then marked changed as every mesh edit must be.
    for (Vector3& v : mesh->vertices)
        v.z += 2;
    mesh->MarkChanged();
    ASSERT_TRUE(Physics::Raycast({0, 0, -3}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, 2.0f, 1e-5f);

    collider->sharedMesh(Mesh::Cube());
    ASSERT_TRUE(Physics::Raycast({0, 0, -3}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-5f);
    EXPECT_EQ(collider->triangleCount(), 12u);

    collider->sharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 0, -3}, {0, 0, 1}));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 5));
    EXPECT_EQ(collider->triangleCount(), 0u);
}

TEST_F(PhysicsTest, BrokenMeshesLoseOnlyTheirBrokenTriangles) {
    std::vector<std::string> warnings;
    int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning)
            warnings.push_back(line);
    });
    auto mesh = Mesh::Quad();
    mesh->name = "Chipped";
    mesh->triangles = {0, 1, 2, 0, 2, 99, 3};  // second triangle points past the vertices
    mesh->uv.clear();                          // and there are no texture coordinates
    MeshObject(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-0.25f, 0.25f, -3}, {0, 0, 1}, hit)) << "the sound triangle";
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_EQ(hit.textureCoord, Vector2::zero());
    EXPECT_FALSE(Physics::Raycast({0.25f, -0.25f, -3}, {0, 0, 1})) << "the broken one is gone";
    Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Chipped"), std::string::npos);
}

}  // namespace
}  // namespace physicstest
