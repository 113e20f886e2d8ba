/*
 * Builds a store picture in two steps: LayOutStoreShot turns a screen size into geometry, and
 * FrameStoreShot copies the caption capture and draws the shrunken game picture and its edge over
 * it. A layout without room for the game keeps gameWidth at 0, which the drawing step answers with
 * an empty picture.
 */
#include "framework/simulator/StoreShotFrame.h"

#include <algorithm>
#include <cmath>

namespace framework {

// One scale for both sides keeps the proportions. For 1000 x 1200 the band is 240 and the margin
// 30, leaving room for 940 x 900; the scale is min(0.94, 0.75), so the game becomes 750 x 900 at
// left 125, top 270, with an edge of 3.
StoreShotLayout LayOutStoreShot(int width, int height) {
    StoreShotLayout layout;
    layout.width = std::max(0, width);
    layout.height = std::max(0, height);
    layout.bandHeight =
        static_cast<int>(std::lround(layout.height * StoreShotLayout::BAND_FRACTION));
    int margin = static_cast<int>(std::lround(layout.width * StoreShotLayout::MARGIN_FRACTION));
    int roomWidth = layout.width - 2 * margin;
    int roomHeight = layout.height - layout.bandHeight - 2 * margin;
    if (roomWidth <= 0 || roomHeight <= 0)
        return layout;
    float scale = std::min(static_cast<float>(roomWidth) / layout.width,
                           static_cast<float>(roomHeight) / layout.height);
    layout.gameWidth = std::max(1, static_cast<int>(std::floor(layout.width * scale)));
    layout.gameHeight = std::max(1, static_cast<int>(std::floor(layout.height * scale)));
    layout.gameLeft = (layout.width - layout.gameWidth) / 2;
    layout.gameTop = layout.bandHeight + margin + (roomHeight - layout.gameHeight) / 2;
    layout.edge = std::clamp(margin / 8, 1, margin);
    return layout;
}

platform::Texture2D FrameStoreShot(const platform::Texture2D& captionScreen,
                                   const platform::Texture2D& gameScreen,
                                   const StoreShotLayout& layout) {
    auto fits = [&layout](const platform::Texture2D& t) {
        return t.width() == layout.width && t.height() == layout.height && layout.gameWidth > 0;
    };
    if (!fits(captionScreen) || !fits(gameScreen))
        return platform::Texture2D();
    platform::Texture2D shot = captionScreen;
    platform::Texture2D game = gameScreen.Resized(layout.gameWidth, layout.gameHeight);
    // Pictures keep row 0 at the bottom; the layout counts from the top.
    const int bottom = layout.height - layout.gameTop - layout.gameHeight;
    const int e = layout.edge;
    // Runs `e` pixels past the picture on each side. In a 1200-high shot with the game 900 high at
    // top 270, bottom is 30 and an edge of 3 gives rows 27 to 932.
    for (int y = bottom - e; y < bottom + layout.gameHeight + e; ++y)
        for (int x = layout.gameLeft - e; x < layout.gameLeft + layout.gameWidth + e; ++x) {
            int gx = x - layout.gameLeft, gy = y - bottom;
            platform::Color32 c;
            if (gx >= 0 && gy >= 0 && gx < layout.gameWidth && gy < layout.gameHeight) {
                c = game.GetPixel32(gx, gy);
            } else {
                // Each pixel is visited once, so this still reads the caption's background; a
                // channel of 200 becomes 120.
                c = shot.GetPixel32(x, y);  // the edge: the background, darker
                c = platform::Color32(uint8_t(c.r * 3 / 5), uint8_t(c.g * 3 / 5),
                                      uint8_t(c.b * 3 / 5), 255);
            }
            c.a = 255;
            shot.SetPixel(x, y, c);
        }
    return shot;
}

}  // namespace framework
