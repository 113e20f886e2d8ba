/*
 * Counts frames over the whole run, but keeps the other totals for the last frame only.
 */
#include "platform/render/NullRenderBackend.h"

namespace platform {

void NullRenderBackend::Draw(const RenderFrame& frame) {
    ++framesDrawn_;
    lastBatches_ = frame.batches.size();
    lastInstances_ = frame.instances.size();
    lastUiBatches_ = frame.ui.batches.size();
}

}  // namespace platform
