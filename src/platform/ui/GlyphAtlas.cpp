/*
 * Caches rasterised glyphs in one square texture, packed left to right on shelves that stack
 * upwards. Get looks a glyph up, and on a miss rasterises it, finds room through Place and writes
 * its pixels to both the coverage copy and the texture. When room runs out the atlas doubles, and
 * at its size limit it is emptied and filled afresh. Writes only mark the texture dirty; Upload
 * applies them together later.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

GlyphAtlas& GlyphAtlas::Shared() {
    return Engine::Current().Service<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() {
    texture_ = std::make_shared<Texture2D>(size_, size_, Color32{0, 0, 0, 0});
    texture_->name = "ui glyph atlas";
    texture_->wrapMode = WrapMode::Clamp;
    coverage_.assign(static_cast<size_t>(size_) * size_, 0);
}

// The returned pointer survives later insertions, since unordered_map keeps its elements in place,
// but a Reset inside a later Get invalidates it.
const GlyphAtlas::Entry* GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    Key key{face.id(), glyph, pixelSize};
    if (auto it = entries_.find(key); it != entries_.end())
        return &it->second;
    if (blank_.count(key))
        return nullptr;

    int rasterSize = std::min(pixelSize, MAX_RASTER_PIXELS);
    GlyphBitmap bm;
    if (!face.Rasterize(glyph, rasterSize, bm) || bm.width == 0 || bm.height == 0) {
        // Failures are remembered as well as empty bitmaps, so neither is rasterised again until a
        // Reset.
        blank_[key] = true;
        return nullptr;
    }
    int x = 0, y = 0;
    while (!Place(bm.width, bm.height, x, y)) {
        if (size_ < MAX_SIZE) {
            Grow();
        } else {
            Log::Warning("ui: glyph atlas full; starting it again");
            Reset();
            if (!Place(bm.width, bm.height, x, y))
                return nullptr;
            break;
        }
    }
    for (int r = 0; r < bm.height; ++r) {
        int ty = y + bm.height - 1 - r;  // bitmap rows come top first
        for (int c = 0; c < bm.width; ++c) {
            uint8_t v = bm.pixels[static_cast<size_t>(r) * bm.width + c];
            coverage_[static_cast<size_t>(ty) * size_ + x + c] = v;
            texture_->SetPixel(x + c, ty, Color32{v, v, v, v});
        }
    }
    dirty_ = true;
    // Asked for 320 px, the bitmap is made at 160 and scale becomes 2.
    Entry e{x, y, bm.width, bm.height, bm.left, bm.top, static_cast<float>(pixelSize) / rasterSize};
    return &entries_.emplace(key, e).first->second;
}

Rect GlyphAtlas::UvOf(const Entry& e) const {
    float s = static_cast<float>(size_);
    return {e.x / s, e.y / s, e.width / s, e.height / s};
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    const int pad = 1;
    if (w + 2 * pad > size_ || h + 2 * pad > size_)
        return false;
    // With size 512 and the shelf filled to 500, a glyph 12 wide needs 513, so a new shelf opens
    // above the tallest glyph of this one.
    if (shelfX_ + w + pad > size_) {
        shelfY_ += shelfHeight_ + pad;
        shelfX_ = pad;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + pad > size_)
        return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + pad;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Grow() {
    int old = size_;
    size_ *= 2;
    std::vector<uint8_t> bigger(static_cast<size_t>(size_) * size_, 0);
    for (int y = 0; y < old; ++y) {
        // Rows are copied singly because the stride changes. Texel positions hold, but UvOf now
        // divides by a larger size, hence the new generation.
        std::copy_n(coverage_.begin() + static_cast<ptrdiff_t>(y) * old, old,
                    bigger.begin() + static_cast<ptrdiff_t>(y) * size_);
    }
    coverage_ = std::move(bigger);
    std::vector<Color32> px(coverage_.size());
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = {coverage_[i], coverage_[i], coverage_[i], coverage_[i]};
    texture_->Resize(size_, size_);
    texture_->SetPixels32(std::move(px));
    // The shelves keep their places; the wider rows have room again.
    dirty_ = true;
    ++generation_;
}

void GlyphAtlas::Reset() {
    entries_.clear();
    blank_.clear();
    std::fill(coverage_.begin(), coverage_.end(), 0);
    texture_->Resize(size_, size_, Color32{0, 0, 0, 0});
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    dirty_ = true;
    ++generation_;
}

void GlyphAtlas::Upload() {
    if (!dirty_)
        return;
    texture_->Apply();
    dirty_ = false;
}

}  // namespace platform
