/*
 * Compares the shapes of two voxel models. The constructor does the costly part once: it stores
 * the filled cells as a bitset, plus 108 copies of it for 4 turns times 27 shifts. Likeness then
 * lays one shape's plain cells over each of the other's copies and keeps the best overlap.
 */
#include "content/treasures/TreasureShape.h"

#include <algorithm>

namespace content {

namespace {

constexpr int SIDE = VoxelModel::SIZE + 2;

// The + 1 maps coordinates -1 ... 10 onto 0 ... 11, so a cell shifted off the cube still gets a
// bit of its own; (0, 0, 0) is bit 157.
int Bit(int x, int y, int z) {
    return ((x + 1) * SIDE + (y + 1)) * SIDE + (z + 1);
}

}  // namespace

TreasureShape::TreasureShape(const VoxelModel& model) {
    constexpr int LAST = VoxelModel::SIZE - 1;
    for (int x = 0; x < VoxelModel::SIZE; ++x)
        for (int y = 0; y < VoxelModel::SIZE; ++y)
            for (int z = 0; z < VoxelModel::SIZE; ++z) {
                if (!model.Filled(x, y, z))
                    continue;
                cells_.set(Bit(x, y, z));
                ++count_;
                int tx = x, tz = z;
                for (int turn = 0; turn < 4; ++turn) {
                    int move = turn * 27;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dz = -1; dz <= 1; ++dz, ++move)
                                moved_[move].set(Bit(tx + dx, y + dy, tz + dz));
                    int turned = tz;  // a quarter turn about the upright axis of the cube
                    // With LAST = 9 the corner (0, 0) goes to (0, 9), (9, 9), (9, 0) and back.
                    tz = LAST - tx;
                    tx = turned;
                }
            }
}

double TreasureShape::Likeness(const TreasureShape& other) const {
    if (count_ == 0 || other.count_ == 0)
        return 0.0;
    size_t shared = 0;
    for (const Cells& moved : other.moved_)
        shared = std::max(shared, (cells_ & moved).count());
    // Shared cells sit in both counts, so one lot is taken off: 100 and 80 cells sharing 60 give
    // 60 / 120 = 0.5.
    return static_cast<double>(shared) / static_cast<double>(count_ + other.count_ - shared);
}

}  // namespace content
