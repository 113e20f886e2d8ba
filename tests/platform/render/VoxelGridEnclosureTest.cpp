// What a voxel grid walls in: renderers no line of sight reaches while the grid's members stand
// around them, left out of the frame until a way in opens towards the camera.
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Render.h"
#include "platform/screen/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace platform;

class VoxelGridEnclosureTest : public testsupport::EngineTest {
  public:
    static constexpr int N = 5;
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        camera = GameObject::Create("Camera");
        camera->tag("MainCamera");
        camera->AddComponent<Camera>();
        Build();
    }
    void Build() {
        if (container)
            DestroyImmediate(container);
        // Above the grid and in front of it (-z): it sees the top and the front.
        Eye({2.5f, 14, -20});
        container = GameObject::Create("Container");
        container->transform()->position({-2.5f, 0, -2.5f});
        grid = container->AddComponent<VoxelGridRenderer>();
        grid->size(N, N, N);
        // A solid block but for a hollow of 1 x 2 x 1 cells at (2, 1..2, 2).
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y)
                for (int z = 0; z < N; ++z)
                    if (!(x == 2 && z == 2 && (y == 1 || y == 2)))
                        members[x][y][z] = Voxel(x, y, z);
        // The hidden thing: a small cube in the hollow (its own mesh, so its own batch).
        GameObject* go = GameObject::Create("Hidden", container->transform());
        go->transform()->localPosition({2.5f, 2.0f, 2.5f});
        go->transform()->localScale({0.8f, 1.6f, 0.8f});
        hidden = go->AddComponent<MeshRenderer>(Mesh::Cube());
    }
    void Eye(Vector3 at) {
        camera->transform()->position(at);
        camera->transform()->LookAt({0, 2.5f, 0});
    }
    MeshRenderer* Voxel(int x, int y, int z) {
        GameObject* go = GameObject::Create("Voxel", container->transform());
        go->transform()->localPosition({x + 0.5f, y + 0.5f, z + 0.5f});
        auto* r = go->AddComponent<MeshRenderer>(cube);
        grid->Add(r, x, y, z);
        return r;
    }
    bool Drawn() {
        Frames(1);
        return grid->WallsIn(*hidden, camera->transform()->position()) == false &&
               RenderPipeline::Current().lastFrame().instances.size() == 2;  // grid + hidden
    }
    bool LeftOut() {
        Frames(1);
        return grid->WallsIn(*hidden, camera->transform()->position()) &&
               RenderPipeline::Current().lastFrame().instances.size() == 1;  // the grid alone
    }

    std::shared_ptr<Mesh> cube = Mesh::Cube();
    GameObject* camera = nullptr;
    GameObject* container = nullptr;
    VoxelGridRenderer* grid = nullptr;
    MeshRenderer* hidden = nullptr;
    MeshRenderer* members[N][N][N] = {};
};

TEST_F(VoxelGridEnclosureTest, WhatIsWalledInIsLeftOutUntilAWayInOpensTowardsTheEye) {
    EXPECT_TRUE(LeftOut()) << "the whole block";

    // A way from the hollow down to the bottom: the eye above cannot look along it.
    members[2][0][2]->gameObject()->SetActive(false);
    EXPECT_TRUE(LeftOut()) << "open towards the bottom only";
    Eye({2.5f, -14, -20});
    EXPECT_TRUE(Drawn()) << "an eye below looks in";
    Eye({2.5f, 14, -20});

    // A way to the front, two cells long: seen in the frame in which the second cell goes.
    members[2][2][1]->gameObject()->SetActive(false);
    EXPECT_TRUE(LeftOut()) << "a dead end is still walled in";
    members[2][2][0]->gameObject()->SetActive(false);
    EXPECT_TRUE(Drawn()) << "open to the front";
    members[2][2][0]->gameObject()->SetActive(true);
    EXPECT_TRUE(LeftOut()) << "closed again";

    // Cells that meet only along an edge leave no way through.
    members[2][2][1]->gameObject()->SetActive(true);
    members[1][2][1]->gameObject()->SetActive(false);
    members[1][2][0]->gameObject()->SetActive(false);
    EXPECT_TRUE(LeftOut()) << "diagonal neighbours";
}

TEST_F(VoxelGridEnclosureTest, OnlyWhatLiesWhollyInsideAndIsSeenFromOutside) {
    struct Case {
        const char* what;
        void (*change)(VoxelGridEnclosureTest&);
        bool leftOut;
    };
    const Case cases[] = {
        {"the hollow as built", [](VoxelGridEnclosureTest&) {}, true},
        {"an eye inside the grid's box",
         [](VoxelGridEnclosureTest& t) {
             t.Eye({0, 2.5f, 0.1f});
         },
         false},
        {"a box that reaches out of the grid",
         [](VoxelGridEnclosureTest& t) {
             t.hidden->transform()->localScale({0.8f, 9, 0.8f});
         },
         false},
        {"a member off the lattice",
         [](VoxelGridEnclosureTest& t) {
             t.members[0][0][0]->transform()->localPosition({0.6f, 0.5f, 0.5f});
             t.grid->Add(t.members[0][0][0], 0, 0, 0);
         },
         false},
        {"a member of the grid itself",
         [](VoxelGridEnclosureTest& t) { t.hidden = t.members[2][3][2]; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        c.change(*this);
        Frames(1);
        EXPECT_EQ(grid->WallsIn(*hidden, camera->transform()->position()), c.leftOut);
    }
}

}  // namespace
