// The voxel scenes' built assets: one scene's objects share them, and a change one scene makes
// to a material or mesh stays out of the next scene's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/level/LevelAssets.h"
#include "platform/core/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class LevelAssets : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    }
    static MeshRenderer* RendererOf(const Template& t) {
        GameObject* go = Instantiate(t);
        return go ? go->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    }
};

TEST_F(LevelAssets, EveryBuildHasItsOwnMaterialAndMesh) {
    struct Row {
        const char* name;
        std::function<Template()> make;
    };
    const Row rows[] = {
        {"stone voxel", content::StoneVoxelTemplate},
        {"plaster voxel", content::PlasterVoxelTemplate},
        {"coin thrower", content::CoinThrowerTemplate},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Template first = row.make();
        MeshRenderer* a = RendererOf(first);
        MeshRenderer* b = RendererOf(first);
        ASSERT_TRUE(a && b);
        // One scene's objects draw together.
        EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
        EXPECT_EQ(a->mesh(), b->mesh());
        const Color look = a->sharedMaterial()->color();
        const size_t vertices = a->mesh()->vertices.size();

        // The first scene changes its assets; the next scene's build looks as it always did.
        a->sharedMaterial()->color(Color::green());
        a->mesh()->vertices.clear();
        MeshRenderer* next = RendererOf(row.make());
        ASSERT_TRUE(next);
        EXPECT_NE(next->sharedMaterial(), a->sharedMaterial());
        EXPECT_EQ(next->sharedMaterial()->color(), look);
        EXPECT_EQ(next->mesh()->vertices.size(), vertices);
        EXPECT_GT(vertices, 0u);
    }
}

TEST_F(LevelAssets, PlasterMaterialsAreMadeForEachScene) {
    for (auto make : {content::PlasterMaterial, content::PlasterHitMaterial}) {
        auto first = make();
        const Color look = first->color();
        first->color(Color::green());
        auto next = make();
        EXPECT_NE(next, first);
        EXPECT_EQ(next->color(), look);
    }
    EXPECT_TRUE(content::PlasterMaterial()->mainTexture());
}

}  // namespace
