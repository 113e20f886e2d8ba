// The map landscapes' voxel sets: the meshes of a grid of chunks made in one walk of the set are
// the meshes each chunk makes on its own, neighbours across chunk edges included.
#include <gtest/gtest.h>

#include "content/scenes/world/VoxelShapes.h"

using namespace content;
using platform::Color32;

namespace {
void ExpectSameMesh(const platform::Mesh& a, const platform::Mesh& b, const std::string& where) {
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << where;
    for (size_t i = 0; i < a.vertices.size(); ++i)
        EXPECT_EQ(a.vertices[i], b.vertices[i]) << where << " vertex " << i;
    EXPECT_EQ(a.triangles, b.triangles) << where;
    EXPECT_EQ(a.colors, b.colors) << where;
}
}  // namespace

TEST(VoxelShapes, ChunkMeshesMadeTogetherMatchEachChunkMadeAlone) {
    VoxelSet set;
    set.Box(-7, 0, -3, 9, 2, 4, Color32(200, 40, 40, 255));  // a wall across chunk edges
    set.Box(2, 2, 0, 4, 6, 2, Color32(40, 200, 40, 255));    // a tower on it
    for (int x = -20; x < 25; x += 3)                        // scattered single voxels
        set.Set(x, (x * 7) & 3, (x * 5) % 9, Color32(40, 40, 200, 255));
    set.Set(100, 0, 0, Color32(1, 2, 3, 255));  // beyond the last edge: in no chunk
    const std::vector<int> xs{-100000, -5, 0, 3, 30};
    const std::vector<int> zs{-100000, 1, 100000};
    auto meshes = set.BuildMeshes(1.0f, {0, 0, 0}, xs, zs);
    ASSERT_EQ(meshes.size(), (xs.size() - 1) * (zs.size() - 1));
    size_t faces = 0;
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            auto alone = set.BuildMesh(1.0f, {0, 0, 0}, xs[i], xs[i + 1], zs[j], zs[j + 1]);
            const auto& together = meshes[j * (xs.size() - 1) + i];
            ExpectSameMesh(*together, *alone,
                           "chunk " + std::to_string(i) + "," + std::to_string(j));
            faces += together->triangleCount();
        }
    }
    EXPECT_GT(faces, 0u);
    // The voxel past the last edge is left out, as in a mesh of the chunks' whole range.
    auto whole = set.BuildMesh(1.0f, {0, 0, 0}, 90, 110);
    EXPECT_GT(whole->triangleCount(), 0u);
}
