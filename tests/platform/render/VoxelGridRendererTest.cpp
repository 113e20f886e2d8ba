// The voxel grid renderer: members drawn as one mesh holding only the faces with no shown member
// in front of them, kept exact through any sequence of members going, hiding and coming back.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Render.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace platform;

using Face = std::tuple<int, int, int, int>;  // cell x, y, z and side (-x, +x, -y, +y, -z, +z)

class VoxelGridTest : public testsupport::EngineTest {
  protected:
    static constexpr int N = 6;
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        GameObject* cam = GameObject::Create("Camera");
        cam->tag("MainCamera");
        cam->AddComponent<Camera>();
        cam->transform()->position({3, 3, -25});
        container = GameObject::Create("Container");
        container->transform()->position({-1, 2, 0.5f});
        grid = container->AddComponent<VoxelGridRenderer>();
        grid->size(N, N, N);
    }
    const RenderFrame& frame() { return RenderPipeline::Current().lastFrame(); }
    // A unit cube filling cell (x, y, z) of the container.
    MeshRenderer* Voxel(int x, int y, int z, std::shared_ptr<Material> material = nullptr) {
        GameObject* go = GameObject::Create("Voxel", container->transform());
        go->transform()->localPosition({x + 0.5f, y + 0.5f, z + 0.5f});
        auto* r = go->AddComponent<MeshRenderer>(cube, material ? material : stone);
        cells[{x, y, z}] = r;
        return r;
    }
    // The faces in the grid's meshes: each quad read back from its two triangles.
    std::map<Face, int> MeshFaces() {
        std::map<Face, int> faces;
        for (const auto& part : grid->parts()) {
            const Mesh& m = *part.mesh;
            for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
                Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                        c = m.vertices[m.triangles[t + 2]];
                Vector3 n = Vector3::Cross(b - a, c - a).normalized();
                int side = -1;
                for (int axis = 0; axis < 3; ++axis) {
                    if (n[axis] > 0.99f)
                        side = axis * 2 + 1;
                    if (n[axis] < -0.99f)
                        side = axis * 2;
                }
                Vector3 inside = (a + b + c) / 3.0f - n * 0.25f;
                ++faces[{int(std::floor(inside.x)), int(std::floor(inside.y)),
                         int(std::floor(inside.z)), side}];
            }
        }
        return faces;
    }
    // By brute force: every shown voxel's sides with no shown voxel next to them, two triangles
    // each.
    std::map<Face, int> ExpectedFaces() {
        auto shown = [&](int x, int y, int z) {
            auto it = cells.find({x, y, z});
            return it != cells.end() && it->second.Get() && it->second->isVisible();
        };
        const int step[6][3] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
        std::map<Face, int> faces;
        for (auto& [cell, r] : cells) {
            auto [x, y, z] = cell;
            if (!shown(x, y, z))
                continue;
            for (int s = 0; s < 6; ++s) {
                if (!shown(x + step[s][0], y + step[s][1], z + step[s][2]))
                    faces[{x, y, z, s}] = 2;
            }
        }
        return faces;
    }

    std::shared_ptr<Mesh> cube = Mesh::Cube();
    std::shared_ptr<Material> stone = std::make_shared<Material>();
    GameObject* container = nullptr;
    VoxelGridRenderer* grid = nullptr;
    std::map<std::tuple<int, int, int>, Ref<MeshRenderer>> cells;
};

TEST_F(VoxelGridTest, MeshHoldsExactlyTheVisibleFacesAfterAnySequenceOfChanges) {
    auto other = std::make_shared<Material>();  // a second look: a part of its own
    other->mainTexture(std::make_shared<Texture2D>(2, 2));
    std::mt19937 rng(4);
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            for (int z = 0; z < N; ++z)
                if (rng() % 8 != 0) {
                    ASSERT_TRUE(
                        grid->Add(Voxel(x, y, z, rng() % 5 == 0 ? other : nullptr), x, y, z));
                }
    Frames(1);
    ASSERT_EQ(MeshFaces(), ExpectedFaces()) << "as built";
    EXPECT_EQ(grid->parts().size(), 2u);
    for (int step = 0; step < 120; ++step) {
        // A few changes a frame, of every kind a member can go through.
        for (int k = 0; k < 3; ++k) {
            auto it = std::next(cells.begin(), static_cast<long>(rng() % cells.size()));
            MeshRenderer* r = it->second.Get();
            if (!r)
                continue;
            switch (rng() % 6) {
                case 0:
                case 1:
                    DestroyImmediate(r->gameObject());
                    break;
                case 2:
                    r->enabled(!r->enabled());
                    break;
                case 3:
                    r->gameObject()->SetActive(!r->gameObject()->activeSelf());
                    break;
                case 4:
                    Destroy(r);  // the renderer alone, at the end of the frame
                    break;
                case 5:
                    r->enabled(true);
                    r->gameObject()->SetActive(true);
                    break;
            }
        }
        Frames(1);
        ASSERT_EQ(MeshFaces(), ExpectedFaces()) << "after step " << step;
    }
}

TEST_F(VoxelGridTest, MembersAreDrawnAsOneMeshInsteadOfThemselves) {
    auto red = std::make_shared<Material>(Color::red());
    red->mainTextureOffset({0.5f, 0.25f});
    red->mainTextureScale({0.5f, 0.5f});
    for (int x = 0; x < 3; ++x)
        ASSERT_TRUE(grid->Add(Voxel(x, 0, 0, x == 2 ? red : nullptr), x, 0, 0));
    Frames(1);
    ASSERT_EQ(frame().batches.size(), 1u);
    EXPECT_EQ(frame().batches[0].mesh, grid->parts()[0].mesh);
    EXPECT_EQ(frame().batches[0].instanceCount, 1u);
    // Three cubes in a row: 14 faces of 4 corners; the red one's colour and uv transform are in
    // its vertices, which stand where its own would.
    const Mesh& m = *grid->parts()[0].mesh;
    ASSERT_EQ(m.vertices.size(), 14u * 4);
    int redCorners = 0;
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        if (m.colors[i].g == 255)
            continue;  // white stone
        ++redCorners;
        EXPECT_EQ(m.colors[i].r, 255);
        EXPECT_GE(m.vertices[i].x, 2.0f);
        EXPECT_TRUE(m.uv[i].x == 0.5f || m.uv[i].x == 1.0f) << m.uv[i].x;
        EXPECT_TRUE(m.uv[i].y == 0.25f || m.uv[i].y == 0.75f) << m.uv[i].y;
    }
    EXPECT_EQ(redCorners, 5 * 4);
    Bounds b = grid->localBounds();
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));

    // A member taken out draws itself again; one more in the same frame, and the mesh follows.
    MeshRenderer* first = cells[{0, 0, 0}].Get();
    ASSERT_NE(first, nullptr);
    grid->Remove(first);
    EXPECT_EQ(first->grid(), nullptr);
    Frames(1);
    EXPECT_EQ(frame().batches.size(), 2u);
    EXPECT_EQ(grid->parts()[0].mesh->vertices.size(), 10u * 4);
    int rebuilds = grid->rebuilds();
    Frames(3);
    EXPECT_EQ(grid->rebuilds(), rebuilds) << "nothing changed, nothing rebuilt";

    // Destroying the grid hands every member back to the pipeline.
    DestroyImmediate(grid);
    Frames(1);
    ASSERT_EQ(frame().batches.size(), 1u);
    size_t drawn = 0;
    for (const RenderBatch& batch : frame().batches)
        drawn += batch.instanceCount;
    EXPECT_EQ(drawn, 3u);
    MeshRenderer* middle = cells[{1, 0, 0}].Get();
    EXPECT_EQ(middle->grid(), nullptr);
}

TEST_F(VoxelGridTest, WhatCannotJoinKeepsDrawingItself) {
    auto glass = std::make_shared<Material>();
    glass->transparent(true);
    MeshRenderer* transparent = Voxel(0, 0, 0, glass);
    MeshRenderer* outside = Voxel(0, 0, 0);
    MeshRenderer* first = Voxel(1, 1, 1);
    MeshRenderer* second = Voxel(1, 1, 1);
    GameObject* bare = GameObject::Create("NoMesh");
    auto* noMesh = bare->AddComponent<MeshRenderer>();
    EXPECT_FALSE(grid->Add(transparent, 0, 0, 0));
    EXPECT_FALSE(grid->Add(outside, N, 0, 0));
    EXPECT_FALSE(grid->Add(outside, 0, -1, 0));
    EXPECT_FALSE(grid->Add(noMesh, 2, 2, 2));
    EXPECT_TRUE(grid->Add(first, 1, 1, 1));
    EXPECT_FALSE(grid->Add(second, 1, 1, 1)) << "the cell is taken";
    EXPECT_TRUE(grid->Add(first, 1, 1, 1)) << "joining again reads it anew";
    EXPECT_EQ(grid->memberCount(), 1);
    Frames(1);
    size_t drawn = 0;
    for (const RenderBatch& batch : frame().batches)
        drawn += batch.instanceCount;
    EXPECT_EQ(drawn, 4u) << "three that draw themselves and the grid";
    grid->size(2, 2, 2);
    EXPECT_EQ(grid->memberCount(), 0);
    EXPECT_EQ(first->grid(), nullptr);
}

}  // namespace
