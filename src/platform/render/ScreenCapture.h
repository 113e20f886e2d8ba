#pragma once
// Pictures of the screen: the last drawn frame as a texture, or a PNG file written once the
// current frame is drawn. Without pictures (the null renderer) both fail with a log line.
#include <functional>
#include <memory>
#include <string>

#include "platform/image/Texture2D.h"

namespace platform {

struct ScreenCapture {
    // The frame drawn last (row 0 at the bottom); nullptr when nothing was drawn.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes this frame to `path` as PNG after it is drawn (its colour; no alpha channel).
    static void CaptureScreenshot(const std::string& path);
    // Hands this frame to `take` once it is drawn (nullptr without pictures, logged).
    static void CaptureAfterFrame(std::function<void(std::shared_ptr<Texture2D>)> take);
};

}  // namespace platform
