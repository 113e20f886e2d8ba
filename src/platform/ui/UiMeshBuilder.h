#pragma once
// Appends UI triangles to a DrawList2D, starting a new batch only when the texture, the kind of
// texture or the clip rectangle changes.
#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/DrawList2D.h"

namespace platform {

class UiMeshBuilder {
  public:
    // Appends after the batches the list already holds, never merging into them.
    explicit UiMeshBuilder(DrawList2D& list) : list_(list), first_(list.batches.size()) {}

    void Begin(const std::shared_ptr<Texture2D>& texture, bool alphaTexture, const ClipRect& clip);
    uint32_t AddVertex(Vector2 position, Vector2 uv, Color32 color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners bottom-left, top-left, top-right, bottom-right of both rectangles.
    void AddQuad(const Rect& position, const Rect& uv, Color32 color);

  private:
    DrawList2D& list_;
    size_t first_ = 0;
    UiBatch* batch_ = nullptr;
};

}  // namespace platform
