#pragma once
// UTF-8 helpers for the texts: validation, decoding to code points, and upper case for the
// alphabets the game's own texts use (Latin, Greek, Cyrillic).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class Utf8 {
  public:
    static bool IsValid(std::string_view text);
    // Code points of a valid text; an invalid byte becomes U+FFFD.
    static std::vector<char32_t> Decode(std::string_view text);
    static std::string Encode(const std::vector<char32_t>& codePoints);
    static char32_t ToUpper(char32_t c);
    static std::string ToUpper(std::string_view text);
};

}  // namespace framework
