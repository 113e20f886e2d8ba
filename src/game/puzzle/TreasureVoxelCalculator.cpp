/*
 * Instantiates treasure models with a collider, and scans a standing model into a matrix.
 * CalculateTreasureMatrix starts RayAll on each line of cells, from both ends of all three axes;
 * RayAll steps along the line, gets its ray from GetRay and the colour from GetHitInformation, and
 * writes the cell. The passes share one matrix, so their order decides which colour a cell keeps.
 */
#include "game/puzzle/TreasureVoxelCalculator.h"

#include <cmath>
#include <stdexcept>

#include "game/puzzle/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace game {
using platform::Vector3;

platform::GameObject* TreasureVoxelCalculator::CreateTreasure(
    const platform::Template& treasureTemplate, platform::Transform* container, float zoomFactor) {
    platform::GameObject* treasure = platform::Instantiate(treasureTemplate, container);
    if (!treasure)
        return nullptr;
    treasure->transform()->localScale(Vector3::one() * zoomFactor);
    treasure->tag(Tags::TREASURE);
    // Rays can only hit colliders, so the model gets one here, using the mesh that is drawn. A
    // model without a renderer on its root object keeps a collider with no mesh assigned.
    auto* collider = treasure->AddComponent<platform::MeshCollider>();
    if (auto* renderer = treasure->GetComponent<platform::MeshRenderer>())
        collider->sharedMesh(renderer->mesh());
    return treasure;
}

std::unique_ptr<TreasureMatrix> TreasureVoxelCalculator::CalculateTreasureMatrix(
    const Palette& palette) {
    auto matrix = std::make_unique<TreasureMatrix>();
    // A new matrix is fully occupied; cleared first, it ends up holding only cells that a ray has
    // found.
    matrix->SetAllEmpty();
    using Axis = GameTools::Axis;
    const int n = GameTools::CUBE_COUNT;
    // The Y pass runs first, then Z, then X. SetBlock overwrites, so a cell hit from several sides
    // keeps the colour read last, and reordering the passes can change the result for cells whose
    // faces differ in colour.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            RayAll(*matrix, palette, Axis::Y, i, -1, j, true);
            RayAll(*matrix, palette, Axis::Y, i, n, j, false);
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            RayAll(*matrix, palette, Axis::Z, i, j, -1, true);
            RayAll(*matrix, palette, Axis::Z, i, j, n, false);
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            RayAll(*matrix, palette, Axis::X, -1, i, j, true);
            RayAll(*matrix, palette, Axis::X, n, i, j, false);
        }
    }
    return matrix;
}

// Casts from every cell along the line rather than once from outside, so surfaces behind a gap are
// found as well. The start lies one cell outside the cube: forward from -1, the eleven steps visit
// -1 to 9; backward from 10, they visit 10 to 0.
void TreasureVoxelCalculator::RayAll(TreasureMatrix& treasureMatrix, const Palette& palette,
                                     GameTools::Axis axis, int x, int y, int z, bool forward) {
    int cell[3] = {x, y, z};
    const int a0 = cell[static_cast<int>(axis)];
    const int s = forward ? 1 : -1;
    for (int a = a0; a != a0 + 11 * s; a += s) {
        cell[static_cast<int>(axis)] = a;
        platform::Ray ray = GetRay(axis, cell[0], cell[1], cell[2], forward);
        DebugRay(ray, axis, forward);
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(ray, hit))
            continue;
        int colorIndex = 0;
        Vector3 point;
        GetHitInformation(hit, palette, colorIndex, point);
        // The cell on the far side of the hit when it lies on a cell boundary.
        int k = GameTools::WorldToIndex(point[static_cast<int>(axis)] + 0.5f * s);
        // Only a hit on the border to the very next cell counts; a farther one is left to a later
        // step that starts closer to it. From cell 2 going forward, only k = 3 is written. At the
        // last step the next cell is outside the cube, so a hit there makes SetBlock throw, which
        // reveals a model that is too large.
        if (k == a + s) {
            int target[3] = {cell[0], cell[1], cell[2]};
            target[static_cast<int>(axis)] = k;
            treasureMatrix.SetBlock(target[0], target[1], target[2], colorIndex);
        }
    }
}

platform::Ray TreasureVoxelCalculator::GetRay(GameTools::Axis axis, int x, int y, int z,
                                              bool forward) {
    Vector3 direction;
    float sign = forward ? 1.0f : -1.0f;
    switch (axis) {
        case GameTools::Axis::X:
            direction = {sign, 0, 0};
            break;
        case GameTools::Axis::Y:
            direction = {0, sign, 0};
            break;
        case GameTools::Axis::Z:
            direction = {0, 0, sign};
            break;
    }
    return platform::Ray(GameTools::IndexToWorld(x, y, z), direction);
}

void TreasureVoxelCalculator::GetHitInformation(const platform::RaycastHit& raycastHit,
                                                const Palette& palette, int& colorIndex,
                                                Vector3& coords) {
    platform::Collider* collider = raycastHit.collider.Get();
    auto* renderer =
        collider ? collider->gameObject()->GetComponent<platform::MeshRenderer>() : nullptr;
    const auto& texture = renderer ? renderer->sharedMaterial()->mainTexture() : nullptr;
    // Throws rather than falling back to colour 0, which would look like a valid result.
    if (!texture)
        throw std::runtime_error(
            "the treasure hit at a ray has no readable main texture" +
            (collider ? " ('" + collider->gameObject()->name() + "')" : std::string()));
    // The fraction is scaled to texels and cut off: 0.3 on a width of 256 is 76.8, so texel 76.
    int tx = static_cast<int>(raycastHit.textureCoord.x * texture->width());
    int ty = static_cast<int>(raycastHit.textureCoord.y * texture->height());
    // A texel whose colour is not in the palette also yields index 0, so the model's texture has
    // to use exact palette colours.
    colorIndex = palette.GetColorIndex(texture->GetPixel(tx, ty));
    coords = raycastHit.point;
}

}  // namespace game
