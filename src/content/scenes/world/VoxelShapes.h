#pragma once
// The blocks the map landscapes are made of: a set of coloured unit voxels (houses, trees,
// castles) and a height field of square columns (the ground), each turned into one mesh that
// holds only the faces open to the air, coloured per vertex.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "content/scenes/world/VoxelCells.h"
#include "platform/image/Texture2D.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"

namespace content {

// Colours as texels of one small texture, so that a mesh can carry its colours in its texture
// coordinates (a model that must also show in one plain material, as plaster).
class ColourAtlas {
  public:
    static constexpr int SIDE = 64;
    ColourAtlas();
    platform::Vector2 Uv(platform::Color32 c);
    // The texture with every colour handed out so far.
    std::shared_ptr<platform::Texture2D> Texture();

  private:
    std::shared_ptr<platform::Texture2D> texture;
    std::unordered_map<uint32_t, int> index;
};

class VoxelSet {
  public:
    void Set(int x, int y, int z, platform::Color32 color);
    void Erase(int x, int y, int z);
    bool Has(int x, int y, int z) const;
    // Fills the box [x0, x1) × [y0, y1) × [z0, z1).
    void Box(int x0, int y0, int z0, int x1, int y1, int z1, platform::Color32 color);
    size_t size() const { return cells.size(); }
    bool empty() const { return cells.empty(); }

    // The open faces of the voxels whose x lies in [xMin, xMax), each voxel a cube of `scale`
    // with its lowest corner at origin + (x, y, z) × scale.
    // With an atlas the colours go into the texture coordinates and the vertices carry the light
    // alone: each face's side and how shut in each of its corners is (where a wall meets the
    // ground, under eaves), so the model's shapes still read in one plain material.
    std::shared_ptr<platform::Mesh> BuildMesh(float scale, platform::Vector3 origin, int xMin,
                                              int xMax, ColourAtlas* atlas = nullptr) const {
        return BuildMesh(scale, origin, xMin, xMax, -(1 << 20), 1 << 20, atlas);
    }
    // Only the voxels whose z lies in [zMin, zMax) too.
    std::shared_ptr<platform::Mesh> BuildMesh(float scale, platform::Vector3 origin, int xMin,
                                              int xMax, int zMin, int zMax,
                                              ColourAtlas* atlas = nullptr) const;
    // The same for every box of a grid: box (i, j) holds the voxels with xEdges[i] <= x <
    // xEdges[i + 1] and zEdges[j] <= z < zEdges[j + 1]; the meshes come row by row (j outer).
    // The voxels are sorted into their boxes in one walk of the set, so a map's many chunks do
    // not each walk all of it.
    std::vector<std::shared_ptr<platform::Mesh>> BuildMeshes(float scale, platform::Vector3 origin,
                                                             const std::vector<int>& xEdges,
                                                             const std::vector<int>& zEdges,
                                                             ColourAtlas* atlas = nullptr) const;
    // The lowest and highest x of a voxel (0, 0 when empty).
    int MinX() const;
    int MaxX() const;

  private:
    using Cell = VoxelCells::Cell;
    struct Occupancy;
    struct Surface;
    static uint64_t Key(int x, int y, int z);
    // The open faces of the given voxels of this set (their neighbours looked up in all of it).
    std::shared_ptr<platform::Mesh> MeshOf(const std::vector<Cell>& voxels, float scale,
                                           platform::Vector3 origin, ColourAtlas* atlas) const;
    // Which cells hold a voxel: the corners' light of an atlas's mesh asks it.
    using Solid = std::function<bool(int, int, int)>;
    // The mesh of the open faces of the given voxels (sorted in place).
    static std::shared_ptr<platform::Mesh> MeshOfSurface(Surface& surface, float scale,
                                                         platform::Vector3 origin,
                                                         ColourAtlas* atlas);
    VoxelCells cells;
};

// Square columns on a grid: column (i, k) stands on origin + (i, 0, k) × cell with its top at
// height(i, k) above origin.y; the tops take `top` colours, the sides `side`.
struct HeightField {
    int nx = 0, nz = 0;
    float cell = 1.0f;
    platform::Vector3 origin;
    float bottom = -12.0f;  // where the outer walls end, below origin.y
    std::vector<float> height;
    std::vector<platform::Color32> top, side;

    void Resize(int columnsX, int columnsZ);
    float& H(int i, int k) { return height[static_cast<size_t>(k) * nx + i]; }
    float H(int i, int k) const { return height[static_cast<size_t>(k) * nx + i]; }
    platform::Color32& Top(int i, int k) { return top[static_cast<size_t>(k) * nx + i]; }
    platform::Color32& Side(int i, int k) { return side[static_cast<size_t>(k) * nx + i]; }
    // The column under a world position (clamped to the grid).
    int ColumnX(float x) const;
    int ColumnZ(float z) const;
    // The columns i in [i0, i1) and k in [k0, k1) as one mesh.
    std::shared_ptr<platform::Mesh> BuildMesh(int i0, int i1, int k0, int k1) const;
};

// A colour with its channels moved by up to ±amount, the same every time for the same seed.
platform::Color32 Vary(platform::Color32 c, uint32_t seed, int amount);
uint32_t HashCell(int x, int y, int z);

}  // namespace content
