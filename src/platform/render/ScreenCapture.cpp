/*
 * Forwards each request to the current RenderPipeline and keeps no state of its own, adding only a
 * frame check and warnings.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/render/RenderPipeline.h"

namespace platform {

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    RenderPipeline& pipeline = RenderPipeline::Current();
    // With no frame rendered yet the pipeline is not asked to read; a null from either branch ends
    // in the warning below.
    std::shared_ptr<Texture2D> picture =
        pipeline.framesRendered() > 0 ? pipeline.ReadLastFrame() : nullptr;
    if (!picture)
        Log::Warning("screen capture: no picture of the screen is available");
    return picture;
}

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderPipeline::Current().SaveAfterFrame(path);
}

void ScreenCapture::CaptureAfterFrame(std::function<void(std::shared_ptr<Texture2D>)> take) {
    RenderPipeline::Current().CaptureAfterFrame(
        [take = std::move(take)](std::shared_ptr<Texture2D> picture) {
            // Logging does not end the callback: `take` still runs, with null, so it must check
            // its argument.
            if (!picture)
                Log::Warning("screen capture: no picture of the screen is available");
            take(std::move(picture));
        });
}

}  // namespace platform
