/*
 * Builds a small asset root on disk and checks how treasure models become templates: which paths
 * answer, when a world's folder is read, what a bad model logs and what a copy draws. The fixture
 * writes the files and hooks the log before a test calls Resources::SetRoot, so whatever the
 * reading logs is caught. Setting the root reads no model; the first request for a path under a
 * world's treasures folder reads that folder, and later requests are answered without reading it
 * again. Setting the root once more starts this afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/treasures/TreasureTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

using namespace platform;

namespace {

// One layer of ten rows of ten, empty but for two neighbouring cells in the last row. Both carry
// colour 3, which the triangle count and the uv check below rely on.
const char* CUBE_OF_TWO =
    "rvox 1\n"
    "color a 3\n"
    "layer 0\n"
    "..........\n..........\n..........\n..........\n..........\n"
    "..........\n..........\n..........\n..........\naa........\n";

// A resource root of its own: a palette strip, two worlds of models, one model malformed.
class TreasureTemplatesTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Texture2D strip(256, 1);
        // Red follows the index, so no two entries of the strip are equal.
        for (int i = 0; i < 256; ++i)
            strip.SetPixel(i, 0, Color32{static_cast<uint8_t>(i), 10, 20, 255});
        std::filesystem::create_directories(dir.path() / "Palettes");
        strip.SavePng(dir.File("Palettes/palette.png"));
        Write("Models/Worlds/Medieval/treasures/sword.rvox", CUBE_OF_TWO);
        // The row "aa" is the fourth line and two cells long instead of ten, hence the ":4:"
        // expected in the log.
        Write("Models/Worlds/Medieval/treasures/broken.rvox", "rvox 1\ncolor a 3\nlayer 0\naa\n");
        Write("Models/Worlds/Medieval/treasures/notes.txt", "not a model");
        Write("Models/Worlds/Sculptor/treasures/heart.rvox", CUBE_OF_TWO);
        Write("Models/Worlds/Medieval/map/World.rvox", CUBE_OF_TWO);  // not a treasure folder
        // The sink captures this, so TearDown must remove it before the fixture is destroyed.
        sink = Log::AddSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel) << text;
    }
    testsupport::ScratchDir dir;
    std::vector<std::string> logged;
    int sink = 0;
};

}  // namespace

TEST_F(TreasureTemplatesTest, EveryGoodModelOfEveryWorldAnswersByItsPath) {
    Resources::SetRoot(dir.path().string());

    const Template* sword = Resources::LoadTemplate("Models/Worlds/Medieval/treasures/sword");
    const Template* heart = Resources::LoadTemplate("Models/Worlds/Sculptor/treasures/heart");
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(sword->name, "sword");
    EXPECT_EQ(heart->name, "heart");
    EXPECT_EQ(Resources::LoadTemplate("Models/Worlds/Medieval/treasures/broken"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Models/Worlds/Medieval/treasures/notes"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Models/Worlds/Medieval/map/World"), nullptr);

    std::vector<std::string> names;
    for (const Template* t : Resources::LoadAllTemplates("Models/Worlds/Medieval/treasures"))
        names.push_back(t->name);
    // Neither the malformed model nor the text file leaves an entry behind.
    EXPECT_EQ(names, std::vector<std::string>{"sword"});
}

TEST_F(TreasureTemplatesTest, ABadModelIsLoggedWithFileAndLineWhenItsWorldIsFirstNeeded) {
    Write("Models/Worlds/Sculptor/treasures/cracked.rvox", "rvox 1\nlayer 0\nzz\n");
    // Counts the logged lines that hold the text. The log is not cleared within a test, so the
    // counts add up over both roots.
    auto mentions = [this](const std::string& what) {
        int n = 0;
        for (const std::string& line : logged)
            n += line.find(what) != std::string::npos;
        return n;
    };
    const std::string medieval = "Models/Worlds/Medieval/treasures/broken.rvox:4:";
    const std::string sculptor = "Models/Worlds/Sculptor/treasures/cracked.rvox:3:";

    Resources::SetRoot(dir.path().string());
    EXPECT_EQ(mentions(medieval) + mentions(sculptor), 0) << "no model is read at start-up";

    // Asking for one treasure reads its world, and only its world, once.
    ASSERT_NE(Resources::LoadTemplate("Models/Worlds/Medieval/treasures/sword"), nullptr);
    // A name that does not exist must not make the folder be read again; a second read would log
    // broken.rvox twice.
    EXPECT_EQ(Resources::LoadTemplate("Models/Worlds/Medieval/treasures/nothing"), nullptr);
    EXPECT_EQ(Resources::LoadAllTemplates("Models/Worlds/Medieval/treasures").size(), 1u);
    EXPECT_EQ(mentions(medieval), 1);
    EXPECT_EQ(mentions(sculptor), 0);

    EXPECT_EQ(Resources::LoadAllTemplates("Models/Worlds/Sculptor/treasures").size(), 1u);
    EXPECT_EQ(Resources::LoadTemplate("Models/Worlds/Sculptor/treasures/cracked"), nullptr);
    EXPECT_EQ(mentions(sculptor), 1);

    // A root set again is read again, when asked.
    Resources::SetRoot(dir.path().string());
    EXPECT_EQ(mentions(medieval), 1);
    ASSERT_NE(Resources::LoadTemplate("Models/Worlds/Medieval/treasures/sword"), nullptr);
    EXPECT_EQ(mentions(medieval), 2);
    // The 2 are sword and heart, though only Medieval had been read under this root; Sculptor's
    // second message shows that the call read that world too.
    EXPECT_EQ(content::TreasureTemplates::RegisterAll(), 2);
    EXPECT_EQ(mentions(sculptor), 2);
}

TEST_F(TreasureTemplatesTest, ACopyDrawsTheModelWithTheLitPaletteMaterial) {
    Resources::SetRoot(dir.path().string());
    const Template* sword = Resources::LoadTemplate("Models/Worlds/Medieval/treasures/sword");
    ASSERT_NE(sword, nullptr);
    GameObject* a = Instantiate(*sword);
    GameObject* b = Instantiate(*sword);
    auto* renderer = a->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->mesh(), nullptr);
    // Two cells have 12 faces; the 2 where they touch are left out, and the other 10 make 2
    // triangles each.
    EXPECT_EQ(renderer->mesh()->triangleCount(), 20u);  // two cells side by side
    // Colour 3 is sampled at the middle of its texel, (3 + 0.5) / 256, away from the neighbouring
    // colours.
    EXPECT_FLOAT_EQ(renderer->mesh()->uv[0].x, 3.5f / 256.0f);
    // Copies share the mesh and material, so the renderer batches them.
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->mesh(), renderer->mesh());
    const auto& material = renderer->sharedMaterial();
    EXPECT_TRUE(material->lit());
    EXPECT_EQ(material->mainTexture(), Resources::LoadTexture("Palettes/palette"));
    // Guards the line above, which two null textures would pass as well.
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture()->width(), 256);
}

TEST_F(TreasureTemplatesTest, ARootWithoutModelsRegistersNothingAndSaysNothing) {
    // The fixture's own folder already holds models, so this test needs a second, empty one.
    testsupport::ScratchDir empty;
    Resources::SetRoot(empty.path().string());
    EXPECT_EQ(content::TreasureTemplates::RegisterAll(), 0);
    EXPECT_TRUE(logged.empty());
}
