#pragma once
// Turns a voxel model into the treasure's mesh: one quad per cell face that borders an empty
// cell, clockwise seen from outside, with a flat normal and the texture coordinate of the
// cell's colour in the palette strip.
#include <memory>

#include "content/treasures/VoxelModel.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"

namespace content {

class VoxelMeshBuilder {
  public:
    static constexpr int PALETTE_WIDTH = 256;

    // Model space: cell (x, y, z) spans x - 5 ... x - 4, y ... y + 1, z - 5 ... z - 4, so the
    // model's origin is the centre of the cube's bottom face.
    static std::shared_ptr<platform::Mesh> Build(const VoxelModel& model,
                                                 const std::string& name = "");
    // The centre of texel `colorIndex` of the palette strip.
    static platform::Vector2 PaletteUv(int colorIndex);
};

}  // namespace content
