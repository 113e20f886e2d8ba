#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/treasures/TreasureTemplates.h"
#include "game/puzzle/TreasureMatrix.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"
#include "tools/bake/TreasureBaker.h"

using content::TreasureTemplates;
using content::VoxelModel;
using platform::Resources;

namespace {

const std::string ASSETS = std::string(RUBBLEX_SOURCE_DIR) + "/assets";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The committed treasures, as (world, name).
std::vector<std::pair<std::string, std::string>> CommittedTreasures() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& world : TreasureTemplates::Worlds()) {
        for (const std::string& path :
             Resources::List(TreasureTemplates::Folder(world), {".rvox"})) {
            out.emplace_back(world, std::filesystem::path(path).filename().string());
        }
    }
    return out;
}

class TreasureBakerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(ASSETS);
    }
    void TearDown() override {
        Resources::SetRoot("assets");
        EngineTest::TearDown();
    }
};

}  // namespace

// Re-baking reproduces the committed matrix texts byte for byte, one model after another in the
// same engine (so a bake leaves nothing in the cube that the next one would hit).
TEST_F(TreasureBakerTest, ReBakingReproducesTheCommittedMatrices) {
    auto strip = Resources::LoadTexture(TreasureTemplates::PALETTE_PATH);
    ASSERT_NE(strip, nullptr);
    game::Palette palette(strip);
    auto treasures = CommittedTreasures();
    ASSERT_GE(treasures.size(), 26u);
    for (const auto& [world, name] : treasures) {
        SCOPED_TRACE(world + "/" + name);
        const platform::Template* t =
            Resources::LoadTemplate(TreasureTemplates::Folder(world) + "/" + name);
        ASSERT_NE(t, nullptr);
        std::string error;
        auto text = bake::TreasureBaker::BakeMatrixText(*t, palette, &error);
        ASSERT_TRUE(text) << error;
        EXPECT_EQ(*text, ReadFile(ASSETS + "/Matrices/" + world + "/treasures/" + name + ".txt"));
    }
}

// What the game loads for each treasure: a matrix holding exactly the model's outer cells in the
// model's colours (cells hidden inside stay stone), and a picture.
TEST_F(TreasureBakerTest, EveryCommittedMatrixIsItsModelsShellAndHasAPicture) {
    for (const auto& [world, name] : CommittedTreasures()) {
        SCOPED_TRACE(world + "/" + name);
        auto model = TreasureTemplates::LoadModel(TreasureTemplates::Folder(world) + "/" + name);
        ASSERT_TRUE(model);
        auto text = Resources::LoadText("Matrices/" + world + "/treasures/" + name);
        ASSERT_TRUE(text);
        auto matrix = game::TreasureMatrix::Load(*text);
        ASSERT_NE(matrix, nullptr);
        int mismatches = 0;
        for (int x = 0; x < VoxelModel::SIZE; ++x)
            for (int y = 0; y < VoxelModel::SIZE; ++y)
                for (int z = 0; z < VoxelModel::SIZE; ++z) {
                    bool outer = model->Filled(x, y, z) &&
                                 (!model->Filled(x - 1, y, z) || !model->Filled(x + 1, y, z) ||
                                  !model->Filled(x, y - 1, z) || !model->Filled(x, y + 1, z) ||
                                  !model->Filled(x, y, z - 1) || !model->Filled(x, y, z + 1));
                    int expected = outer ? model->Get(x, y, z) : game::TreasureMatrix::NO_BLOCK;
                    mismatches += matrix->GetBlockColorIndex(x, y, z) != expected;
                }
        EXPECT_EQ(mismatches, 0);
        auto picture = Resources::LoadTexture("Thumbnails/" + world + "/treasures/" + name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 256);
        EXPECT_EQ(picture->height(), 256);
    }
}

TEST(TreasureBakerRunTest, BakesTheChosenModelIntoTheOutputFolder) {
    testsupport::ScratchDir out;
    bake::BakeOptions options;
    options.assets = ASSETS;
    options.out = out.path().string();
    options.world = "Medieval";
    options.model = "key";
    std::vector<std::string> log;
    EXPECT_EQ(bake::TreasureBaker::Run(options, log), 0);
    std::filesystem::path matrix = out.path() / "Matrices/Medieval/treasures/key.txt";
    EXPECT_EQ(ReadFile(matrix), ReadFile(ASSETS + "/Matrices/Medieval/treasures/key.txt"));
    auto picture = platform::Texture2D::LoadPng(
        (out.path() / "Thumbnails/Medieval/treasures/key.png").string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixel32(0, 0).a, 0) << "the background is transparent";
    EXPECT_EQ(picture->GetPixel32(128, 128).a, 255) << "the key covers the middle";
    // Only the chosen model.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(matrix.parent_path()), {}), 1);
    Resources::SetRoot("assets");
}

TEST(TreasureBakerRunTest, RefusesUnknownWorldsModelsAndFolders) {
    struct Case {
        const char* name;
        std::string assets, world, model;
    };
    const Case cases[] = {
        {"no such folder", "/nonexistent/rubblex", "", ""},
        {"no such world", ASSETS, "Atlantis", ""},
        {"no such model", ASSETS, "Medieval", "spaceship"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchDir out;
        bake::BakeOptions options{c.assets, out.path().string(), c.world, c.model, false};
        std::vector<std::string> log;
        EXPECT_NE(bake::TreasureBaker::Run(options, log), 0);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().rfind("error: ", 0), 0u) << log.back();
        EXPECT_TRUE(std::filesystem::is_empty(out.path()));
    }
    Resources::SetRoot("assets");
}
