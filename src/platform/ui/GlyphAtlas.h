#pragma once
// The glyph cache shared by every text: glyph bitmaps rasterised once per face, glyph and pixel
// size, packed in rows into one coverage texture (red channel = coverage) that grows as needed.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/image/Texture2D.h"
#include "platform/math/Rect.h"
#include "platform/ui/FontFace.h"

namespace platform {

class GlyphAtlas : public EngineService {
  public:
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;  // texels, y up
        int left = 0, top = 0;                    // bitmap offset from the pen, pixels
        float scale = 1.0f;                       // drawn size / rasterised size
    };

    // The current run's atlas.
    static GlyphAtlas& Shared();
    GlyphAtlas();

    // The glyph at a pixel size, rasterised on first use; nullptr when it cannot be drawn.
    const Entry* Get(const FontFace& face, uint32_t glyph, int pixelSize);
    Rect UvOf(const Entry& e) const;
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // Changes whenever placed glyphs move (growth or a reset), so built meshes are stale.
    int layoutGeneration() const { return generation_; }
    size_t glyphCount() const { return entries_.size(); }
    // Applies the new pixels to the texture (once per frame).
    void Upload();

    static constexpr int START_SIZE = 512;
    static constexpr int MAX_SIZE = 4096;
    static constexpr int MAX_RASTER_PIXELS = 160;  // bigger sizes scale a 160 px bitmap

  private:
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    void Reset();

    struct Key {
        int face;
        uint32_t glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return (static_cast<size_t>(k.face) * 0x9E3779B1u) ^
                   (static_cast<size_t>(k.glyph) << 12) ^ static_cast<size_t>(k.size);
        }
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, bool, KeyHash> blank_;  // glyphs with nothing to draw (spaces)
    std::shared_ptr<Texture2D> texture_;
    std::vector<uint8_t> coverage_;  // size_ * size_, row 0 at the bottom
    int size_ = START_SIZE;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    bool dirty_ = false;
    int generation_ = 0;
};

}  // namespace platform
