/*
 * Checks how palettes, matrices, thumbnails and floor templates are found by world and treasure
 * name, and what is reported when they are absent or unreadable. Files are written to a scratch
 * folder, which becomes the resource root before the provider component is created and asked for
 * them. Random sculptor draws work instead on templates registered in memory, and must avoid
 * recently drawn names without getting stuck on a small folder. The path formatter is tested
 * alone, without an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/puzzle/ResourceProvider.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

using namespace platform;
using game::ResourceProvider;

namespace {
class Provider : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the random draws repeat from run to run.
        Random::InitState(5);
        std::filesystem::create_directories(dir.path() / "Palettes");
        std::filesystem::create_directories(dir.path() / "Matrices/Sculptor/treasures");
        Texture2D(256, 1, Color32{10, 20, 30, 255})
            .SavePng((dir.path() / "Palettes/palette.png").string());
        std::ofstream(dir.path() / "Matrices/Sculptor/treasures/heart.txt") << "*rbxm;1,2,3,4";
        Resources::SetRoot(dir.path().string());
        provider = GameObject::Create("Provider")->AddComponent<ResourceProvider>();
    }
    // A sculptor folder of `n` treasures named t00, t01, ... (templates are registered by path).
    void SculptorTreasures(int n, const std::string& prefix) {
        // The empty builder is enough because the draws are judged by template name alone. Two
        // digits keep the names distinct up to 100 treasures.
        for (int i = 0; i < n; ++i) {
            // snprintf cuts the name at 15 characters, so the prefix must stay short or the number
            // is lost and several templates share one path.
            char name[16];
            std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), i);
            Resources::RegisterTemplate(
                std::string(ResourceProvider::SCULPTOR_TREASURES_FOLDER) + "/" + name,
                Template{name, [](GameObject&) {}});
        }
    }
    testsupport::ScratchDir dir;
    ResourceProvider* provider = nullptr;
};
}  // namespace

TEST_F(Provider, LoadsByWorldAndTreasureName) {
    EXPECT_EQ(provider->GetPalette().GetColor(3), Color(Color32{10, 20, 30, 255}));
    auto a = provider->LoadSculptorTreasureMatrix("heart");
    auto b = provider->LoadWorldTreasureMatrix("Sculptor", "heart");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ToText(), b->ToText());
    // The loads below are meant to fail, and their messages are collected for the checks that
    // follow.
    testing::internal::CaptureStderr();
    EXPECT_EQ(provider->LoadWorldTreasureMatrix("Medieval", "nothing"), nullptr);
    EXPECT_FALSE(provider->LoadSculptorThumbnail("heart"));
    // A missing floor still gives an object that remembers its path, so the null has to be looked
    // for in GetTemplate().
    EXPECT_EQ(ResourceProvider::LoadFloorTemplate("Medieval").GetTemplate(), nullptr);
    EXPECT_EQ(ResourceProvider::LoadFloorTemplate("Medieval").GetPath(),
              "Models/Worlds/Medieval/map/Floor");
    std::string err = testing::internal::GetCapturedStderr();
    // A missing picture (a blank answer button) says which one and where it was looked for.
    EXPECT_NE(err.find("Thumbnails/Sculptor/treasures/heart"), std::string::npos) << err;
    EXPECT_NE(err.find(dir.path().string()), std::string::npos) << err;

    // A second provider removes itself; the first stays in use.
    GameObject::Create("Provider 2")->AddComponent<ResourceProvider>();
    // The removal of the second provider is checked after a frame has passed.
    Frames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<ResourceProvider>(),
              std::vector<ResourceProvider*>{provider});
}

// Twenty names with twelve remembered leave eight to choose from, enough for a draw of three.
// Thirty puzzles give 90 picks, so the memory is full from the fifth puzzle on and old names have
// to be released.
TEST_F(Provider, SculptorSolutionsAvoidTheLastTwelvePicks) {
    SculptorTreasures(20, "t");
    std::vector<std::string> history;
    for (int puzzle = 0; puzzle < 30; ++puzzle) {
        auto solutions = provider->GetRandomSculptorSolutions(3);
        ASSERT_EQ(solutions.size(), 3u);
        std::set<std::string> names;
        for (auto& s : solutions) {
            const std::string& name = s.First().name;
            names.insert(name);
            // none of the twelve picks before it
            size_t from = history.size() > 12 ? history.size() - 12 : 0;
            EXPECT_EQ(std::find(history.begin() + from, history.end(), name), history.end())
                << name;
            // Added inside the loop, so later solutions of the same puzzle are also compared with
            // this one.
            history.push_back(name);
        }
        EXPECT_EQ(names.size(), 3u);
        EXPECT_LE(provider->LastSculptorTreasures().size(), 12u);
    }
}

TEST_F(Provider, SmallFoldersStillEndTheirDraws) {
    SculptorTreasures(2, "s");
    // Three are asked for and the folder holds two, so the answer is shorter than the request.
    EXPECT_EQ(provider->GetRandomSculptorSolutions(3).size(), 2u);
    // With fewer treasures than remembered names the oldest names are forgotten: every draw ends.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(provider->GetRandomSculptorSolutions(3).size(), 2u);
}

// Text put in for a placeholder is not scanned again: the {1} inside "a{1}b" survives, while the
// template's own {1} becomes T. A repeated placeholder is filled at each place. An unknown number
// such as {2} and an unclosed brace stay as they are.
TEST(ResourceProviderFormat, EachPlaceholderIsFilledOnceLeftToRight) {
    using game::ResourceProvider;
    EXPECT_EQ(ResourceProvider::Format("Matrices/{0}/treasures/{1}", "a{1}b", "T"),
              "Matrices/a{1}b/treasures/T");
    EXPECT_EQ(ResourceProvider::Format("{0}/{1}", "{0}", "x"), "{0}/x");
    EXPECT_EQ(ResourceProvider::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(ResourceProvider::Format("{2}{0", "a", "b"), "{2}{0");
}

// A picture or palette that is there but does not read is said as such, not as missing.
TEST(ProviderPictures, ADamagedPictureIsNotCalledMissing) {
    struct Row {
        const char* what;
        std::string bytes;  // "" for no file at all
        const char* says;
    };
    // The length 29 is given because the header contains zero bytes, at the first of which a plain
    // C string would end. The bytes 00 00 2e e0 are 12000, once for the width and once for the
    // height.
    std::string huge = [] {
        // a PNG header claiming 12000 x 12000 pixels
        std::string h("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x2e\xe0\0\0\x2e\xe0\x08\x06\0\0\0", 29);
        return h + std::string(4, '\0');
    }();
    const Row rows[] = {
        {"no file", "", "is missing from the assets folder"},
        {"garbage", "not a picture at all", "cannot be read"},
        {"12000 x 12000", huge, "cannot be read"},
    };
    for (const Row& row : rows) {
        // A new engine and folder for each row keep its files and objects away from the next row.
        platform::Engine engine;
        testsupport::ScratchDir dir;
        std::filesystem::create_directories(dir.path() / "Palettes");
        std::filesystem::create_directories(dir.path() / "Thumbnails/Sculptor/treasures");
        if (!row.bytes.empty()) {
            // Binary mode keeps the line-end bytes in the PNG signature from being translated on
            // some platforms.
            std::ofstream(dir.path() / "Palettes/palette.png", std::ios::binary) << row.bytes;
            std::ofstream(dir.path() / "Thumbnails/Sculptor/treasures/heart.png", std::ios::binary)
                << row.bytes;
        }
        Resources::SetRoot(dir.path().string());
        // Capturing starts before the provider is created, because the palette message is expected
        // although the test itself does not ask for the palette.
        testing::internal::CaptureStderr();
        auto* provider = GameObject::Create("Provider")->AddComponent<ResourceProvider>();
        EXPECT_FALSE(provider->LoadSculptorThumbnail("heart"));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("the palette \"Palettes/palette\" " + std::string(row.says)),
                  std::string::npos)
            << row.what << ": " << err;
        EXPECT_NE(err.find("(\"Thumbnails/Sculptor/treasures/heart\") " + std::string(row.says)),
                  std::string::npos)
            << row.what << ": " << err;
        if (std::string(row.what) == "12000 x 12000") {
            EXPECT_NE(err.find("12000 x 12000 pixels"), std::string::npos) << err;
        }
    }
}
