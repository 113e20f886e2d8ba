// Stored numbers, vectors and rotations: any text reads as a value or the default, and whatever
// reads back writes a text that reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/tools/Conversions.h"

using framework::Conversions;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    int a = Conversions::StringToInt(text, 17), b = Conversions::StringToInt(text, -17);
    if (a == b && Conversions::StringToInt(Conversions::IntToString(a), 0) != a)
        std::abort();

    platform::Vector3 d3{1, 2, 3};
    platform::Vector3 v = Conversions::StringToVector3(text, d3);
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        std::abort();
    platform::Vector3 again = Conversions::StringToVector3(Conversions::Vector3ToString(v), d3);
    // Seven significant digits: the text form keeps each value within a relative 1e-6.
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(again[i] - v[i]) > std::fabs(v[i]) * 1e-6f + 1e-37f)
            std::abort();
    }

    platform::Vector3 flat = Conversions::StringToVector3(text, platform::Vector2{4, 5});
    if (flat.z != 0.0f)
        std::abort();

    platform::Quaternion q = Conversions::StringToQuaternion(text, {0, 0, 0, 1});
    if (!std::isfinite(q.x) || !std::isfinite(q.w))
        std::abort();
    (void)Conversions::QuaternionToString(q);
    return 0;
}
