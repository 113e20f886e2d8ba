// Sphere overlaps: the hammer blow's catch in the cube of voxels, and spheres against each kind
// of shape.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// Brute force in double precision: the unit voxels whose cube lies within `radius` of `p`.
// Voxel centres are read back from their transforms, so any arrangement of the container works
// as long as it keeps the voxels axis-aligned.
std::vector<Collider*> VoxelsWithin(const std::vector<BoxCollider*>& voxels, Vector3 p,
                                    double radius) {
    std::vector<Collider*> out;
    for (BoxCollider* v : voxels) {
        Vector3 c = v->transform()->position();
        double sq = 0;
        for (int k = 0; k < 3; ++k) {
            double lo = std::round(c[k] * 2.0) / 2.0 - 0.5, hi = lo + 1.0, x = p[k];
            double d = x < lo ? lo - x : (x > hi ? x - hi : 0.0);
            sq += d * d;
        }
        if (sq <= radius * radius)
            out.push_back(v);
    }
    return out;
}

struct BlowCase {
    const char* name;
    Vector3 point;
    int expectedCount;  // -1: only compared with the brute force
};

TEST_F(PhysicsTest, HammerBlowCatchesExactlyTheVoxelsWithinItsRadius) {
    // The cube as the level builds it: voxels under a container that the random turn rotates
    // about the vertical axis.
    GameObject* container = GameObject::Create("voxelContainer");
    container->transform()->position({5, 0, 5});
    container->transform()->eulerAngles({0, 270, 0});
    std::vector<BoxCollider*> voxels;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            for (int z = 0; z < 10; ++z)
                voxels.push_back(Box({x - 4.5f, y + 0.5f, z - 4.5f}, {}, Vector3::one(),
                                     container->transform()));

    const BlowCase cases[] = {
        {"middle of a top face", {5.5f, 10, 5.5f}, 22},
        {"cube corner", {10, 10, 10}, 7},
        {"top face off centre", {5.3f, 10, 5.6f}, -1},
        {"front face", {3.7f, 6.2f, 0}, -1},
        {"side face near an edge", {10, 9.9f, 0.2f}, -1},
        {"inside after earlier blows", {4.5f, 4.5f, 4.5f}, -1},
        {"outside, 1 from the surface", {-1, 5.5f, 5.5f}, -1},
        {"far away", {30, 30, 30}, 0},
    };
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Collider*> caught = Physics::OverlapSphere(c.point, 1.5f);
        std::vector<Collider*> expected = VoxelsWithin(voxels, c.point, 1.5);
        EXPECT_EQ(caught, expected) << "same voxels, in creation order";
        if (c.expectedCount >= 0) {
            EXPECT_EQ(static_cast<int>(caught.size()), c.expectedCount);
        }
    }

    // A blow breaks what it caught; the next blow at the same place finds the layer below.
    std::vector<Collider*> first = Physics::OverlapSphere({5.5f, 10, 5.5f}, 1.5f);
    for (Collider* c : first)
        Destroy(c->gameObject());
    Frames(1);
    std::erase_if(voxels, [&](BoxCollider* v) {
        return std::find(first.begin(), first.end(), v) != first.end();
    });
    std::vector<Collider*> second = Physics::OverlapSphere({5.5f, 8, 5.5f}, 1.5f);
    EXPECT_EQ(second, VoxelsWithin(voxels, {5.5f, 8, 5.5f}, 1.5));
    // Layer 7 (13) and layer 6 (9) under the crater, and the 4 voxels of layer 8 the first blow
    // only grazed past.
    EXPECT_EQ(second.size(), 26u);
}

struct ShapeCase {
    const char* name;
    Vector3 center;
    float radius;
    bool touching;
};

TEST_F(PhysicsTest, SphereAgainstEachShape) {
    Box({0, 0, 0}, {0, 45, 0}, {2, 1, 1});  // long axis along (0.707, 0, -0.707)
    Ball({10, 0, 0}, 1);
    MeshObject(Mesh::Quad(), {20, 0, 0});  // facing -Z, 1 x 1
    const float r2 = std::sqrt(2.0f) / 2.0f;
    const ShapeCase cases[] = {
        {"box: inside", {0.1f, 0.1f, 0.1f}, 0.01f, true},
        {"box: near its far end", {r2 * 1.2f, 0, -r2 * 1.2f}, 0.25f, true},
        {"box: past its far end", {r2 * 1.3f, 0, -r2 * 1.3f}, 0.25f, false},
        {"box: beside its long side", {r2 * 0.9f, 0, r2 * 0.9f}, 0.35f, false},
        {"box: touching its long side", {r2 * 0.9f, 0, r2 * 0.9f}, 0.45f, true},
        {"sphere: apart", {12.5f, 0, 0}, 1.4f, false},
        {"sphere: touching", {12.5f, 0, 0}, 1.5f, true},
        {"mesh: in front of the quad", {20, 0, -0.4f}, 0.5f, true},
        {"mesh: behind the quad counts too", {20.2f, 0.3f, 0.4f}, 0.5f, true},
        {"mesh: beside the quad", {21.2f, 0, 0}, 0.5f, false},
        {"mesh: off its corner", {20.9f, 0.9f, 0}, 0.5f, false},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), c.touching);
    }
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty()) << "negative radius";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0).size(), 1u) << "a point inside";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 100).size(), 3u);
    std::vector<Collider*> reused{nullptr, nullptr};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({10, 0, 0}, 0.5f, reused), 1);
    EXPECT_EQ(reused.size(), 1u) << "cleared first";
}

TEST_F(PhysicsTest, OverlapHonoursLayerMasks) {
    BoxCollider* a = Box({0, 0, 0});
    BoxCollider* b = Box({1, 0, 0});
    b->gameObject()->layer(9);
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 1, 1 << 9), (std::vector<Collider*>{b}));
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 1, ~(1 << 9)), (std::vector<Collider*>{a}));
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 1), (std::vector<Collider*>{a, b}));
}

}  // namespace
}  // namespace physicstest
