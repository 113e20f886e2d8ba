/*
 * Holds a picture as one vector of pixels, row after row with the bottom row first, and converts
 * it to and from PNG. PNG data has its top row first, so FromRows and EncodeToPNG each turn the
 * rows over. Loading goes from LoadPng through DecodePng to FromRows; saving goes from SavePng
 * through EncodeToPNG. Resize and FromRows call Apply themselves, while SetPixel and SetPixels32
 * leave that to their caller.
 */
#include "platform/image/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/image/backends/StbImage.h"

namespace platform {

Texture2D::Texture2D(int width, int height, Color32 fill) {
    Resize(width, height, fill);
}

// Discards the old pixels rather than scaling them. A negative side counts as 0, which gives an
// empty picture.
void Texture2D::Resize(int width, int height, Color32 fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * height_, fill);
    Apply();
}

// Coordinates outside the picture read the nearest edge pixel. The empty case has to leave first,
// since there would be no valid range to clamp to.
Color32 Texture2D::GetPixel32(int x, int y) const {
    if (pixels_.empty())
        return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (pixels_.empty())
        return Color::clear();
    // Pixel centres lie at half steps, hence the 0.5. With a width of 4, u = 0.5 gives fx = 1.5,
    // so x0 = 1 and tx = 0.5, an even mix of columns 1 and 2. At u = 0, fx is -0.5; floor gives -1
    // where a plain cast would give 0 and a negative weight.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

// Writes outside the picture are ignored, unlike reads, which clamp.
void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

// The vector must hold exactly width * height pixels; with any other count the picture stays as it
// was.
void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size())
        return;
    pixels_ = std::move(pixels);
}

namespace {
// Expects four bytes per pixel with no padding between rows. The data is copied and remains the
// caller's to free.
std::shared_ptr<Texture2D> FromRows(const unsigned char* data, int w, int h) {
    auto tex = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row =
            data + static_cast<size_t>(h - 1 - y) * w * 4;  // flip: file is top first
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2],
                                                  row[4 * x + 3]};
    }
    tex->SetPixels32(std::move(px));
    tex->Apply();
    return tex;
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::DecodePng(const std::vector<uint8_t>& bytes,
                                                std::string* error) {
    int w = 0, h = 0, n = 0;
    // The header is read first: a picture that claims a huge size is refused before any memory
    // is taken for it.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n) &&
        (w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE)) {
        if (error)
            *error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) +
                     " pixels; pictures are at most " + std::to_string(MAX_PICTURE_SIDE) +
                     " on a side";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file stores, which is the layout FromRows reads; n
    // receives the file's own channel count.
    unsigned char* data =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        if (error)
            *error = std::string("not a readable picture: ") + stbi_failure_reason();
        return nullptr;
    }
    auto tex = FromRows(data, w, h);
    stbi_image_free(data);
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (error)
            *error = "cannot open '" + path + "'";
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    unsigned char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    // Collected even if the caller wants no message, so that the path can be put in front of the
    // decoder's reason.
    std::string why;
    auto tex = DecodePng(bytes, &why);
    if (!tex && error)
        *error = "'" + path + "': " + why;
    return tex;
}

std::vector<uint8_t> Texture2D::EncodeToPNG(PngChannels channels) const {
    std::vector<uint8_t> out;
    if (pixels_.empty())
        return out;
    const int n = channels == PngChannels::Rgb ? 3 : 4;
    std::vector<unsigned char> rows(static_cast<size_t>(width_) * height_ * n);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color32& c = pixels_[static_cast<size_t>(y) * width_ + x];
            // Turns the rows over and packs n bytes per pixel. In a 2 x 2 picture with n = 3, the
            // pixel x = 1, y = 0 goes to (1 * 2 + 1) * 3 = 9, the end of the last row.
            unsigned char* p = &rows[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * n];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            if (n == 4)
                p[3] = c.a;
        }
    }
    // The callback is a plain function pointer, so the lambda captures nothing and reaches the
    // output vector through ctx.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width_, height_, n, rows.data(), width_ * n);
    return out;
}

bool Texture2D::SavePng(const std::string& path, PngChannels channels) const {
    std::vector<uint8_t> bytes = EncodeToPNG(channels);
    // An empty picture leaves before fopen, which would truncate a file already at the path.
    if (bytes.empty())
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write. Its
    // result counts too, because buffered bytes may only reach the file then.
    return std::fclose(f) == 0 && ok;
}

// An empty source or a side below 1 gives an empty texture.
Texture2D Texture2D::Resized(int width, int height) const {
    if (pixels_.empty() || width < 1 || height < 1)
        return Texture2D();
    Texture2D out(width, height);
    // Color32 is four bytes in RGBA order, so the pixel vectors are the rows stb reads and writes
    // (bottom row first in both, which a resize does not mind).
    static_assert(sizeof(Color32) == 4);
    std::vector<Color32> px(static_cast<size_t>(width) * height);
    // The sRGB variant blends colours in linear light. The zero strides mean tightly packed rows;
    // 4 is the channel count and 3 the index of alpha, which is treated as linear and weights the
    // colours.
    stbir_resize_uint8_srgb(reinterpret_cast<const unsigned char*>(pixels_.data()), width_, height_,
                            0, reinterpret_cast<unsigned char*>(px.data()), width, height, 0, 4, 3,
                            0);
    out.SetPixels32(std::move(px));
    out.filterMode = filterMode;
    out.wrapMode = wrapMode;
    return out;
}

}  // namespace platform
