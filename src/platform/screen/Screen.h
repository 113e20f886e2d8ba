#pragma once
// The screen the game draws on: size in pixels, pixel density and the safe area. The window
// (or the headless runner) sets them; the game and the UI read them.
#include "platform/math/Vector2.h"

namespace platform {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
};

struct Screen {
    static int width();
    static int height();
    static float dpi();
    static SafeArea safeArea();
    static bool fullScreen();

    // set by the window backend and the headless runner
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(SafeArea area);  // a zero area means the whole screen
    static void SetFullScreenFlag(bool fullScreen);
};

}  // namespace platform
