#pragma once
// Reads a text's UTF-8 and its markup: "<color=aqua>…</color>", "<color=#RRGGBB>" (or
// #RRGGBBAA) nest; <b> and <i> are taken out. Anything else that looks like a tag, and a tag
// that does not parse, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

struct StyledText {
    std::u32string text;
    std::vector<int> color;  // per character: index into palette, or -1 for the text's colour
    std::vector<Color> palette;
};

struct RichText {
    static StyledText Parse(std::string_view utf8, bool richText);
    // "aqua", "red", "#FF8000", "#FF800080"...
    static std::optional<Color> ParseColor(std::string_view value);
    static std::u32string DecodeUtf8(std::string_view utf8);  // bad bytes become U+FFFD
};

}  // namespace platform
