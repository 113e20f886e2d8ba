/*
 * Derives a voxel matrix from a treasure's mesh and compares it with the model the mesh was built
 * from. A model becomes a mesh with the palette texture, a template and then an object with a
 * collider in the scene, from which the calculator works out cells and colour indices. The
 * treasure must therefore be created before the matrix is calculated. Texture and palette come
 * from the same strip, so a colour found on the mesh leads back to its index.
 */
#include <gtest/gtest.h>

#include "content/treasures/VoxelMeshBuilder.h"
#include "game/puzzle/Tags.h"
#include "game/puzzle/TreasureVoxelCalculator.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace platform;
using game::GameTools;
using game::TreasureVoxelCalculator;

namespace {
// A palette strip whose colour i is (i, 255 - i, 7, 255).
std::shared_ptr<Texture2D> Strip() {
    auto tex = std::make_shared<Texture2D>(256, 1);
    for (int i = 0; i < 256; ++i)
        tex->SetPixel(i, 0,
                      Color32{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 255});
    return tex;
}

class Calculator : public testsupport::EngineTest {
  protected:
    // A template of the model, built as the game's treasure templates are: mesh and palette
    // texture.
    Template ModelTemplate(const content::VoxelModel& model) {
        auto mesh = content::VoxelMeshBuilder::Build(model, "model");
        auto material = std::make_shared<Material>();
        material->mainTexture(strip);
        // The mesh and material are captured as shared pointers, so they live as long as the
        // template and are shared by the objects made from it.
        return Template{"model", [mesh, material](GameObject& go) {
                            go.AddComponent<MeshRenderer>(mesh, material);
                        }};
    }
    // Stands the model in the cube as the derivation expects and derives its matrix.
    std::unique_ptr<game::TreasureMatrix> Derive(const content::VoxelModel& model) {
        GameObject* holder = GameObject::Create("cube");
        // The middle of the cube's floor. From here model cell (4, 0, 5) comes out as matrix cell
        // (4, 0, 5), with no shift.
        holder->transform()->position({5, 0, 5});
        calc.CreateTreasure(ModelTemplate(model), holder->transform(), 1.0f);
        return calc.CalculateTreasureMatrix(palette);
    }
    std::shared_ptr<Texture2D> strip = Strip();
    // Declared after the strip because it is initialised from it, and members are built in order
    // of declaration.
    game::Palette palette{strip};
    TreasureVoxelCalculator calc;
};
}  // namespace

TEST_F(Calculator, ASingleCellKeepsItsColour) {
    content::VoxelModel model;
    model.Set(4, 0, 5, 7);
    auto m = Derive(model);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNumberVoxels(), 1);
    EXPECT_EQ(m->GetBlockColorIndex(4, 0, 5), 7);
}

TEST_F(Calculator, AnEmptyCubeGivesNoCell) {
    // No treasure was created, yet a matrix is returned, with all cells empty instead of the full
    // state of a new one.
    EXPECT_EQ(calc.CalculateTreasureMatrix(palette)->GetNumberVoxels(), 0);
}

TEST_F(Calculator, ASolidBlockGivesItsShell) {
    content::VoxelModel model;
    for (int x = 3; x < 6; ++x)
        for (int y = 2; y < 5; ++y)
            for (int z = 3; z < 6; ++z)
                model.Set(x, y, z, 30 + y);
    // The colour is 30 + y, so a wrong height would show: y = 4 gives 34 and y = 2 gives 32. Of
    // the 27 cells only the centre is enclosed on all sides and is not found.
    auto m = Derive(model);
    EXPECT_EQ(m->GetNumberVoxels(), 26);
    EXPECT_FALSE(m->HasBlock(4, 3, 4));  // the hidden centre
    EXPECT_EQ(m->GetBlockColorIndex(3, 4, 3), 34);
    EXPECT_EQ(m->GetBlockColorIndex(5, 2, 5), 32);
}

TEST_F(Calculator, CreateTreasureAndRays) {
    content::VoxelModel model;
    model.Set(5, 5, 5, 1);
    GameObject* holder = GameObject::Create("holder");
    // The last argument is a uniform scale. The template adds only a renderer, so the collider,
    // the tag and the parent checked below are the work of CreateTreasure.
    GameObject* t = calc.CreateTreasure(ModelTemplate(model), holder->transform(), 2.0f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t->tag(), game::Tags::TREASURE);
    ASSERT_NE(t->GetComponent<MeshCollider>(), nullptr);
    EXPECT_EQ(t->transform()->parent(), holder->transform());

    // The ray starts at the centre of cell (3, 4, 5), and false makes it run down the axis,
    // towards negative x.
    Ray r = TreasureVoxelCalculator::GetRay(GameTools::Axis::X, 3, 4, 5, false);
    EXPECT_EQ(r.origin, Vector3(3.5f, 4.5f, 5.5f));
    EXPECT_EQ(r.direction, Vector3(-1, 0, 0));
}
