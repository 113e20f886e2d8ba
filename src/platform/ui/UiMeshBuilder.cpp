/*
 * Routes vertices and indices into one current batch of the draw list, which Begin selects by
 * reusing the last batch or opening a new one. The Add methods write to that batch and open an
 * untextured, unclipped one if Begin has not run. Indices count from the start of their batch, so
 * those returned by AddVertex are valid only until Begin switches batches.
 */
#include "platform/ui/UiMeshBuilder.h"

namespace platform {

namespace {
bool SameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void UiMeshBuilder::Begin(const std::shared_ptr<Texture2D>& texture, bool alphaTexture,
                          const ClipRect& clip) {
    // Batches before first_ belong to earlier users of the list. Only the last batch is compared,
    // because joining an older one would change the drawing order.
    if (list_.batches.size() > first_) {
        UiBatch& last = list_.batches.back();
        if (last.texture == texture && last.alphaTexture == alphaTexture &&
            SameClip(last.clip, clip)) {
            batch_ = &last;
            return;
        }
    }
    UiBatch& b = list_.NewBatch();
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
    if (!batch_)
        Begin(nullptr, false, {});
    auto& vertices = batch_->vertices;
    auto& indices = batch_->indices;
    const auto i0 = static_cast<uint32_t>(vertices.size());
    const float x0 = p.xMin(), x1 = p.xMax(), y0 = p.yMin(), y1 = p.yMax();
    const float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    vertices.push_back({{x0, y0}, {u0, v0}, color});
    vertices.push_back({{x0, y1}, {u0, v1}, color});
    vertices.push_back({{x1, y1}, {u1, v1}, color});
    vertices.push_back({{x1, y0}, {u1, v0}, color});
    // Two triangles share the diagonal from bottom-left to top-right. With 4 vertices already in
    // the batch, i0 is 4 and the indices are 4, 5, 6, 6, 7, 4.
    const uint32_t quad[6] = {i0, i0 + 1, i0 + 2, i0 + 2, i0 + 3, i0};
    indices.insert(indices.end(), quad, quad + 6);
}

}  // namespace platform
