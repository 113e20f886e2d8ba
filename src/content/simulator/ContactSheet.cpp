/*
 * Loads the pictures, scales each to one height with its proportions kept, and writes them in a
 * row into a single PNG. Widths are worked out first, because the sheet must be created at its
 * full size before copying starts. A picture that fails to load leaves no hole in the row.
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
    // Set on success too, so a true result can come with a list of skipped pictures.
    if (error)
        *error = missing.empty() ? "" : "unreadable: " + missing;
    if (loaded.empty())
        return false;
    const int height = CONTACT_SHEET_HEIGHT;
    std::vector<int> widths;
    // One gap leads and one follows each picture: two of 1080 x 1920 become 360 wide, giving 16 +
    // 2 × (360 + 16) = 768.
    int total = CONTACT_SHEET_GAP;
    for (const auto& texture : loaded) {
        int w = std::max(1, texture->width() * height / texture->height());
        widths.push_back(w);
        total += w + CONTACT_SHEET_GAP;
    }
    platform::Texture2D sheet(total, height + 2 * CONTACT_SHEET_GAP, {24, 24, 28, 255});
    int left = CONTACT_SHEET_GAP;
    for (size_t i = 0; i < loaded.size(); ++i) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < widths[i]; ++x) {
                // Samples at pixel centres, hence the half.
                float u = (x + 0.5f) / static_cast<float>(widths[i]);
                float v = (y + 0.5f) / static_cast<float>(height);
                platform::Color c = loaded[i]->GetPixelBilinear(u, v);
                c.a = 1.0f;
                sheet.SetPixel(left + x, CONTACT_SHEET_GAP + y, c);
            }
        left += widths[i] + CONTACT_SHEET_GAP;
    }
    return sheet.SavePng(path);
}

}  // namespace content
