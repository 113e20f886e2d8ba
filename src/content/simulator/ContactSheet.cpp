/*
 * Loads a list of PNGs, scales each to one common height and copies them left to right onto a dark
 * sheet, with a gap around every picture. The scaled widths are summed first, because the sheet's
 * size has to be known before any pixel can be placed. The same widths then drive the copying, so
 * the pictures and the sheet agree to the pixel.
 */
#include "content/simulator/ContactSheet.h"

#include <algorithm>
#include <memory>

#include "platform/image/Texture2D.h"

namespace content {

bool WriteContactSheet(const std::vector<std::string>& pictures, const std::string& path,
                       std::string* error) {
    std::vector<std::shared_ptr<platform::Texture2D>> loaded;
    std::string missing;
    for (const std::string& picture : pictures) {
        auto texture = platform::Texture2D::LoadPng(picture);
        if (texture && texture->width() > 0 && texture->height() > 0)
            loaded.push_back(texture);
        else
            missing += (missing.empty() ? "" : ", ") + picture;
    }
    // Written on success too, so a true result can still come with a list of skipped pictures.
    if (error)
        *error = missing.empty() ? "" : "unreadable: " + missing;
    if (loaded.empty())
        return false;
    const int height = CONTACT_SHEET_HEIGHT;
    std::vector<int> widths;
    int total = CONTACT_SHEET_GAP;
    for (const auto& texture : loaded) {
        // Integer division rounds down: 1080 x 1920 becomes 1080 * 640 / 1920 = 360 wide. The
        // minimum of 1 keeps an extremely narrow picture from vanishing.
        int w = std::max(1, texture->width() * height / texture->height());
        widths.push_back(w);
        total += w + CONTACT_SHEET_GAP;
    }
    platform::Texture2D sheet(total, height + 2 * CONTACT_SHEET_GAP, {24, 24, 28, 255});
    int left = CONTACT_SHEET_GAP;
    for (size_t i = 0; i < loaded.size(); ++i) {
        // filtered over every pixel a sheet pixel covers: a 4x shrink by one sample a pixel
        // would alias
        platform::Texture2D small = loaded[i]->Resized(widths[i], height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < widths[i]; ++x) {
                platform::Color32 c = small.GetPixel32(x, y);
                c.a = 255;
                sheet.SetPixel(left + x, CONTACT_SHEET_GAP + y, c);
            }
        left += widths[i] + CONTACT_SHEET_GAP;
    }
    return sheet.SavePng(path, platform::PngChannels::Rgb);
}

}  // namespace content
