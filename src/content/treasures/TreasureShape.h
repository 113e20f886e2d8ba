#pragma once
// A treasure's shape without its colours, to tell how alike two treasures are: a player must be
// able to tell every treasure from the others by its silhouette, and a level's decoys from its
// treasure. tools/treasures/likeness.py measures the same way when the content is generated.
#include <array>
#include <bitset>

#include "content/treasures/VoxelModel.h"

namespace content {

class TreasureShape {
  public:
    // No two treasures are more alike than this.
    static constexpr double TOO_ALIKE = 0.70;
    // A level's decoys are less alike its treasure than this.
    static constexpr double DECOY_LIMIT = 0.50;

    explicit TreasureShape(const VoxelModel& model);

    int CellCount() const { return count_; }
    // The most cells the two share when `other` is turned upright by 0, 90, 180 or 270 degrees
    // and shifted by up to one cell along each axis, as a share of all the cells the two fill
    // together: 1 for the same shape, 0 for shapes that never meet. Symmetric.
    double Likeness(const TreasureShape& other) const;

  private:
    // The model's cells with a margin of one empty cell on each side, so that a shift by one
    // cell never wraps around.
    static constexpr int SIDE = VoxelModel::SIZE + 2;
    using Cells = std::bitset<SIDE * SIDE * SIDE>;
    static constexpr int MOVES = 4 * 27;

    Cells cells_;
    std::array<Cells, MOVES> moved_;  // every turn with every shift
    int count_ = 0;
};

}  // namespace content
