/*
 * Checks how Resources finds files under its root, refuses bad ones, lists folders and holds
 * textures in its cache. SetUp fills a scratch directory with small texts and PNG files and makes
 * it the root, so the paths in the tests are relative to it and carry no extension. Templates take
 * another route: they are registered in code under a path and looked up by it. The cache test
 * relies on the order of loads and on who still holds each texture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"

using namespace platform;

namespace {
class ResourcesTest : public testsupport::EngineTest {
  protected:
    // The base SetUp is hidden by this override, so it has to be called here, ahead of the rest.
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::create_directories(dir.path() / "Matrices/Medieval/treasures");
        Write("Matrices/Medieval/treasures/sword.txt", "sword");
        Write("Matrices/Medieval/treasures/axe.txt", "axe");
        Write("Matrices/Medieval/treasures/notes.bin", "x");
        std::filesystem::create_directories(dir.path() / "Palettes");
        // One pixel in the bottom right corner differs from the rest, so a picture read upside
        // down or mirrored would fail the pixel check.
        Texture2D tex(4, 2, {10, 20, 30, 255});
        tex.SetPixel(3, 0, Color32{200, 100, 50, 255});
        tex.SavePng((dir.path() / "Palettes/palette.png").string());
        // The extension fits but the content cannot be decoded, so the load gets past finding the
        // file and fails on its data.
        Write("broken.png", "not a png");
        // A PNG header that claims 12000 x 12000 pixels (RGBA), with no pixels behind it.
        Write("huge.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x2e\xe0\0\0\x2e\xe0"
                                      "\x08\x06\0\0\0\0\0\0\0",
                                      33));
        Resources::SetRoot(dir.path().string());
    }
    // Creates missing parent folders first, since ofstream makes none. The stream is a temporary
    // that closes at the end of the statement, so the file is complete when Write returns. Zero
    // bytes in text are written too, as the string carries its length.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir.path() / rel).parent_path());
        std::ofstream(dir.path() / rel) << text;
    }
    testsupport::ScratchDir dir;
};
}  // namespace

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Matrices/Medieval/treasures/sword"), "sword");
    auto tex = Resources::LoadTexture("Palettes/palette");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(tex->GetPixel32(3, 0), (Color32{200, 100, 50, 255}));  // row 0 is the bottom row
    EXPECT_EQ(Resources::LoadTexture("Palettes/palette"), tex);      // one texture per path
}

TEST_F(ResourcesTest, MissingOrBadResourcesAnswerNothing) {
    // Capturing starts before the loads, because only output written after this call is collected.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Resources::LoadText("Matrices/Medieval/treasures/nothing"), std::nullopt);
    EXPECT_EQ(Resources::LoadTexture("broken"), nullptr);
    EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("/etc/passwd"), std::nullopt);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/none"), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken"), std::string::npos);
}

TEST_F(ResourcesTest, PicturesOverTheSizeLimitAreRefusedFromTheirHeader) {
    testing::internal::CaptureStderr();
    // The file is just 33 bytes: signature, IHDR chunk and checksum. The size in the message can
    // therefore only come from the header, where 0x2ee0 is 12000.
    EXPECT_EQ(Resources::LoadTexture("huge"), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("12000 x 12000"), std::string::npos) << err;
    EXPECT_NE(err.find("at most 4096"), std::string::npos) << err;
}

TEST_F(ResourcesTest, LoadsFoldersInSortedOrder) {
    auto texts = Resources::LoadAllTexts("Matrices/Medieval/treasures");
    // Two of the three files count: notes.bin is left out. Sword was written before axe, so the
    // order comes from sorting.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, "Matrices/Medieval/treasures/axe");
    EXPECT_EQ(texts[1].second, "sword");
    EXPECT_TRUE(Resources::LoadAllTexts("Nope").empty());

    Resources::RegisterTemplate("Models/Medieval/sword", Template{"", [](GameObject&) {}});
    Resources::RegisterTemplate("Models/Medieval/axe", Template{"axe", [](GameObject&) {}});
    Resources::RegisterTemplate("Models/Medieval/deep/cup", Template{"cup", [](GameObject&) {}});
    // Only direct children are listed: deep/cup is left out here, though it loads by its own path
    // below.
    auto templates = Resources::LoadAllTemplates("Models/Medieval");
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0]->name, "axe");
    EXPECT_EQ(templates[1]->name, "sword");  // named after its path when it had no name
    EXPECT_NE(Resources::LoadTemplate("Models/Medieval/deep/cup"), nullptr);
}

// A long session meets every treasure's picture: those in use stay (one texture per path), the
// others are kept only up to the cache's budget, the least recently loaded going first.
TEST_F(ResourcesTest, UnusedPicturesAreKeptOnlyUpToTheBudget) {
    constexpr int SIDE = 512;  // 1 MB of pixels each
    // Shifting by 20 turns bytes into MB, so this makes four pictures more than the budget holds.
    constexpr int COUNT = static_cast<int>(Resources::TEXTURE_CACHE_BYTES >> 20) + 4;
    std::filesystem::create_directories(dir.path() / "Thumbnails");
    Texture2D picture(SIDE, SIDE, {90, 60, 30, 255});
    for (int i = 0; i < COUNT; ++i)
        picture.SavePng((dir.path() / ("Thumbnails/t" + std::to_string(i) + ".png")).string());
    auto name = [](int i) { return "Thumbnails/t" + std::to_string(i); };

    std::vector<std::shared_ptr<Texture2D>> held;
    for (int i = 0; i < COUNT; ++i)
        held.push_back(Resources::LoadTexture(name(i)));
    EXPECT_EQ(Resources::CachedTextureBytes(), size_t(COUNT) * SIDE * SIDE * 4);  // all in use
    for (int i = 0; i < COUNT; ++i)
        EXPECT_EQ(Resources::LoadTexture(name(i)), held[i]) << i;

    Resources::LoadTexture(name(0));  // the most recently used of them all
    // Weak pointers watch the two pictures without keeping them in use.
    std::weak_ptr<Texture2D> first = held[0], second = held[1];
    held.clear();
    // Clearing held releases the pictures, and this load then trims them. The total was 4 MB over
    // the budget, so at least four go, beginning with t1, because t0 was loaded again just before.
    Resources::LoadTexture("Palettes/palette");  // a load trims what nobody holds
    EXPECT_LE(Resources::CachedTextureBytes(), Resources::TEXTURE_CACHE_BYTES);
    EXPECT_FALSE(first.expired());                        // kept: used last
    EXPECT_TRUE(second.expired());                        // gone: the longest unused
    ASSERT_NE(Resources::LoadTexture(name(1)), nullptr);  // loaded again when asked
    // The bound is one picture wider, so it holds whether the new picture is counted before or
    // after trimming.
    EXPECT_LE(Resources::CachedTextureBytes(), Resources::TEXTURE_CACHE_BYTES + SIDE * SIDE * 4);
}
