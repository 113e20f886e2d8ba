#pragma once
// What the UI hands the renderer each frame: textured, coloured triangles in screen pixels
// (origin bottom-left), in drawing order, each batch with an optional clip rectangle.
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
    void Clear() { batches.clear(); }
};

}  // namespace platform
