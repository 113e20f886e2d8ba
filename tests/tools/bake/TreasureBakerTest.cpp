#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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

std::string CellName(int x, int y, int z) {
    std::ostringstream s;
    s << "(" << x << ", " << y << ", " << z << ")";
    return s.str();
}

// A treasure must keep off the cube's outer layer: it may fill only x 1 ... 8, z 1 ... 8 and
// y 0 ... 8 (the bottom layer rests on the pedestal, unseen), or a part of it would show on the
// surface of the untouched cube. Lists every filled cell outside that, as "(x, y, z)".
template <typename Filled>
std::vector<std::string> CellsOnTheOuterLayer(Filled filled) {
    std::vector<std::string> out;
    for (int x = 0; x < VoxelModel::SIZE; ++x)
        for (int y = 0; y < VoxelModel::SIZE; ++y)
            for (int z = 0; z < VoxelModel::SIZE; ++z) {
                bool inner = x >= 1 && x <= 8 && z >= 1 && z <= 8 && y <= 8;
                if (filled(x, y, z) && !inner)
                    out.push_back(CellName(x, y, z));
            }
    return out;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::ostringstream out;
    for (const std::string& cell : cells)
        out << (&cell == &cells.front() ? "" : " ") << cell;
    return out.str();
}

class TreasureBakerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(ASSETS);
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

// No committed treasure gives itself away on the surface of the untouched cube: neither its model
// nor its matrix fills a cell of the outer layer.
TEST_F(TreasureBakerTest, EveryCommittedTreasureStaysInsideTheInnerCells) {
    auto treasures = CommittedTreasures();
    ASSERT_GE(treasures.size(), 26u);
    for (const auto& [world, name] : treasures) {
        std::ostringstream labelText;
        labelText << world << "/" << name;
        const std::string label = labelText.str();
        auto model = TreasureTemplates::LoadModel(TreasureTemplates::Folder(world) + "/" + name);
        ASSERT_TRUE(model) << label;
        auto modelCells =
            CellsOnTheOuterLayer([&](int x, int y, int z) { return model->Filled(x, y, z); });
        EXPECT_TRUE(modelCells.empty())
            << "model " << label << ".rvox fills outer cells " << Joined(modelCells);
        auto text = Resources::LoadText("Matrices/" + world + "/treasures/" + name);
        ASSERT_TRUE(text) << label;
        auto matrix = game::TreasureMatrix::Load(*text);
        ASSERT_NE(matrix, nullptr) << label;
        auto matrixCells = CellsOnTheOuterLayer([&](int x, int y, int z) {
            return matrix->GetBlockColorIndex(x, y, z) != game::TreasureMatrix::NO_BLOCK;
        });
        EXPECT_TRUE(matrixCells.empty())
            << "matrix " << label << ".txt fills outer cells " << Joined(matrixCells);
    }
}

// The six worlds hold at least a treasure for each of their 29 levels, the sculptor at least 24.
TEST_F(TreasureBakerTest, EveryWorldHasItsTreasures) {
    std::map<std::string, int> count;
    for (const auto& [world, name] : CommittedTreasures())
        ++count[world];
    for (const char* world : {"Medieval", "Western", "Jungle", "City", "Pirate", "Polar"})
        EXPECT_GE(count[world], 29) << world;
    EXPECT_GE(count["Sculptor"], 24);
}

// The check above: every face of the outer layer but the bottom is refused, the inner cells
// next to it are not.
TEST(TreasureOuterLayerTest, RefusesEveryOuterFaceButTheBottom) {
    struct Case {
        int x, y, z;
        bool outer;
    };
    const Case cases[] = {
        {0, 4, 4, true},  {9, 4, 4, true},  {4, 4, 0, true},  {4, 4, 9, true},  {4, 9, 4, true},
        {0, 0, 0, true},  {9, 9, 9, true},  {1, 9, 1, true},  {4, 0, 4, false}, {1, 0, 1, false},
        {8, 8, 8, false}, {1, 8, 8, false}, {8, 0, 1, false},
    };
    for (const Case& c : cases) {
        auto cells = CellsOnTheOuterLayer(
            [&](int x, int y, int z) { return x == c.x && y == c.y && z == c.z; });
        const std::string cell = CellName(c.x, c.y, c.z);
        if (c.outer) {
            EXPECT_EQ(cells, std::vector<std::string>{cell});
        } else {
            EXPECT_TRUE(cells.empty()) << cell << " is inside: " << Joined(cells);
        }
    }
}

TEST(TreasureBakerRunTest, BakesTheChosenModelIntoTheOutputFolder) {
    testsupport::ScratchDir out;
    bake::BakeOptions options;
    options.assets = ASSETS;
    options.out = out.path().string();
    options.world = "Medieval";
    options.model = "key";
    std::vector<std::string> progress;
    options.progress = [&](const std::string& line) { progress.push_back(line); };
    std::vector<std::string> log;
    EXPECT_EQ(bake::TreasureBaker::Run(options, log), 0);
    // Each line reaches the progress as it is made: the treasure numbered, then the total.
    EXPECT_EQ(progress, log);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("[1/1] Medieval/key: ", 0), 0u) << log[0];
    EXPECT_EQ(log[1].rfind("1 treasures baked, 0 failed, in ", 0), 0u) << log[1];
    std::filesystem::path matrix = out.path() / "Matrices/Medieval/treasures/key.txt";
    EXPECT_EQ(ReadFile(matrix), ReadFile(ASSETS + "/Matrices/Medieval/treasures/key.txt"));
    auto picture = platform::Texture2D::LoadPng(
        (out.path() / "Thumbnails/Medieval/treasures/key.png").string());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetPixel32(0, 0).a, 0) << "the background is transparent";
    EXPECT_EQ(picture->GetPixel32(128, 128).a, 255) << "the key covers the middle";
    // Only the chosen model.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(matrix.parent_path()), {}), 1);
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
}
