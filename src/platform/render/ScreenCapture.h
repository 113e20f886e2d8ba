#pragma once
// Pictures of the screen: the last drawn frame as a texture, or a PNG file written once the
// current frame is drawn. Without pictures (the null renderer) both fail with a log line.
#include <memory>
#include <string>

#include "platform/image/Texture2D.h"

namespace platform {

struct ScreenCapture {
    // The frame drawn last (row 0 at the bottom); nullptr when nothing was drawn.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes this frame to `path` as PNG after it is drawn.
    static void CaptureScreenshot(const std::string& path);
};

}  // namespace platform
