#pragma once
// What the UI hands the renderer each frame: textured, coloured triangles in screen pixels
// (origin bottom-left), in drawing order, each batch with an optional clip rectangle.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

struct UiVertex {
    Vector2 position;  // pixels
    Vector2 uv;
    Color32 color;
};

struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; width 0 means no clipping
};

struct UiBatch {
    std::shared_ptr<Texture2D> texture;  // null: plain colour
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    ClipRect clip;
    bool alphaTexture = false;  // the texture's red channel is coverage (glyph atlases)
};

struct DrawList2D {
    std::vector<UiBatch> batches;
    // Empties the list; the batches' storage is kept for the next frame's (NewBatch).
    void Clear() {
        for (UiBatch& b : batches)
            Recycle(std::move(b));
        batches.clear();
    }
    // Drops the batches from `count` on, keeping their storage.
    void Truncate(size_t count) {
        for (size_t i = count; i < batches.size(); ++i)
            Recycle(std::move(batches[i]));
        if (count < batches.size())
            batches.resize(count);
    }
    // Appends an empty batch, reusing the storage of one cleared before.
    UiBatch& NewBatch() {
        if (spare_.empty())
            return batches.emplace_back();
        batches.push_back(std::move(spare_.back()));
        spare_.pop_back();
        return batches.back();
    }

  private:
    void Recycle(UiBatch&& b) {
        b.texture.reset();
        b.vertices.clear();
        b.indices.clear();
        b.clip = {};
        b.alphaTexture = false;
        spare_.push_back(std::move(b));
    }
    std::vector<UiBatch> spare_;
};

}  // namespace platform
