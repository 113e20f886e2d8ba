/*
 * Turns marked-up UTF-8 into plain code points plus a colour index for each one. Parse decodes the
 * whole input first, then walks the code points once, keeping a stack of open colours; a
 * recognised tag changes the stack and is skipped, and other characters are copied with the index
 * on top of the stack. Colour values go through ParseColor, which takes hex digits or a name from
 * a fixed table and returns nothing for the rest, so that Parse can leave the tag in the text.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Hex.h"

namespace platform {

namespace {

struct Named {
    const char* name;
    uint32_t rgba;
};
// Values are packed as 0xRRGGBBAA, the order FromRgba unpacks. Names must be lower case, because
// ParseColor folds only its input before comparing.
constexpr Named NAMED[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},   {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},   {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},     {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

Color FromRgba(uint32_t v) {
    return Color32{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                   static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
}

// Only `s` is folded, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    // The size check stops a lone quote character from matching itself as both the opening and the
    // closing quote.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        uint32_t value = 0;
        for (char c : hex) {
            int d = HexDigit(c);
            if (d < 0)
                return std::nullopt;
            value = value * 16 + static_cast<uint32_t>(d);
        }
        // Six digits carry no alpha, so an opaque one is appended: FF8000 becomes 0xFF8000FF.
        // Eight digits already fill the 32 bits.
        if (hex.size() == 6)
            value = value << 8 | 0xff;
        return FromRgba(value);
    }
    std::string lower(v);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const Named& n : NAMED) {
        if (lower == n.name)
            return FromRgba(n.rgba);
    }
    return std::nullopt;
}

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length. A stray continuation byte or an
        // impossible lead gives 0, which fails the check below.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xc0) != 0x80)
                ok = false;
            cp = cp << 6 | (cc & 0x3f);
        }
        // Rejects overlong forms, surrogates and values past U+10FFFF. The bytes C0 AF would
        // decode to 0x2F in two bytes, below the 0x80 minimum, so they come out as two replacement
        // characters.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
                   (len == 4 && cp < 0x10000) || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) {
            ok = false;
        }
        // Only one byte is consumed on failure, so a valid character right after a broken sequence
        // is still decoded.
        if (!ok) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

StyledText RichText::Parse(std::string_view utf8, bool richText) {
    StyledText out;
    std::u32string all = DecodeUtf8(utf8);
    out.text.reserve(all.size());
    out.color.reserve(all.size());
    std::vector<int> stack;
    bool noMoreTags = false;
    // Writes one char per code point, with '?' for non-ASCII, so positions in the tag match
    // positions in `all`.
    auto ascii = [&](size_t from, size_t to) {
        std::string s;
        for (size_t k = from; k < to; ++k)
            s.push_back(all[k] < 0x80 ? static_cast<char>(all[k]) : '?');
        return s;
    };
    for (size_t i = 0; i < all.size(); ++i) {
        if (richText && all[i] == U'<' && !noMoreTags) {
            size_t close = all.find(U'>', i + 1);
            noMoreTags = close == std::u32string::npos;  // keeps a text full of '<' linear
            if (!noMoreTags) {
                std::string tag = ascii(i + 1, close);
                bool used = false;
                if (StartsWithNoCase(tag, "color=")) {
                    // When the value does not parse, `used` stays false and only the '<' is
                    // copied; scanning goes on inside the would-be tag. That way "<<b>" yields
                    // "<", the inner tag still being recognised.
                    if (auto c = ParseColor(tag.substr(6))) {
                        out.palette.push_back(*c);
                        stack.push_back(static_cast<int>(out.palette.size() - 1));
                        used = true;
                    }
                } else if (StartsWithNoCase(tag, "/color") && tag.size() == 6) {
                    // A closing tag with no open colour is kept as text.
                    if (!stack.empty()) {
                        stack.pop_back();
                        used = true;
                    }
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    used = true;
                }
                if (used) {
                    // The loop's increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // Both vectors grow together, so a colour's index equals its character's index in the
        // tag-free text. A colour left open runs to the end.
        out.text.push_back(all[i]);
        out.color.push_back(stack.empty() ? -1 : stack.back());
    }
    return out;
}

}  // namespace platform
