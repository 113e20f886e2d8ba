// The font lookup of the web build: the page carries the font files at the paths a Debian
// desktop has them (the data package, and a second package for the other scripts that the page
// loads when the language needs it), so a family is found by its file being there.
#include <filesystem>
#include <map>
#include <utility>

#include "platform/ui/backends/FontLookup.h"

namespace platform {

std::optional<SystemFonts::File> LookUpInstalledFont(const std::string& family, bool bold) {
    // family -> the regular and the bold face (empty: none of that weight)
    static const std::map<std::string, std::pair<const char*, const char*>> FILES = {
        {"Open Sans",
         {"/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
          "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"}},
        {"Noto Sans",
         {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
          "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"}},
        {"Noto Sans CJK JP", {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", ""}},
        {"Laksaman", {"/usr/share/fonts/truetype/tlwg/Laksaman.ttf", ""}},
        {"Noto Sans Thai", {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", ""}},
        {"Noto Sans Devanagari",
         {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", ""}},
        {"Noto Sans Bengali", {"/usr/share/fonts/truetype/noto/NotoSansBengali-Regular.ttf", ""}},
        {"Noto Sans Arabic", {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", ""}},
        {"Noto Sans Hebrew", {"/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf", ""}},
    };
    auto it = FILES.find(family);
    if (it == FILES.end())
        return std::nullopt;
    const char* path = bold ? it->second.second : it->second.first;
    std::error_code ec;
    if (!path[0] || !std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return SystemFonts::File{path, 0};
}

}  // namespace platform
