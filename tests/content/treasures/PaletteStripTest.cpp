#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/image/Texture2D.h"

// The committed palette strip: the bake tool maps a texel back to the first index of equal
// colour, so two equal entries would make the second unreachable.
TEST(PaletteStripTest, HoldsTwoHundredFiftySixDifferentOpaqueColours) {
    auto strip = platform::Texture2D::LoadPng(std::string(RUBBLEX_SOURCE_DIR) +
                                              "/assets/Palettes/palette.png");
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->width(), 256);
    ASSERT_EQ(strip->height(), 1);
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 256; ++i) {
        platform::Color32 c = strip->GetPixel32(i, 0);
        EXPECT_EQ(c.a, 255) << "index " << i;
        EXPECT_TRUE(seen.insert({c.r, c.g, c.b}).second)
            << "index " << i << " repeats an earlier colour";
    }
    // Index 0, where unknown colours land, is a neutral light grey.
    platform::Color32 zero = strip->GetPixel32(0, 0);
    EXPECT_GT(zero.r, 180);
    EXPECT_LT(std::abs(zero.r - zero.b), 12);
}
