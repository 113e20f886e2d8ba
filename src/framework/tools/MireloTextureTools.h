#pragma once
// Pictures for the UI and the share flow: texture crops, PNG files, photos turned upright by
// their EXIF orientation. Every operation answers nullptr or false instead of failing.
#include <memory>
#include <string>

#include "framework/tools/ExifOrientation.h"
#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Sprite.h"

namespace framework {

class MireloTextureTools {
  public:
    using TexturePtr = std::shared_ptr<platform::Texture2D>;

    // A sprite showing the whole texture; an empty sprite for a missing or empty texture.
    static platform::Sprite TextureToSprite(const TexturePtr& texture, platform::Vector2 pivot);
    static bool SaveTextureAsPng(const TexturePtr& texture, const std::string& filePath);
    // width x height pixels; pixel (x, y) samples `source` bilinearly at
    // u = (uMax - uMin) x / (width - 1) + uMin, v = (vMax - vMin) y / (height - 1) + vMin when both
    // lie in 0..1, otherwise it is `background`. A side of one pixel samples at uMin (vMin).
    static TexturePtr CreateTexture(int width, int height, const TexturePtr& source,
                                    platform::Color background, float uMin, float uMax, float vMin,
                                    float vMax);
    // Decodes an image file (PNG, JPEG...), turns it upright and clamps its wrapping.
    static TexturePtr LoadTexture(const std::string& filePath, ExifOrientation orientation);
    // A new, turned or mirrored texture; the source itself for undefined, normal and unknown
    // values.
    static TexturePtr ApplyExifOrientation(const TexturePtr& source, ExifOrientation orientation);
};

}  // namespace framework
