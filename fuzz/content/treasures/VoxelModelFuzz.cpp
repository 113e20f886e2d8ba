// Any text: a model parses or names its file and line; a parsed model builds a mesh.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/treasures/VoxelMeshBuilder.h"
#include "content/treasures/VoxelModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto result = content::VoxelModel::Parse(text, "fuzz.rvox");
    if (result) {
        auto mesh = content::VoxelMeshBuilder::Build(*result.model);
        if (!mesh || mesh->triangles.size() % 3 != 0)
            std::abort();
    } else if (result.error.fileName != "fuzz.rvox") {
        std::abort();
    }
    return 0;
}
