/*
 * Checks turning, sampling, sprite making and PNG storage on pictures small enough to be written
 * as letters. Picture stores one letter in the red channel of each pixel and Letters reads them
 * back, so an expected picture is a list of strings. Both turn the rows over, because the strings
 * start at the top while texture y counts from the bottom. Failures are answered with null, false
 * or a sprite that tests false.
 */
#include "framework/tools/MireloTextureTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ScratchDir.h"

namespace {

using framework::ExifOrientation;
using framework::MireloTextureTools;
using platform::Color32;
using platform::Texture2D;

// Pictures drawn as letters, top row first; each letter is one pixel whose red channel holds it.
std::shared_ptr<Texture2D> Picture(const std::vector<std::string>& rowsTopFirst) {
    int h = static_cast<int>(rowsTopFirst.size());
    // The first row sets the width, so the list must not be empty and no row may be shorter than
    // the first.
    int w = static_cast<int>(rowsTopFirst[0].size());
    auto t = std::make_shared<Texture2D>(w, h);
    for (int row = 0; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            // Row 0 lands on y = h - 1: for {"DEF", "ABC"} the D goes to (0, 1) and the A to (0,
            // 0).
            t->SetPixel(x, h - 1 - row,
                        Color32(static_cast<uint8_t>(rowsTopFirst[row][x]), 0, 0, 255));
        }
    }
    return t;
}

// Walks y from the top down, the reverse of Picture, so that a picture put through both comes back
// as the same strings.
std::vector<std::string> Letters(const Texture2D& t) {
    std::vector<std::string> rows;
    for (int y = t.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < t.width(); ++x)
            row += static_cast<char>(t.GetPixel32(x, y).r);
        rows.push_back(row);
    }
    return rows;
}

TEST(MireloTextureToolsTest, ExifOrientationTurnsPhotosUpright) {
    auto source = Picture({"DEF", "ABC"});
    struct Case {
        ExifOrientation orientation;
        std::vector<std::string> expected;
    };
    // Each row shows the picture after correction. For ROTATE_90 the left column read upwards, A
    // then D, becomes the top row; ROTATE_270 reads the right column downwards, F then C.
    const Case cases[] = {
        {ExifOrientation::ORIENTATION_FLIP_HORIZONTAL, {"FED", "CBA"}},
        {ExifOrientation::ORIENTATION_ROTATE_180, {"CBA", "FED"}},
        {ExifOrientation::ORIENTATION_FLIP_VERTICAL, {"ABC", "DEF"}},
        {ExifOrientation::ORIENTATION_TRANSPOSE, {"DA", "EB", "FC"}},
        {ExifOrientation::ORIENTATION_ROTATE_90, {"AD", "BE", "CF"}},  // a quarter turn clockwise
        {ExifOrientation::ORIENTATION_TRANSVERSE, {"CF", "BE", "AD"}},
        {ExifOrientation::ORIENTATION_ROTATE_270, {"FC", "EB", "DA"}},
    };
    for (const Case& c : cases) {
        auto turned = MireloTextureTools::ApplyExifOrientation(source, c.orientation);
        ASSERT_TRUE(turned);
        // The turned picture must be a new texture. The source is used again by the next case, so
        // a turn made in place would spoil the cases after it.
        EXPECT_NE(turned, source);
        EXPECT_EQ(Letters(*turned), c.expected) << static_cast<int>(c.orientation);
    }
    // EXIF numbers its orientations 1 to 8, with 1 for upright. That one and the values outside
    // the range give back the very same texture, not a copy.
    for (int o : {0, 1, 9, -3}) {
        EXPECT_EQ(MireloTextureTools::ApplyExifOrientation(source, static_cast<ExifOrientation>(o)),
                  source);
    }
    EXPECT_EQ(
        MireloTextureTools::ApplyExifOrientation(nullptr, ExifOrientation::ORIENTATION_ROTATE_90),
        nullptr);
}

TEST(MireloTextureToolsTest, SpritesCoverTheWholeTexture) {
    auto texture = std::make_shared<Texture2D>(6, 4);
    platform::Sprite sprite = MireloTextureTools::TextureToSprite(texture, {0.5f, 0});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.texture, texture);
    EXPECT_EQ(sprite.pixelRect(), platform::Rect(0, 0, 6, 4));
    // A null texture and one without pixels both give a sprite that tests false.
    EXPECT_FALSE(MireloTextureTools::TextureToSprite(nullptr, {0.5f, 0.5f}));
    EXPECT_FALSE(MireloTextureTools::TextureToSprite(std::make_shared<Texture2D>(), {0.5f, 0.5f}));
}

TEST(MireloTextureToolsTest, CreateTextureSamplesInsideAndFillsOutside) {
    auto source = std::make_shared<Texture2D>(2, 2, Color32(0, 200, 0, 255));
    const platform::Color background(0, 0, 1, 1);
    // u runs -0.5..1.5 over five pixels: the outer two columns fall outside the source.
    auto t = MireloTextureTools::CreateTexture(5, 3, source, background, -0.5f, 1.5f, 0, 1);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->width(), 5);
    ASSERT_EQ(t->height(), 3);
    // Column x samples u = -0.5 + x * 2 / 4, which gives -0.5, 0, 0.5, 1 and 1.5. The first and
    // last pixels sit exactly on the ends of the range, and the borders 0 and 1 still count as
    // inside.
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(t->GetPixel32(0, y), Color32(0, 0, 255, 255));
        EXPECT_EQ(t->GetPixel32(1, y), Color32(0, 200, 0, 255));  // u = 0, an edge is inside
        EXPECT_EQ(t->GetPixel32(2, y), Color32(0, 200, 0, 255));
        EXPECT_EQ(t->GetPixel32(3, y), Color32(0, 200, 0, 255));  // u = 1
        EXPECT_EQ(t->GetPixel32(4, y), Color32(0, 0, 255, 255));
    }
    // One pixel leaves no step to divide the range by, so it samples the start, 0.5. Sampling the
    // end, 3, would give the background.
    auto single = MireloTextureTools::CreateTexture(1, 1, source, background, 0.5f, 3, 0.5f, 3);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->GetPixel32(0, 0), Color32(0, 200, 0, 255));
    EXPECT_EQ(MireloTextureTools::CreateTexture(4, 4, nullptr, background, 0, 1, 0, 1), nullptr);
    EXPECT_EQ(MireloTextureTools::CreateTexture(0, 4, source, background, 0, 1, 0, 1), nullptr);
}

TEST(MireloTextureToolsTest, PngFilesRoundTripAndFailuresAnswerNull) {
    testsupport::ScratchDir dir;
    auto source = Picture({"DEF", "ABC"});
    ASSERT_TRUE(MireloTextureTools::SaveTextureAsPng(source, dir.File("photo.png")));
    // The file holds the picture unturned; the turn happens on loading, so the letters match the
    // ROTATE_90 case above. PNG is lossless, which lets the red values survive exactly.
    auto loaded = MireloTextureTools::LoadTexture(dir.File("photo.png"),
                                                  ExifOrientation::ORIENTATION_ROTATE_90);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Letters(*loaded), (std::vector<std::string>{"AD", "BE", "CF"}));
    EXPECT_EQ(loaded->wrapMode, platform::WrapMode::Clamp);

    EXPECT_FALSE(MireloTextureTools::SaveTextureAsPng(nullptr, dir.File("none.png")));
    // Saving does not create missing folders; it answers false.
    EXPECT_FALSE(MireloTextureTools::SaveTextureAsPng(source, dir.File("no/dir/x.png")));
    EXPECT_FALSE(
        MireloTextureTools::SaveTextureAsPng(std::make_shared<Texture2D>(), dir.File("e.png")));
    EXPECT_EQ(MireloTextureTools::LoadTexture(dir.File("missing.png"),
                                              ExifOrientation::ORIENTATION_NORMAL),
              nullptr);
    {
        // The block closes the stream, so the bytes are in the file before it is loaded.
        std::ofstream out(dir.File("broken.png"), std::ios::binary);
        // The first four bytes are those of a real PNG signature and the rest are not, so looking
        // at the start alone would not reject the file.
        out << "\x89PNG but not really";
    }
    EXPECT_EQ(MireloTextureTools::LoadTexture(dir.File("broken.png"),
                                              ExifOrientation::ORIENTATION_NORMAL),
              nullptr);
    // A path that names a folder fails like a missing file.
    EXPECT_EQ(
        MireloTextureTools::LoadTexture(dir.path().string(), ExifOrientation::ORIENTATION_NORMAL),
        nullptr);
}

}  // namespace
