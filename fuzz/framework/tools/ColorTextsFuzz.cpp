// Colour texts from files the player supplies: never a crash, always full-length texts back, and
// a text that is a colour reads back the colour it names.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/tools/MireloColorTools.h"

using framework::MireloColorTools;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    platform::Color c = MireloColorTools::StringToColor(text);
    std::string six = MireloColorTools::ColorToString(c);
    if (six.size() != 6)
        std::abort();
    if (MireloColorTools::StringToColor32(six + "FF") != MireloColorTools::ColorToColor32(c, 255)) {
        std::abort();
    }

    platform::Color32 c32 = MireloColorTools::StringToColor32(text);
    std::string eight = MireloColorTools::Color32ToString(c32);
    if (eight.size() != 8 || MireloColorTools::StringToColor32(eight) != c32)
        std::abort();
    if (auto strict = MireloColorTools::TryStringToColor32(text)) {
        if (*strict != c32 || !MireloColorTools::IsSameColor(c32, text.substr(0, 8)))
            std::abort();
    }

    platform::Color contrast = MireloColorTools::GetContrastColor(text.substr(0, 12));
    if (!(contrast == platform::Color::black()) && !(contrast == platform::Color::white())) {
        std::abort();
    }
    return 0;
}
