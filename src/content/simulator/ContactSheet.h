#pragma once
// A contact sheet: pictures side by side in one PNG, each scaled to one height, for review.
#include <string>
#include <vector>

namespace content {

constexpr int CONTACT_SHEET_HEIGHT = 640;
constexpr int CONTACT_SHEET_GAP = 16;

// Writes the sheet of `pictures` (PNG paths, in order) to `path`. Unreadable pictures are
// skipped and named in `error`; false when nothing could be written.
bool WriteContactSheet(const std::vector<std::string>& pictures, const std::string& path,
                       std::string* error = nullptr);

}  // namespace content
