#pragma once
// A backend that draws nothing and keeps count of what it was asked to draw, for tests and
// headless runs without pictures.
#include <cstddef>

#include "platform/render/RenderBackend.h"

namespace platform {

class NullRenderBackend : public RenderBackend {
  public:
    const char* name() const override { return "null"; }
    void Draw(const RenderFrame& frame) override;
    std::shared_ptr<Texture2D> ReadPixels() override { return nullptr; }

    int framesDrawn() const { return framesDrawn_; }
    size_t lastBatchCount() const { return lastBatches_; }
    size_t lastInstanceCount() const { return lastInstances_; }
    size_t lastUiBatchCount() const { return lastUiBatches_; }

  private:
    int framesDrawn_ = 0;
    size_t lastBatches_ = 0;
    size_t lastInstances_ = 0;
    size_t lastUiBatches_ = 0;
};

}  // namespace platform
