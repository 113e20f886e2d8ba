// Which renderers a voxel grid walls in (see VoxelGridRenderer::WallsIn).
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VoxelGridRenderer.h"

namespace platform {
namespace {

constexpr float SLACK = 1e-3f;  // placements that meet up to rounding

bool Near(float a, float b) {
    return std::fabs(a - b) <= SLACK;
}

}  // namespace

// Whether every shown member fills its cell's unit box (up to rounding); with none shown,
// nothing is walled in.
void VoxelGridRenderer::CheckFilled() {
    filledAt_ = rebuilds_;
    filled_ = false;
    size_t index = 0;
    bool any = false;
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            for (int z = 0; z < sizeZ_; ++z, ++index) {
                if (!shown_[index])
                    continue;
                const Cell& cell = cells_[index];
                const Shape& shape = shapes_[cell.shape];
                const Vector3 lo = shape.lo + cell.offset, hi = shape.hi + cell.offset;
                const float at[3] = {float(x), float(y), float(z)};
                for (int k = 0; k < 3; ++k) {
                    if (!Near(lo[k], at[k]) || !Near(hi[k], at[k] + 1))
                        return;
                }
                any = true;
            }
        }
    }
    filled_ = any;
}

// The empty cells that light from the grid's `sides` (bits -x, +x, -y, +y, -z, +z) reaches
// through the sides of empty cells.
void VoxelGridRenderer::FindReachable(unsigned sides) {
    reachableAt_ = rebuilds_;
    reachableSides_ = sides;
    reachable_.assign(cells_.size(), 0);
    std::vector<size_t>& todo = reachTodo_;
    todo.clear();
    auto reach = [&](size_t i) {
        if (!shown_[i] && !reachable_[i]) {
            reachable_[i] = 1;
            todo.push_back(i);
        }
    };
    const size_t strideX = static_cast<size_t>(sizeY_) * sizeZ_, strideY = sizeZ_;
    size_t index = 0;
    for (int x = 0; x < sizeX_; ++x)
        for (int y = 0; y < sizeY_; ++y)
            for (int z = 0; z < sizeZ_; ++z, ++index) {
                unsigned on = (x == 0 ? 1u : 0u) | (x == sizeX_ - 1 ? 2u : 0u) |
                              (y == 0 ? 4u : 0u) | (y == sizeY_ - 1 ? 8u : 0u) |
                              (z == 0 ? 16u : 0u) | (z == sizeZ_ - 1 ? 32u : 0u);
                if (on & sides)
                    reach(index);
            }
    while (!todo.empty()) {
        size_t i = todo.back();
        todo.pop_back();
        const int x = static_cast<int>(i / strideX), y = static_cast<int>(i / strideY % sizeY_),
                  z = static_cast<int>(i % sizeZ_);
        if (x > 0)
            reach(i - strideX);
        if (x < sizeX_ - 1)
            reach(i + strideX);
        if (y > 0)
            reach(i - strideY);
        if (y < sizeY_ - 1)
            reach(i + strideY);
        if (z > 0)
            reach(i - 1);
        if (z < sizeZ_ - 1)
            reach(i + 1);
    }
}

bool VoxelGridRenderer::WallsIn(const MeshRenderer& renderer, Vector3 eye) {
    if (renderer.grid() || !renderer.mesh() || members_ == 0)
        return false;
    parts();  // brings the members' faces, and so rebuilds_, up to date
    if (filledAt_ != rebuilds_)
        CheckFilled();
    if (!filled_)
        return false;
    const int size[3] = {sizeX_, sizeY_, sizeZ_};
    const Matrix4x4& toGrid = transform()->worldToLocalMatrix();
    // The grid's sides the eye looks at: light leaving the grid's box through one of its sides
    // only ever reaches the far side of that side's plane. An eye inside the box sees anything.
    Vector3 e = toGrid.MultiplyPoint3x4(eye);
    unsigned sides = 0;
    for (int k = 0; k < 3; ++k) {
        if (e[k] < 0)
            sides |= 1u << (k * 2);
        else if (e[k] > size[k])
            sides |= 2u << (k * 2);
        else if (!(e[k] >= 0))
            return false;  // not a number
    }
    if (sides == 0)
        return false;
    // Most renderers stand well away: their origin is not even in the grid's box.
    Vector3 at = toGrid.MultiplyPoint3x4(renderer.transform()->position());
    for (int k = 0; k < 3; ++k) {
        if (!(at[k] >= 0 && at[k] <= size[k]))
            return false;
    }
    // The renderer's box in grid space, through its eight corners.
    const Bounds& local = renderer.localBounds();
    const Matrix4x4 meshToGrid = toGrid * renderer.transform()->localToWorldMatrix();
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi = -lo;
    for (int c = 0; c < 8; ++c) {
        Vector3 corner = local.center + Vector3((c & 1) ? local.extents.x : -local.extents.x,
                                                (c & 2) ? local.extents.y : -local.extents.y,
                                                (c & 4) ? local.extents.z : -local.extents.z);
        Vector3 p = meshToGrid.MultiplyPoint3x4(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // Every cell it touches must be out of the light's reach.
    int from[3], to[3];
    for (int k = 0; k < 3; ++k) {
        if (!(lo[k] >= 0) || !(hi[k] <= size[k]))
            return false;  // reaches outside the grid (or is not a number)
        from[k] = static_cast<int>(std::floor(lo[k]));
        to[k] = std::min(static_cast<int>(std::floor(hi[k])), size[k] - 1);
    }
    if (reachableAt_ != rebuilds_ || reachableSides_ != sides)
        FindReachable(sides);
    const size_t strideX = static_cast<size_t>(sizeY_) * sizeZ_, strideY = sizeZ_;
    for (int x = from[0]; x <= to[0]; ++x)
        for (int y = from[1]; y <= to[1]; ++y)
            for (int z = from[2]; z <= to[2]; ++z)
                if (reachable_[x * strideX + y * strideY + z])
                    return false;
    return true;
}

}  // namespace platform
