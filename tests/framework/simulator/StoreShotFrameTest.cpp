/*
 * Checks how a store picture is put together: the layout reserves a caption band at the top and
 * fits the whole game screen, with an edge around it, below. The first test checks the arithmetic
 * over several screen sizes; the second feeds one such layout to the framing and reads back single
 * pixels. Layout rows count from the top, texture rows from the bottom.
 */
#include "framework/simulator/StoreShotFrame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using framework::FrameStoreShot;
using framework::LayOutStoreShot;
using framework::StoreShotLayout;
using platform::Color32;
using platform::Texture2D;

TEST(StoreShotLayout, TheGameFitsWholeBelowTheBandOnEveryStoreSize) {
    struct Row {
        int width, height;
    };
    for (Row r :
         {Row{1080, 1920}, Row{1242, 2688}, Row{2048, 2732}, Row{1920, 1080}, Row{360, 640}}) {
        StoreShotLayout l = LayOutStoreShot(r.width, r.height);
        SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height));
        // The band takes a fifth of the height, rounded: 384 rows for a height of 1920.
        EXPECT_EQ(l.bandHeight, static_cast<int>(std::lround(r.height * 0.2f)));
        EXPECT_GE(l.gameTop - l.edge, l.bandHeight);  // the caption covers nothing of the game
        EXPECT_LE(l.gameTop + l.gameHeight + l.edge, r.height);
        EXPECT_GE(l.gameLeft - l.edge, 0);
        EXPECT_LE(l.gameLeft + l.gameWidth + l.edge, r.width);
        // the screen's shape, to a pixel, and centred
        EXPECT_NEAR(static_cast<double>(l.gameWidth) / l.gameHeight,
                    static_cast<double>(r.width) / r.height, 1.5 / l.gameHeight);
        // The margins may differ by one pixel, since an odd remainder cannot be split evenly.
        EXPECT_LE(std::abs(l.gameLeft - (r.width - l.gameLeft - l.gameWidth)), 1);
        EXPECT_GT(l.gameHeight, r.height / 2);
    }
    // A zero or negative size gives a layout of width 0.
    EXPECT_EQ(LayOutStoreShot(0, 0).gameWidth, 0);
    EXPECT_EQ(LayOutStoreShot(-5, 100).gameWidth, 0);
}

TEST(StoreShotFrame, PutsTheGameBelowTheCaptionUntouched) {
    const int w = 120, h = 200;
    StoreShotLayout l = LayOutStoreShot(w, h);
    Texture2D caption(w, h, Color32(200, 40, 40, 255));
    for (int x = 10; x < 50; ++x)  // a "caption" in the band (rows from the top 5 … 15)
        for (int y = h - 15; y < h - 5; ++y)
            caption.SetPixel(x, y, Color32(255, 255, 255, 255));
    Texture2D game(w, h, Color32(20, 200, 20, 128));  // the screen's alpha is not kept
    Texture2D shot = FrameStoreShot(caption, game, l);
    ASSERT_EQ(shot.width(), w);
    ASSERT_EQ(shot.height(), h);
    // Turns a row counted from the top into a texture row: with h = 200, row 10 is y = 189, inside
    // the white block drawn above.
    auto at = [&](int x, int top) { return shot.GetPixel32(x, h - 1 - top); };
    EXPECT_EQ(at(20, 10).r, 255);  // the caption as it was
    EXPECT_EQ(at(5, l.bandHeight - 1).r, 200);
    for (int top = l.gameTop; top < l.gameTop + l.gameHeight; ++top)
        for (int x = l.gameLeft; x < l.gameLeft + l.gameWidth; ++x) {
            // Green tells the layers apart: 200 in the game, 40 in the caption's background.
            Color32 c = at(x, top);
            ASSERT_EQ(c.g, 200) << x << "," << top;
            ASSERT_EQ(c.a, 255);
        }
    Color32 edge = at(l.gameLeft - 1, l.gameTop + 5);
    EXPECT_LT(edge.r, 200);
    EXPECT_EQ(at(0, l.gameTop + 5).r, 200);  // beside the game: the background
    // A game picture one row shorter than the caption picture is refused with an empty texture.
    EXPECT_EQ(FrameStoreShot(caption, Texture2D(w, h - 1), l).width(), 0);
}

}  // namespace
