#pragma once
// The blanks around stored and authored text (settings, the data format, world maps, voxel
// models): space, tab, line feed, carriage return, vertical tab and form feed, the C locale's
// white space whatever the device's language.
#include <string_view>

namespace framework {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// `text` without the blanks at either end.
constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace framework
