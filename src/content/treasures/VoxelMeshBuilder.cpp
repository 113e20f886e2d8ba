/*
 * Walks every cell of a voxel model and emits a quad for each face that no filled neighbour hides,
 * so the inside of a solid block adds nothing to the mesh. FACES supplies the neighbour offsets
 * and edge axes, the model tells whether that neighbour is filled, and PaletteUv gives all corners
 * of a cell the same texture point. Quads share no vertices, which lets each one keep its own flat
 * normal.
 */
#include "content/treasures/VoxelMeshBuilder.h"

namespace content {

namespace {

using platform::Vector3;

// A face: its outward normal and two edge axes with Cross(u, v) = normal, so corners taken as
// (-u -v), (-u +v), (+u +v), (+u -v) run clockwise seen from outside (as Mesh::Cube does).
struct Face {
    int dx, dy, dz;
    Vector3 u, v;
};

constexpr Face FACES[] = {
    {0, 0, -1, {1, 0, 0}, {0, 1, 0}},  {0, 0, 1, {-1, 0, 0}, {0, 1, 0}},
    {-1, 0, 0, {0, 0, -1}, {0, 1, 0}}, {1, 0, 0, {0, 0, 1}, {0, 1, 0}},
    {0, 1, 0, {1, 0, 0}, {0, 0, 1}},   {0, -1, 0, {1, 0, 0}, {0, 0, -1}},
};

constexpr float HALF_CUBE = VoxelModel::SIZE / 2.0f;

}  // namespace

// The added 0.5 aims at the middle of a texel, away from the neighbouring colours: index 0 gives
// 0.5 / 256 and index 255 gives 255.5 / 256.
platform::Vector2 VoxelMeshBuilder::PaletteUv(int colorIndex) {
    return {(colorIndex + 0.5f) / PALETTE_WIDTH, 0.5f};
}

std::shared_ptr<platform::Mesh> VoxelMeshBuilder::Build(const VoxelModel& model,
                                                        const std::string& name) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = name;
    const float corners[4][2] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (int x = 0; x < VoxelModel::SIZE; ++x) {
        for (int y = 0; y < VoxelModel::SIZE; ++y) {
            for (int z = 0; z < VoxelModel::SIZE; ++z) {
                int color = model.Get(x, y, z);
                if (color == VoxelModel::EMPTY)
                    continue;
                Vector3 center{x - HALF_CUBE + 0.5f, y + 0.5f, z - HALF_CUBE + 0.5f};
                platform::Vector2 uv = PaletteUv(color);
                for (const Face& f : FACES) {
                    // Cells outside the model count as empty, so a filled cell at x = 0 keeps its
                    // -x face.
                    if (model.Filled(x + f.dx, y + f.dy, z + f.dz))
                        continue;
                    Vector3 n{static_cast<float>(f.dx), static_cast<float>(f.dy),
                              static_cast<float>(f.dz)};
                    // Taken before the four corners are added: the second quad of a mesh has base
                    // 4 and the triangles 4, 5, 6 and 4, 6, 7.
                    auto base = static_cast<uint32_t>(mesh->vertices.size());
                    for (const auto& c : corners) {
                        mesh->vertices.push_back(center + n * 0.5f + f.u * c[0] + f.v * c[1]);
                        mesh->normals.push_back(n);
                        mesh->uv.push_back(uv);
                    }
                    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                        mesh->triangles.push_back(base + i);
                }
            }
        }
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace content
