/*
 * Checks textures built in memory by saving, loading and resizing them. One PNG test writes a
 * picture with SavePng, looks at the file through ReadPngHeader, then reads its pixels back with
 * LoadPng; the other hands ReadPngHeader files it must refuse. Both write into a scratch directory
 * of their own. The resize test needs no files: it uses patterns whose filtered result is known
 * beforehand.
 */
#include "platform/image/Texture2D.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/image/PngHeader.h"
#include "support/ScratchDir.h"

namespace {

using platform::Color32;
using platform::PngChannels;
using platform::PngHeader;
using platform::ReadPngHeader;
using platform::Texture2D;

// A 3 x 2 picture whose alpha varies, so a file that keeps it differs from one that does not.
Texture2D Sample() {
    Texture2D t(3, 2);
    // Alpha runs 60, 150, 240 across a row and is never 255, so the opaque alpha expected back
    // from an Rgb file cannot be mistaken for a kept one.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            t.SetPixel(x, y, Color32(uint8_t(40 * x), uint8_t(100 * y), 200, uint8_t(60 + 90 * x)));
    return t;
}

TEST(PngFile, KeepsOrDropsTheAlphaChannel) {
    testsupport::ScratchDir dir;
    Texture2D t = Sample();
    struct Case {
        PngChannels channels;
        int colourType;
    };
    for (Case c : {Case{PngChannels::Rgba, PngHeader::COLOUR_RGBA},
                   Case{PngChannels::Rgb, PngHeader::COLOUR_RGB}}) {
        std::string path = dir.File("t" + std::to_string(c.colourType) + ".png");
        ASSERT_TRUE(t.SavePng(path, c.channels));
        std::optional<PngHeader> header = ReadPngHeader(path);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->width, 3);
        EXPECT_EQ(header->height, 2);
        EXPECT_EQ(header->bitDepth, 8);
        EXPECT_EQ(header->colourType, c.colourType);
        EXPECT_EQ(header->HasAlphaChannel(), c.channels == PngChannels::Rgba);
        auto back = Texture2D::LoadPng(path);
        ASSERT_TRUE(back);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                Color32 want = t.GetPixel32(x, y), got = back->GetPixel32(x, y);
                EXPECT_EQ(got.r, want.r);
                EXPECT_EQ(got.b, want.b);
                EXPECT_EQ(got.a, c.channels == PngChannels::Rgb ? 255 : want.a) << x << "," << y;
            }
    }
}

TEST(PngFile, AHeaderThatIsNoPngIsRefused) {
    testsupport::ScratchDir dir;
    auto write = [&](const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(dir.File(name), std::ios::binary) << bytes;
        return dir.File(name);
    };
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // Explicit lengths keep the embedded zero bytes, at which a plain C string would end.
    // "short.png" stops two bytes into the width; "zero.png" goes on through width 0, height 16,
    // depth 8 and colour type 6, so there the width is what must be refused.
    const std::string bad[] = {
        dir.File("missing.png"),
        write("empty.png", ""),
        write("text.png", "just some words, long enough to fill a header"),
        write("short.png", signature + std::string("\0\0\0\x0dIHDR\0\0", 10)),
        write("zero.png", signature + std::string("\0\0\0\x0dIHDR\0\0\0\0\0\0\0\x10\x08\x06", 18)),
    };
    for (const std::string& path : bad) {
        std::string error;
        EXPECT_FALSE(ReadPngHeader(path, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// One-pixel stripes shrunk by 4: a filter sees every stripe and gives their mean; one sample a
// pixel would give pure black or pure white stripes (aliasing).
TEST(Resized, FiltersWhatItShrinks) {
    Texture2D stripes(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.SetPixel(x, y, x % 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255));
    Texture2D small = stripes.Resized(16, 16);
    ASSERT_EQ(small.width(), 16);
    ASSERT_EQ(small.height(), 16);
    // Two pixels along each border are left out, so the way the filter treats edges does not
    // matter here. Averaging the stored bytes directly would give about 128, well outside the
    // tolerance.
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) {
            // the mean of black and white in linear light is 188 in sRGB
            EXPECT_NEAR(small.GetPixel32(x, y).r, 188, 6) << x << "," << y;
            EXPECT_EQ(small.GetPixel32(x, y).a, 255);
        }
    Texture2D flat(10, 10, Color32(30, 120, 220, 255));
    Texture2D grown = flat.Resized(25, 7);
    for (Color32 c : grown.GetPixels32()) {
        EXPECT_NEAR(c.r, 30, 1);
        EXPECT_NEAR(c.b, 220, 1);
    }
    // An empty source or a zero target side gives an empty texture.
    EXPECT_EQ(Texture2D().Resized(4, 4).width(), 0);
    EXPECT_EQ(flat.Resized(0, 4).width(), 0);
}

}  // namespace
