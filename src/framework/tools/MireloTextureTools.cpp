/*
 * Makes sprites from textures, resamples or crops them, saves them as PNG and loads photos
 * upright. LoadTexture checks the path, decodes the file and passes the result through
 * ApplyExifOrientation before it sets the wrapping. New textures are filled pixel by pixel and
 * completed by one Apply call after the loops.
 */
#include "framework/tools/MireloTextureTools.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace framework {
namespace {

// UI images place themselves by their RectTransform's pivot, so the engine's sprite has no pivot
// of its own yet; when it gains one, it takes the requested pivot here.
template <class S>
void SetPivotWhenCarried(S& sprite, platform::Vector2 pivot) {
    // The test depends on the template parameter, so for a sprite type without a pivot the
    // assignment is dropped instead of failing to compile.
    if constexpr (requires { sprite.pivot = pivot; })
        sprite.pivot = pivot;
}

}  // namespace

platform::Sprite MireloTextureTools::TextureToSprite(const TexturePtr& texture,
                                                     platform::Vector2 pivot) {
    platform::Sprite sprite;
    // The sprite returned here has had no texture or rectangle assigned.
    if (!texture || texture->width() <= 0 || texture->height() <= 0)
        return sprite;
    sprite.texture = texture;
    sprite.rect = {0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height())};
    SetPivotWhenCarried(sprite, pivot);
    return sprite;
}

bool MireloTextureTools::SaveTextureAsPng(const TexturePtr& texture, const std::string& filePath) {
    if (!texture || filePath.empty())
        return false;
    if (!texture->SavePng(filePath)) {
        platform::Log::Warning("SaveTextureAsPng: cannot write '" + filePath + "'");
        return false;
    }
    return true;
}

MireloTextureTools::TexturePtr MireloTextureTools::CreateTexture(int width, int height,
                                                                 const TexturePtr& source,
                                                                 platform::Color background,
                                                                 float uMin, float uMax, float vMin,
                                                                 float vMax) {
    if (!source || width <= 0 || height <= 0)
        return nullptr;
    auto texture = std::make_shared<platform::Texture2D>(width, height);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 puts the first row on vMin and the last on vMax; a single row
        // would divide by zero, hence the separate case. Five rows over 0..1 sample at 0, 0.25,
        // 0.5, 0.75 and 1.
        float v = height > 1 ? (vMax - vMin) * y / (height - 1) + vMin : vMin;
        for (int x = 0; x < width; ++x) {
            float u = width > 1 ? (uMax - uMin) * x / (width - 1) + uMin : uMin;
            // A range wider than 0..1 gives a border: with uMin -0.5, uMax 1.5 and width 5, u runs
            // -0.5, 0, 0.5, 1, 1.5, so the first and last columns are background.
            bool inside = u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
            texture->SetPixel(x, y, inside ? source->GetPixelBilinear(u, v) : background);
        }
    }
    texture->Apply();
    return texture;
}

MireloTextureTools::TexturePtr MireloTextureTools::LoadTexture(const std::string& filePath,
                                                               ExifOrientation orientation) {
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false instead of an exception.
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec))
        return nullptr;
    std::string error;
    TexturePtr texture = platform::Texture2D::LoadPng(filePath, &error);
    if (!texture) {
        platform::Log::Warning("LoadTexture: " + error);
        return nullptr;
    }
    texture = ApplyExifOrientation(texture, orientation);
    // Set on whichever texture came back, the decoded one or a turned copy.
    texture->wrapMode = platform::WrapMode::Clamp;
    return texture;
}

MireloTextureTools::TexturePtr MireloTextureTools::ApplyExifOrientation(
    const TexturePtr& source, ExifOrientation orientation) {
    // As a number, the value can be tested for lying outside the enum too. Returning the source
    // means the caller may hold the same texture, not a copy.
    int o = static_cast<int>(orientation);
    if (!source || o < 2 || o > 8)
        return source;
    const int sw = source->width(), sh = source->height();
    // Values 5 to 8 exchange width and height: a 4 x 3 source gives a 3 x 4 result.
    const bool swapsSides = o >= 5;
    const int W = swapsSides ? sh : sw;
    const int H = swapsSides ? sw : sh;
    auto result = std::make_shared<platform::Texture2D>(W, H);
    result->name = source->name;
    result->filterMode = source->filterMode;
    result->wrapMode = source->wrapMode;
    if (!swapsSides) {
        // Walk the source; each pixel lands on its mirrored place.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                platform::Color32 c = source->GetPixel32(x, y);
                switch (orientation) {
                    case ExifOrientation::ORIENTATION_FLIP_HORIZONTAL:
                        // Column 0 of a 4 wide picture lands on column 3, and column 3 on column
                        // 0.
                        result->SetPixel(W - 1 - x, y, c);
                        break;
                    case ExifOrientation::ORIENTATION_ROTATE_180:
                        // Mirroring both axes is the same as a half turn.
                        result->SetPixel(W - 1 - x, H - 1 - y, c);
                        break;
                    default:  // ORIENTATION_FLIP_VERTICAL
                        result->SetPixel(x, H - 1 - y, c);
                        break;
                }
            }
        }
    } else {
        // Walk the destination (its sides are the source's, swapped).
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                switch (orientation) {
                    case ExifOrientation::ORIENTATION_TRANSPOSE:
                        // H is the source's width and W its height, so both indices stay inside
                        // the source. For a 4 x 3 source, result (0, 0) takes source (3, 2).
                        result->SetPixel(x, y, source->GetPixel32(H - 1 - y, W - 1 - x));
                        break;
                    case ExifOrientation::ORIENTATION_ROTATE_90:
                        // For a 4 x 3 source, result (0, 0) takes source (3, 0) and result (2, 3)
                        // takes source (0, 2).
                        result->SetPixel(x, y, source->GetPixel32(H - 1 - y, x));
                        break;
                    case ExifOrientation::ORIENTATION_TRANSVERSE:
                        // W - 1 - x stands on both sides, so this is a plain exchange of
                        // coordinates: result (a, b) takes source (b, a).
                        result->SetPixel(W - 1 - x, y, source->GetPixel32(y, W - 1 - x));
                        break;
                    default:  // ORIENTATION_ROTATE_270
                        // Here only the target column is mirrored: for a 4 x 3 source, result (2,
                        // 0) takes source (0, 0) and result (0, 3) takes source (3, 2).
                        result->SetPixel(W - 1 - x, y, source->GetPixel32(y, x));
                        break;
                }
            }
        }
    }
    result->Apply();
    return result;
}

}  // namespace framework
