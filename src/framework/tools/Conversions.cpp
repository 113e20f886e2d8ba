/*
 * Turns stored text into numbers, vectors and rotations, and back. Reading ends in ParseInt or
 * ParseFloat, which must use up the whole trimmed text; the vector and rotation readers first
 * split at spaces and need an exact count of parts. Writing joins FloatToString results with one
 * space, which is the layout the splitter expects.
 */
#include "framework/tools/Conversions.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "framework/tools/Blanks.h"

namespace framework {
namespace {

// from_chars takes no '+'; a stored "+3" is still a number.
std::string_view SkipPlus(std::string_view text) {
    // "+-3" and "++3" keep their plus and so fail later; without this test "+-3" would read as -3.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// Splits at every space; two spaces in a row give an empty part (which then fails to read).
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    // "1  2" gives "1", "" and "2", and an empty text gives one empty part, so the result is never
    // empty.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

// N comes from the caller's array, so float v[3] asks for three parts. On failure `out` may be
// partly filled, and the callers then return their default instead.
template <size_t N>
bool ParseFloats(const std::string& data, float (&out)[N]) {
    auto parts = SplitAtSpaces(data);
    // A space at either end counts too: "1 2 " has three parts and is refused as a pair.
    if (parts.size() != N)
        return false;
    for (size_t i = 0; i < N; ++i) {
        auto value = Conversions::ParseFloat(parts[i]);
        if (!value)
            return false;
        out[i] = *value;
    }
    return true;
}

}  // namespace

std::optional<int> Conversions::ParseInt(std::string_view text) {
    text = SkipPlus(Trim(text));
    if (text.empty())
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The end test refuses "12px", where reading stops at the p; the error code catches values
    // such as 2147483648, one above the largest int.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> Conversions::ParseFloat(std::string_view text) {
    text = SkipPlus(Trim(text));
    if (text.empty())
        return std::nullopt;
    float value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // from_chars accepts the words for infinity and NaN without an error, so they need a test of
    // their own.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

int Conversions::StringToInt(const std::string& data, int defaultValue) {
    return ParseInt(data).value_or(defaultValue);
}

platform::Vector3 Conversions::StringToVector3(const std::string& data,
                                               platform::Vector2 defaultValue) {
    float v[2];
    if (!ParseFloats(data, v))
        return {defaultValue.x, defaultValue.y, 0.0f};
    return {v[0], v[1], 0.0f};
}

platform::Vector3 Conversions::StringToVector3(const std::string& data,
                                               platform::Vector3 defaultValue) {
    float v[3];
    if (!ParseFloats(data, v))
        return defaultValue;
    return {v[0], v[1], v[2]};
}

platform::Quaternion Conversions::StringToQuaternion(const std::string& data,
                                                     platform::Quaternion defaultValue) {
    float v[4];
    if (!ParseFloats(data, v))
        return defaultValue;
    return {v[0], v[1], v[2], v[3]};
}

std::string Conversions::IntToString(int value) {
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminating zero,
    // hence the string is built up to `end`.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string Conversions::FloatToString(float value) {
    // General format, at most 7 significant digits, in the C locale. -0 is written as 0 so a
    // rotation without a turn always reads "0 0 0 1".
    if (value == 0.0f)
        value = 0.0f;
    char buf[32];
    // Seven digits write 0.1f as "0.1" rather than its longer exact value; floats that differ only
    // beyond them share one text.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    return std::string(buf, end);
}

std::string Conversions::Vector2ToString(platform::Vector2 v) {
    return FloatToString(v.x) + " " + FloatToString(v.y);
}

std::string Conversions::Vector3ToString(platform::Vector3 v) {
    return FloatToString(v.x) + " " + FloatToString(v.y) + " " + FloatToString(v.z);
}

std::string Conversions::QuaternionToString(platform::Quaternion q) {
    return FloatToString(q.x) + " " + FloatToString(q.y) + " " + FloatToString(q.z) + " " +
           FloatToString(q.w);
}

}  // namespace framework
