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
#include "support/VoxelGridFaces.h"

namespace {
using namespace platform;

using testsupport::SideOf;
using Face = testsupport::GridFace;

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
    // The faces the grid's triangles cover (see CoveredFaces); where one does, the texture
    // coordinate and colour drawn there must be what the member's own mesh has at that point,
    // up to whole repeats of a repeating texture.
    std::map<Face, int> MeshFaces() {
        return testsupport::CoveredFaces(*grid, [this](const testsupport::GridHit& hit) {
            ExpectDrawnAsItsOwn(hit.cell, hit.side, hit.point, hit.uv, hit.color, hit.repeat);
        });
    }
    // The member in `cell`, drawing itself: what its own triangle on `side` holds at `point`.
    void ExpectDrawnAsItsOwn(const int cell[3], int side, Vector3 point, Vector2 uv, Color32 color,
                             bool repeat) {
        auto it = cells.find({cell[0], cell[1], cell[2]});
        ASSERT_TRUE(it != cells.end() && it->second.Get()) << "a face of an empty cell";
        MeshRenderer* r = it->second.Get();
        const Mesh& own = *r->mesh();
        const Material& material = *r->sharedMaterial();
        Vector3 local = point - r->transform()->localPosition();
        for (size_t t = 0; t + 2 < own.triangles.size(); t += 3) {
            const uint32_t* tri = &own.triangles[t];
            Vector3 a = own.vertices[tri[0]], b = own.vertices[tri[1]], c = own.vertices[tri[2]];
            Vector3 cross = Vector3::Cross(b - a, c - a);
            if (SideOf(cross) != side || std::abs(local[side / 2] - a[side / 2]) > 1e-5f)
                continue;
            float area = Vector3::Dot(cross, cross);
            float wa = Vector3::Dot(Vector3::Cross(c - b, local - b), cross) / area;
            float wb = Vector3::Dot(Vector3::Cross(a - c, local - c), cross) / area;
            float wc = 1.0f - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0)
                continue;
            Vector2 expected = own.uv[tri[0]] * wa + own.uv[tri[1]] * wb + own.uv[tri[2]] * wc;
            Vector2 scale = material.mainTextureScale(), offset = material.mainTextureOffset();
            expected = {expected.x * scale.x + offset.x, expected.y * scale.y + offset.y};
            for (int k = 0; k < 2; ++k) {
                float apart = uv[k] - expected[k];
                if (repeat)
                    apart -= std::round(apart);
                EXPECT_NEAR(apart, 0.0f, 1e-4f) << "texture coordinate " << k << " of cell "
                                                << cell[0] << "," << cell[1] << "," << cell[2];
            }
            Color ownColor = own.colors.empty() ? Color::white() : Color(own.colors[tri[0]]);
            Color32 tinted(ownColor * material.color());
            EXPECT_EQ(color.r, tinted.r);
            EXPECT_EQ(color.g, tinted.g);
            EXPECT_EQ(color.b, tinted.b);
            return;
        }
        ADD_FAILURE() << "the member has no triangle there";
    }
    // No cracks: every edge between two corners is walked once each way (a corner of one
    // triangle inside the edge of another would leave that edge without its partner).
    void ExpectWatertight() { EXPECT_EQ(testsupport::UnpairedEdges(*grid), 0); }
    // By brute force: every shown voxel's sides with no shown voxel next to them, each covered
    // once.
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
                    faces[{x, y, z, s}] = 1;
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
    // In the stone's part, faces that do not merge with the stone's: a tint, and half a
    // texture repeat a cell.
    auto red = std::make_shared<Material>(Color::red());
    auto half = std::make_shared<Material>();
    half->mainTextureScale({0.5f, 0.5f});
    const std::shared_ptr<Material> looks[] = {nullptr, nullptr, nullptr, other, red, half};
    std::mt19937 rng(4);
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            for (int z = 0; z < N; ++z)
                if (rng() % 8 != 0) {
                    ASSERT_TRUE(grid->Add(Voxel(x, y, z, looks[rng() % 6]), x, y, z));
                }
    Frames(1);
    ASSERT_EQ(MeshFaces(), ExpectedFaces()) << "as built";
    ExpectWatertight();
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
        ExpectWatertight();
        if (HasFailure())
            FAIL() << "after step " << step;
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
    // Three cubes in a row: the two white ones drawn as one box (5 rectangles of 4 corners),
    // the red one's 5 faces apart; the red one's colour and uv transform are in its vertices,
    // which stand where its own would.
    const Mesh& m = *grid->parts()[0].mesh;
    ASSERT_EQ(m.vertices.size(), 10u * 4);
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

size_t Triangles(VoxelGridRenderer* grid) {
    size_t n = 0;
    for (const auto& part : grid->parts())
        n += part.mesh->triangles.size() / 3;
    return n;
}

TEST_F(VoxelGridTest, AFlatWallIsOneRectangleAndAHoleInItLeavesNoCracks) {
    for (int x = 0; x < N; ++x)
        for (int y = 0; y < N; ++y)
            for (int z = 0; z < N; ++z)
                ASSERT_TRUE(grid->Add(Voxel(x, y, z), x, y, z));
    Frames(1);
    EXPECT_EQ(Triangles(grid), 6u * 2) << "a box of six sides, two triangles each";
    EXPECT_EQ(MeshFaces(), ExpectedFaces());
    // A pit in one side, a notch out of an edge and a corner off: the walls around them are
    // cut into rectangles whose edges meet smaller faces and the box's other sides.
    for (auto [x, y, z] : {std::tuple{2, 3, 0}, {2, 3, 1}, {5, 5, 2}, {0, 0, 0}, {3, 5, 5}}) {
        DestroyImmediate(cells[{x, y, z}]->gameObject());
        Frames(1);
        ASSERT_EQ(MeshFaces(), ExpectedFaces()) << "without " << x << "," << y << "," << z;
        ExpectWatertight();
    }
    EXPECT_LT(Triangles(grid), ExpectedFaces().size()) << "fewer than two a face";
}

TEST_F(VoxelGridTest, OnlyFacesThatLookTheSameDrawnAsOneMerge) {
    auto textured = [](WrapMode wrap) {
        auto texture = std::make_shared<Texture2D>(2, 2);
        texture->wrapMode = wrap;
        return texture;
    };
    auto repeat = textured(WrapMode::Repeat), clamp = textured(WrapMode::Clamp);
    auto material = [](std::shared_ptr<Texture2D> texture, Vector2 scale, Vector2 offset,
                       Color color = Color::white(), bool lit = true) {
        auto m = std::make_shared<Material>(color);
        m->mainTexture(std::move(texture));
        m->mainTextureScale(scale);
        m->mainTextureOffset(offset);
        m->lit(lit);
        return m;
    };
    auto plain = material(repeat, {1, 1}, {0, 0});
    auto coloured = Mesh::Cube();
    coloured->colors.assign(coloured->vertices.size(), Color32(200, 100, 50, 255));
    struct Case {
        const char* what;
        std::shared_ptr<Material> first, second;
        std::shared_ptr<Mesh> secondMesh;
        bool merged;
    };
    const Case cases[] = {
        {"one material", plain, plain, nullptr, true},
        {"another material that looks the same", plain, material(repeat, {1, 1}, {0, 0}), nullptr,
         true},
        {"another tint", plain, material(repeat, {1, 1}, {0, 0}, Color::red()), nullptr, false},
        {"another texture", plain, material(textured(WrapMode::Repeat), {1, 1}, {0, 0}), nullptr,
         false},
        {"unlit", plain, material(repeat, {1, 1}, {0, 0}, Color::white(), false), nullptr, false},
        {"offsets whole repeats apart", plain, material(repeat, {1, 1}, {1, -2}), nullptr, true},
        {"offsets half a repeat apart", plain, material(repeat, {1, 1}, {0.5f, 0}), nullptr, false},
        {"two repeats a cell", material(repeat, {2, 2}, {0.25f, 0}),
         material(repeat, {2, 2}, {0.25f, 0}), nullptr, true},
        {"half a repeat a cell", material(repeat, {0.5f, 0.5f}, {0, 0}),
         material(repeat, {0.5f, 0.5f}, {0, 0}), nullptr, false},
        {"one texel (scale 0)", material(repeat, {0, 0}, {0.3f, 0.5f}),
         material(repeat, {0, 0}, {0.3f, 0.5f}), nullptr, true},
        {"clamped, a whole texture a cell", material(clamp, {1, 1}, {0, 0}),
         material(clamp, {1, 1}, {0, 0}), nullptr, false},
        {"clamped, one texel", material(clamp, {0, 0}, {0.3f, 0.5f}),
         material(clamp, {0, 0}, {0.3f, 0.5f}), nullptr, true},
        {"vertex colours of its own", plain, plain, coloured, false},
        {"a copy of the cube", plain, plain, Mesh::Cube(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& [cell, r] : cells)
            if (r)
                DestroyImmediate(r->gameObject());
        cells.clear();
        ASSERT_TRUE(grid->Add(Voxel(2, 2, 2, c.first), 2, 2, 2));
        MeshRenderer* second = Voxel(3, 2, 2, c.second);
        if (c.secondMesh)
            second->mesh(c.secondMesh);
        ASSERT_TRUE(grid->Add(second, 3, 2, 2));
        Frames(1);
        // Two cubes side by side: ten faces, or the four long sides as one each.
        EXPECT_EQ(Triangles(grid), c.merged ? 12u : 20u);
        EXPECT_EQ(MeshFaces(), ExpectedFaces());
        ExpectWatertight();
    }
}

TEST_F(VoxelGridTest, MembersThatAreNotUnitCubesAreDrawnAsTheirOwnMeshes) {
    ASSERT_TRUE(grid->Add(Voxel(0, 0, 0), 0, 0, 0));
    ASSERT_TRUE(grid->Add(Voxel(1, 0, 0), 1, 0, 0));
    MeshRenderer* small = Voxel(2, 0, 0);  // half a cell across, in the middle of its cell
    small->transform()->localScale({0.5f, 0.5f, 0.5f});
    ASSERT_TRUE(grid->Add(small, 2, 0, 0));
    auto sphere = Mesh::Sphere(8, 6);
    MeshRenderer* ball = Voxel(4, 0, 0);
    ball->mesh(sphere);
    ASSERT_TRUE(grid->Add(ball, 4, 0, 0));
    Frames(1);
    // The two cubes as one box without its end at the small one (five rectangles), the small
    // one's five faces it shows, and the whole ball.
    EXPECT_EQ(Triangles(grid), 5u * 2 + 5u * 2 + sphere->triangles.size() / 3);
    const Mesh& m = *grid->parts()[0].mesh;
    int smallCorners = 0;
    for (const Vector3& v : m.vertices) {
        if (v.x > 2.0f && v.x < 3.0f) {
            ++smallCorners;
            EXPECT_TRUE(v.x == 2.25f || v.x == 2.75f) << v.x;
            EXPECT_TRUE(v.y == 0.25f || v.y == 0.75f) << v.y;
        }
    }
    EXPECT_EQ(smallCorners, 5 * 4);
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
