#include "platform/ui/UiMeshBuilder.h"

namespace platform {

namespace {
bool SameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void UiMeshBuilder::Begin(const std::shared_ptr<Texture2D>& texture, bool alphaTexture,
                          const ClipRect& clip) {
    if (list_.batches.size() > first_) {
        UiBatch& last = list_.batches.back();
        if (last.texture == texture && last.alphaTexture == alphaTexture &&
            SameClip(last.clip, clip)) {
            batch_ = &last;
            return;
        }
    }
    UiBatch& b = list_.batches.emplace_back();
    b.texture = texture;
    b.alphaTexture = alphaTexture;
    b.clip = clip;
    batch_ = &b;
}

uint32_t UiMeshBuilder::AddVertex(Vector2 position, Vector2 uv, Color32 color) {
    if (!batch_)
        Begin(nullptr, false, {});
    batch_->vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(batch_->vertices.size() - 1);
}

void UiMeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (!batch_)
        Begin(nullptr, false, {});
    batch_->indices.insert(batch_->indices.end(), {a, b, c});
}

void UiMeshBuilder::AddQuad(const Rect& p, const Rect& uv, Color32 color) {
    uint32_t i0 = AddVertex({p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, color);
    uint32_t i1 = AddVertex({p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, color);
    uint32_t i2 = AddVertex({p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, color);
    uint32_t i3 = AddVertex({p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, color);
    AddTriangle(i0, i1, i2);
    AddTriangle(i2, i3, i0);
}

}  // namespace platform
