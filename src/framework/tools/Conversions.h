#pragma once
// Text forms of numbers, vectors and rotations as the game stores them (player placement,
// settings, the data export). Fields are separated by one space.
//
// Numbers always use the C locale's format (std::to_chars / std::from_chars, '.' as the decimal
// point, no digit grouping), never the device's: a value written on one phone reads back on any
// other, whatever language the player picked.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace framework {

class Conversions {
  public:
    // A decimal integer with an optional sign; blanks, tabs and line breaks before and after are
    // allowed. Anything else, or a value outside 32 bits, gives `defaultValue`.
    static int StringToInt(const std::string& data, int defaultValue);
    // Two space-separated floats as (x, y, 0); otherwise `defaultValue` as (x, y, 0).
    static platform::Vector3 StringToVector3(const std::string& data,
                                             platform::Vector2 defaultValue);
    // Exactly three space-separated floats; otherwise `defaultValue`.
    static platform::Vector3 StringToVector3(const std::string& data,
                                             platform::Vector3 defaultValue);
    // Exactly four space-separated floats in the order x, y, z, w; otherwise `defaultValue`.
    static platform::Quaternion StringToQuaternion(const std::string& data,
                                                   platform::Quaternion defaultValue);

    static std::string IntToString(int value);
    static std::string FloatToString(float value);
    static std::string Vector2ToString(platform::Vector2 v);
    static std::string Vector3ToString(platform::Vector3 v);
    static std::string QuaternionToString(platform::Quaternion q);

    // The readers behind the operations above, for other parsers of stored text (integer lists,
    // the data format). Empty when the text is not a number of that kind.
    static std::optional<int> ParseInt(std::string_view text);
    // Finite values only: "inf" and "nan" would put objects nowhere.
    static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace framework
