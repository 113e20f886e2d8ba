/*
 * Validates, decodes and encodes UTF-8, and upper-cases text by way of its code points. IsValid
 * and Decode step through the bytes with the same strict decoder, but the first stops at a bad
 * sequence while the second puts in a replacement character and goes on. Upper-casing maps each
 * code point to exactly one other by range arithmetic, and characters outside the listed ranges
 * stay as they are.
 */
#include "framework/text/Utf8.h"

namespace framework {
namespace {

// Length of the sequence starting at text[i] and its code point; 0 when it is not valid UTF-8
// (overlong forms, surrogates and values past U+10FFFF included).
size_t DecodeOne(std::string_view text, size_t i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    size_t length;
    char32_t cp;
    char32_t minimum;
    // The lead byte gives the length and the first bits; minimum is the smallest value that needs
    // that length. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9, which is accepted. C0 AF gives
    // 0x2F, which is below 0x80 and so rejected as overlong.
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a sequence that is cut
    // off.
    if (i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    out = cp;
    return length;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t n = DecodeOne(text, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t n = DecodeOne(text, i, cp);
        if (n == 0) {
            // Skips a single byte, so decoding picks up again at the next valid start. A cut-off
            // E2 82 at the end gives two replacement characters.
            out.push_back(0xFFFD);
            ++i;
        } else {
            out.push_back(cp);
            i += n;
        }
    }
    return out;
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    // The ranges choose only the length; surrogates and values past U+10FFFF are not filtered, so
    // callers must pass valid code points.
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char32_t Utf8::ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    // Latin-1: à…þ except ÷
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 32;
    // The capital of ÿ lies outside Latin-1, so the distance of 32 does not apply.
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A: pairs of upper then lower, in two runs, and the odd run Ĺ…ň, Ź…ž
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1) ? c - 1 : c;
    // Here the capitals are the odd values, the reverse of the runs above: 0x13A becomes 0x139,
    // and 0x139 stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c : c - 1;
    // Latin Extended-B: the comma-below letters of Romanian
    if (c >= 0x218 && c <= 0x21B)
        return (c & 1) ? c - 1 : c;
    // Greek
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 32;
    // The final sigma shares its capital with the ordinary one; subtracting 32 would give 0x3A2,
    // which is unassigned.
    if (c == 0x3C2)
        return 0x3A3;
    if (c == 0x3AC)
        return 0x386;
    // Accented vowels have other distances to their capitals: 0x3AD - 37 = 0x388, and below 0x3CD
    // - 63 = 0x38E.
    if (c >= 0x3AD && c <= 0x3AF)
        return c - 37;
    if (c == 0x3CC)
        return 0x38C;
    if (c == 0x3CD || c == 0x3CE)
        return c - 63;
    // Cyrillic
    if (c >= 0x430 && c <= 0x44F)
        return c - 32;
    if (c >= 0x450 && c <= 0x45F)
        return c - 80;
    // In these ranges the small letter is the odd value after its capital. 0x4C0 to 0x4CF is left
    // out because its pairs start on odd values.
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF)) &&
        (c & 1))
        return c - 1;
    return c;
}

// Invalid bytes come out as U+FFFD, three bytes each, so the result can be longer than the input.
std::string Utf8::ToUpper(std::string_view text) {
    std::vector<char32_t> cps = Decode(text);
    for (char32_t& c : cps)
        c = ToUpper(c);
    return Encode(cps);
}

}  // namespace framework
