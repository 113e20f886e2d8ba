#pragma once
// A store screenshot made as frame tools make one: the caption in a band of its own across the
// top, the game's picture below it, shrunk to fit whole and centred on the caption's background,
// so nothing of the game is covered.
#include "platform/image/Texture2D.h"

namespace framework {

struct StoreShotLayout {
    static constexpr float BAND_FRACTION = 0.2f;     // the caption band, of the height
    static constexpr float MARGIN_FRACTION = 0.03f;  // around the game's picture, of the width

    int width = 0;
    int height = 0;
    int bandHeight = 0;  // rows from the top
    // the game's picture, in pixels from the top-left corner
    int gameLeft = 0;
    int gameTop = 0;
    int gameWidth = 0;
    int gameHeight = 0;
    // the thin darker edge around the picture, outside it
    int edge = 0;
};

StoreShotLayout LayOutStoreShot(int width, int height);

// The shot of `layout`'s size: `captionScreen` (the screen with the caption panel over all of
// it) with `gameScreen` (the same screen without the panel) shrunk into the layout's place. Both
// are screen captures of the layout's size; an empty picture when either is not.
platform::Texture2D FrameStoreShot(const platform::Texture2D& captionScreen,
                                   const platform::Texture2D& gameScreen,
                                   const StoreShotLayout& layout);

}  // namespace framework
