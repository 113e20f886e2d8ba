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

TEST(VoxelShapes, ChunkMeshesMatchAloneAcrossTheOccupancyWordsAndHollows) {
    // The chunks' walk tests neighbours 64 cells of z at a time: sets that cross those words
    // and chunk edges that fall inside them, solid blocks with hollows and tunnels, colours
    // that change inside a block, and voxels alone at a word's first and last cell.
    struct Case {
        const char* name;
        void (*fill)(VoxelSet&);
        std::vector<int> xs, zs;
    };
    const Case cases[] = {
        {"a long wall along z",
         [](VoxelSet& v) { v.Box(0, 0, -70, 3, 4, 140, Color32(200, 40, 40, 255)); },
         {-100000, 1, 100000},
         {-100000, -5, 60, 64, 65, 100000}},
        {"a block with a hollow and a tunnel",
         [](VoxelSet& v) {
             v.Box(-10, 0, -40, 30, 20, 90, Color32(40, 200, 40, 255));
             v.Box(-10, 5, 10, 30, 7, 80, Color32(40, 40, 200, 255));  // a band of another colour
             for (int z = -40; z < 90; ++z)
                 v.Erase(5, 10, z);  // a tunnel through
             v.Erase(12, 15, 63);    // a hollow cell at a word's edge
             v.Erase(12, 15, 64);
         },
         {-100000, 0, 3, 29, 100000},
         {-100000, 0, 63, 70, 100000}},
        {"voxels alone at the words' ends",
         [](VoxelSet& v) {
             for (int z : {-64, -1, 0, 63, 64, 127, 128})
                 v.Set(z & 7, z & 3, z, Color32(10, 20, 30, 255));
         },
         {-100000, 4, 100000},
         {-100000, 0, 64, 100000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoxelSet set;
        c.fill(set);
        auto meshes = set.BuildMeshes(1.0f, {0, 0, 0}, c.xs, c.zs);
        size_t faces = 0;
        for (size_t j = 0; j + 1 < c.zs.size(); ++j) {
            for (size_t i = 0; i + 1 < c.xs.size(); ++i) {
                auto alone =
                    set.BuildMesh(1.0f, {0, 0, 0}, c.xs[i], c.xs[i + 1], c.zs[j], c.zs[j + 1]);
                const auto& together = meshes[j * (c.xs.size() - 1) + i];
                ExpectSameMesh(*together, *alone,
                               "chunk " + std::to_string(i) + "," + std::to_string(j));
                faces += together->triangleCount();
            }
        }
        EXPECT_GT(faces, 0u);
    }
}

// With an atlas (the universe's islands) the light goes into the vertices: each face's side,
// and each corner darker the more of the voxels that meet it in front of the face are there.
namespace {
struct Lit {
    platform::Vector3 at;
    uint8_t light;
};
std::vector<Lit> VerticesFacing(const platform::Mesh& mesh, platform::Vector3 normal) {
    std::vector<Lit> out;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        if (mesh.normals[i] == normal)
            out.push_back({mesh.vertices[i], mesh.colors[i].r});
    return out;
}
}  // namespace

TEST(VoxelShapes, AnAtlasMeshCarriesEachFacesSideAndItsCornersShadeInItsVertices) {
    ColourAtlas atlas;
    const Color32 stone(120, 130, 140, 255);
    VoxelSet open;
    open.Box(-2, 0, -2, 3, 1, 3, stone);
    auto flat = open.BuildMesh(1.0f, {0, 0, 0}, -10, 10, &atlas);
    auto top = VerticesFacing(*flat, {0, 1, 0});
    ASSERT_EQ(top.size(), 4u) << "an evenly lit floor is still one quad";
    for (const Lit& v : top)
        EXPECT_EQ(v.light, 255);
    for (const Lit& v : VerticesFacing(*flat, {0, 0, -1}))
        EXPECT_EQ(v.light, 219) << "a side's light: 0.86";
    EXPECT_EQ(flat->colors.size(), flat->vertices.size());

    VoxelSet blocked = open;
    blocked.Set(0, 1, 0, stone);  // a block on the floor's middle
    auto mesh = blocked.BuildMesh(1.0f, {0, 0, 0}, -10, 10, &atlas);
    int darkFloor = 0;
    for (const Lit& v : VerticesFacing(*mesh, {0, 1, 0})) {
        const bool floor = v.at.y == 1.0f;
        const bool touchesBlock = v.at.x >= 0 && v.at.x <= 1 && v.at.z >= 0 && v.at.z <= 1;
        if (!floor || !touchesBlock) {
            EXPECT_EQ(v.light, 255) << "open: the block's top and the floor away from it";
        } else {
            EXPECT_LT(v.light, 255);
            ++darkFloor;
        }
    }
    EXPECT_GT(darkFloor, 0) << "the floor darkens where the block stands on it";
    // the block's wall facing the camera: dark at its foot, lit at its top
    for (const Lit& v : VerticesFacing(*mesh, {0, 0, -1})) {
        if (v.at.z != 0.0f)
            continue;  // the floor's front edge
        if (v.at.y == 1.0f) {
            EXPECT_EQ(v.light, static_cast<uint8_t>(255.0f * 0.86f * 0.72f)) << "at its foot";
        } else {
            EXPECT_EQ(v.light, 219) << "at its top";
        }
    }
}

TEST(VoxelShapes, AtlasChunkMeshesMadeTogetherMatchEachChunkMadeAlone) {
    ColourAtlas atlas;
    VoxelSet set;
    set.Box(-7, 0, -3, 9, 2, 4, Color32(200, 40, 40, 255));
    set.Box(2, 2, 0, 4, 6, 2, Color32(40, 200, 40, 255));
    set.Set(-1, 2, 1, Color32(40, 40, 200, 255));  // a corner shut in across a chunk edge
    const std::vector<int> xs{-100000, 0, 3, 30};
    const std::vector<int> zs{-100000, 1, 100000};
    auto meshes = set.BuildMeshes(1.0f, {0, 0, 0}, xs, zs, &atlas);
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i)
            ExpectSameMesh(
                *meshes[j * (xs.size() - 1) + i],
                *set.BuildMesh(1.0f, {0, 0, 0}, xs[i], xs[i + 1], zs[j], zs[j + 1], &atlas),
                "chunk " + std::to_string(i) + "," + std::to_string(j));
}
