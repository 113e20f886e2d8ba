// Line breaking of any text (broken UTF-8 included): it only ever adds line feeds, and never
// more than one per character.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/tools/MireloTools.h"

namespace {
std::string WithoutLineFeeds(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '\n')
            out += c;
    }
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const int charsPerLine = static_cast<int8_t>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string out = framework::MireloTools::FormatChineseOrJapaneseText(text, charsPerLine);
    if (out.size() < text.size() || out.size() > 2 * text.size())
        std::abort();
    if (WithoutLineFeeds(out) != WithoutLineFeeds(text))
        std::abort();
    return 0;
}
