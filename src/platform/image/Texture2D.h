#pragma once
// A picture in memory with readable and writable pixels (RGBA, 8 bits a channel). Row 0 is the
// bottom row, as texel (x, 0) of the palette strip is its bottom-left texel. The renderer
// uploads it again when its version changes (after Apply).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

enum class FilterMode { Point, Bilinear };
// What a PNG file keeps: the four channels, or the colour alone (no alpha channel in the file).
enum class PngChannels { Rgba, Rgb };
enum class WrapMode { Repeat, Clamp };

class Texture2D {
  public:
    static constexpr int MAX_PICTURE_SIDE = 4096;  // larger PNG files are refused
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    // Reads outside the picture clamp to its edge; writes outside are ignored.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    // Bilinear read at texture coordinates (0..1, v up).
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel(x, y, Color32(c)); }
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    void SetPixels32(std::vector<Color32> pixels);  // must hold width * height colours
    void Resize(int width, int height, Color32 fill = {0, 0, 0, 0});
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    // PNG in and out (top row first in the file, as every PNG is).
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path,
                                              std::string* error = nullptr);
    static std::shared_ptr<Texture2D> DecodePng(const std::vector<uint8_t>& bytes,
                                                std::string* error = nullptr);
    std::vector<uint8_t> EncodeToPNG(PngChannels channels = PngChannels::Rgba) const;
    bool SavePng(const std::string& path, PngChannels channels = PngChannels::Rgba) const;

    // The picture at another size, each pixel filtered from all the pixels it covers (a
    // shrinking by 4 weighs 4 x 4 and more, so fine patterns do not alias), in sRGB. An empty
    // picture or a size below 1 gives an empty picture.
    Texture2D Resized(int width, int height) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;  // row 0 at the bottom
    uint64_t version_ = 1;
};

}  // namespace platform
