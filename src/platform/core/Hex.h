#pragma once
// Hexadecimal digits in text: colours ("#ff8800", "FF8800FF"), byte strings, URL escapes.
#include <cstdint>
#include <string>

namespace platform {

// 0 to 15 for '0'-'9', 'a'-'f' and 'A'-'F'; -1 for any other character.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

enum class HexCase { Upper, Lower };

// Appends `byte` as two digits.
inline void AppendHexByte(std::string& out, uint8_t byte, HexCase letters = HexCase::Upper) {
    const char* digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

}  // namespace platform
