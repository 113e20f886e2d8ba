// Any text: the map reader answers a map or an error naming the line, never both, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/map/WorldMapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto result = game::ParseWorldMap(text, "fuzz.map");
    if (result.map.has_value() == !result.error.empty())
        std::abort();
    return 0;
}
