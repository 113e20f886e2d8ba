// Any text: Load answers a matrix or nothing, and a loaded matrix's text reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/puzzle/TreasureMatrix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto matrix = game::TreasureMatrix::Load(text);
    if (matrix) {
        auto again = game::TreasureMatrix::Load(matrix->ToText());
        if (!again || again->ToText() != matrix->ToText() ||
            again->GetNumberVoxels() != matrix->GetNumberVoxels())
            std::abort();
    }
    return 0;
}
