/*
 * Lays the PNG files of one folder out as a grid of labelled tiles and saves the grid as a single
 * PNG. Write calls Make, which lists the files, loads every picture before any drawing starts,
 * works out the sheet size and then paints tile by tile. FillRect, DrawPicture and DrawText all
 * put their pixels down through Blend, which does the clipping. The layout is computed from the
 * top down while Texture2D rows count from the bottom, so y is flipped with the sheet height
 * before a pixel is touched.
 */
#include "tools/bake/ContactSheet.h"

#include <algorithm>
#include <filesystem>

#include "platform/ui/FontFace.h"
#include "platform/ui/SystemFonts.h"

namespace bake {

namespace fs = std::filesystem;
using platform::Color32;
using platform::Texture2D;

namespace {

constexpr int MARGIN = 16;
constexpr int GAP = 10;
constexpr int LABEL_HEIGHT = 22;
constexpr int LABEL_PIXELS = 15;
constexpr int TITLE_HEIGHT = 34;
constexpr int TITLE_PIXELS = 20;
constexpr Color32 BACKGROUND = {226, 236, 244, 255};
constexpr Color32 TILE = {244, 248, 251, 255};
constexpr Color32 INK = {40, 44, 52, 255};

// Source-over of `c` with coverage `alpha` (0 ... 1) onto the sheet pixel (x, y).
void Blend(Texture2D& sheet, int x, int y, Color32 c, float alpha) {
    // Pixels off the sheet are dropped here, so callers may pass shapes that stick out past an
    // edge.
    if (x < 0 || y < 0 || x >= sheet.width() || y >= sheet.height() || alpha <= 0)
        return;
    Color32 d = sheet.GetPixel32(x, y);
    auto mix = [alpha](uint8_t a, uint8_t b) {
        // The cast truncates, so 0.5 is added to round: from 244 towards 40 at alpha 0.3 gives
        // 182.8, stored as 183. b - a is computed as int and may be negative.
        return static_cast<uint8_t>(a + (b - a) * std::min(alpha, 1.0f) + 0.5f);
    };
    sheet.SetPixel(x, y, Color32{mix(d.r, c.r), mix(d.g, c.g), mix(d.b, c.b), 255});
}

// Unlike the two functions below, y0 is the bottom row in the texture's own bottom-up order.
void FillRect(Texture2D& sheet, int x0, int y0, int w, int h, Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            Blend(sheet, x, y, c, 1.0f);
}

// Draws `picture` scaled into the square of `size` whose top-left corner is (left, top) in
// top-down sheet coordinates; each sheet pixel averages the source pixels it covers.
void DrawPicture(Texture2D& sheet, const Texture2D& picture, int left, int top, int size) {
    // Source pixels per sheet pixel, taken separately for each axis, so a picture that is not
    // square is stretched to fill the square.
    const float sx = picture.width() / static_cast<float>(size);
    const float sy = picture.height() / static_cast<float>(size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // At 256 source pixels on 160, sx is 1.6 and px = 1 covers columns 1 and 2. When
            // enlarging, both ends can truncate to the same column; the max keeps at least one.
            int x0 = static_cast<int>(px * sx),
                x1 = std::max(x0 + 1, static_cast<int>((px + 1) * sx));
            // picture rows go bottom-up; sheet rows here top-down
            int y0 = static_cast<int>((size - 1 - py) * sy);
            int y1 = std::max(y0 + 1, static_cast<int>((size - py) * sy));
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    Color32 c = picture.GetPixel32(x, y);
                    float ca = c.a / 255.0f;
                    // Colours are weighted by their alpha so that transparent pixels do not tint
                    // the edge: one opaque red and one clear pixel average to full red at coverage
                    // 0.5.
                    r += c.r * ca, g += c.g * ca, b += c.b * ca, a += ca;
                    ++n;
                }
            // A fully clear block leaves the tile as it is, and skipping it avoids dividing by
            // zero below.
            if (a <= 0)
                continue;
            Color32 c{static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a),
                      static_cast<uint8_t>(b / a), 255};
            Blend(sheet, left + px, sheet.height() - 1 - (top + py), c, a / n);
        }
    }
}

// Draws `text` centred on `centerX` with its baseline at `baseline` (top-down coordinates).
void DrawText(Texture2D& sheet, const platform::FontFace& face, const std::string& text, int pixels,
              int centerX, int baseline, int maxWidth) {
    std::u32string chars(text.begin(), text.end());  // names are plain ASCII
    std::vector<platform::ShapedGlyph> glyphs;
    face.Shape(chars, 0, static_cast<int>(chars.size()), false, face.ScriptOf(U'a'), glyphs);
    float width = 0;
    for (const auto& g : glyphs)
        width += g.advance * pixels;
    // Text wider than maxWidth starts at the left end of its allowance and is cut at `right`,
    // instead of spilling over both sides. With centerX 96 and maxWidth 156 it runs from 18 to
    // 174.
    float pen = centerX - std::min(width, static_cast<float>(maxWidth)) / 2.0f;
    const float right = centerX + maxWidth / 2.0f;
    for (const auto& g : glyphs) {
        platform::GlyphBitmap bitmap;
        if (face.Rasterize(g.glyph, pixels, bitmap)) {
            int gx = static_cast<int>(pen + g.offsetX * pixels) + bitmap.left;
            int gy = baseline - bitmap.top - static_cast<int>(g.offsetY * pixels);
            for (int y = 0; y < bitmap.height; ++y)
                for (int x = 0; x < bitmap.width; ++x) {
                    if (gx + x >= right)
                        continue;
                    float coverage = bitmap.pixels[y * bitmap.width + x] / 255.0f;
                    Blend(sheet, gx + x, sheet.height() - 1 - (gy + y), INK, coverage);
                }
        }
        // The pen moves on even when a glyph gave no bitmap, which keeps the gaps between words.
        pen += g.advance * pixels;
    }
}

}  // namespace

std::vector<std::string> ContactSheet::Pictures(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png")
            files.push_back(entry.path().string());
    }
    // Directory order is unspecified, so sorting makes the sheet repeatable. The order is by
    // character: "a-128.png" comes before "a-16.png".
    std::sort(files.begin(), files.end());
    return files;
}

std::shared_ptr<Texture2D> ContactSheet::Make(const std::string& folder,
                                              const ContactSheetOptions& options,
                                              std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (error)
            *error = "the folder '" + folder + "' does not exist";
        return nullptr;
    }
    std::vector<std::string> files = Pictures(folder);
    if (files.empty()) {
        if (error)
            *error = "the folder '" + folder + "' holds no PNG picture";
        return nullptr;
    }
    // The column check also protects the division that computes `rows`.
    if (options.cell < 16 || options.columns < 1) {
        if (error)
            *error = "a cell needs at least 16 pixels and a sheet one column";
        return nullptr;
    }
    std::vector<std::shared_ptr<Texture2D>> pictures;
    for (const std::string& file : files) {
        std::string why;
        auto picture = Texture2D::LoadPng(file, &why);
        if (!picture) {
            if (error)
                *error = "cannot read " + file + ": " + why;
            // One unreadable picture ends the whole sheet, so pictures[i] and files[i] stay in
            // step for the labels.
            return nullptr;
        }
        pictures.push_back(picture);
    }

    std::optional<platform::SystemFonts::File> fontFile = platform::SystemFonts::Find("Open Sans");
    std::string fontError = "no Open Sans in the system fonts";
    std::shared_ptr<platform::FontFace> face =
        fontFile ? platform::FontFace::Load(fontFile->path, fontFile->faceIndex, &fontError)
                 : nullptr;
    // This text accompanies a sheet that is still returned, so callers must judge failure by the
    // null pointer, not by `error`.
    if (!face && error)
        *error = "note: names are left out (" + fontError + ")";

    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(options.columns, count);
    // Rounds up so that a part-filled last row counts: 7 pictures in 6 columns give (7 + 5) / 6 =
    // 2 rows.
    const int rows = (count + columns - 1) / columns;
    const int tileW = options.cell, tileH = options.cell + LABEL_HEIGHT;
    // Gaps lie only between tiles: 6 columns of 160 give 32 + 960 + 50 = 1042 pixels.
    const int width = 2 * MARGIN + columns * tileW + (columns - 1) * GAP;
    const int height = 2 * MARGIN + TITLE_HEIGHT + rows * tileH + (rows - 1) * GAP;
    auto sheet = std::make_shared<Texture2D>(width, height, BACKGROUND);
    if (face) {
        std::string title = fs::path(folder).lexically_normal().string();
        while (!title.empty() && title.back() == '/')
            title.pop_back();
        title += "  (" + std::to_string(count) + ")";
        DrawText(*sheet, *face, title, TITLE_PIXELS, width / 2, MARGIN + TITLE_PIXELS,
                 width - 2 * MARGIN);
    }
    for (int i = 0; i < count; ++i) {
        int left = MARGIN + (i % columns) * (tileW + GAP);
        int top = MARGIN + TITLE_HEIGHT + (i / columns) * (tileH + GAP);
        // FillRect wants the bottom row: on a sheet 440 high, a tile with top 50 and height 182
        // starts at row 208.
        FillRect(*sheet, left, sheet->height() - (top + tileH), tileW, tileH, TILE);
        DrawPicture(*sheet, *pictures[i], left, top, options.cell);
        if (face) {
            DrawText(*sheet, *face, fs::path(files[i]).stem().string(), LABEL_PIXELS,
                     left + tileW / 2, top + options.cell + LABEL_PIXELS, tileW - 4);
        }
    }
    return sheet;
}

int ContactSheet::Write(const std::string& folder, const std::string& file,
                        const ContactSheetOptions& options, std::vector<std::string>& log) {
    std::string error;
    std::shared_ptr<Texture2D> sheet = Make(folder, options, &error);
    if (!sheet) {
        log.push_back("error: " + error);
        return 1;
    }
    if (!error.empty())
        log.push_back(error);
    // The outcome in `ec` is not read; whether SavePng succeeds decides the result.
    std::error_code ec;
    if (fs::path(file).has_parent_path())
        fs::create_directories(fs::path(file).parent_path(), ec);
    if (!sheet->SavePng(file)) {
        log.push_back("error: cannot write " + file);
        return 1;
    }
    log.push_back("contact sheet of " + std::to_string(Pictures(folder).size()) +
                  " pictures: " + file);
    return 0;
}

}  // namespace bake
