#pragma once
// The voxels of a landscape's set by key, in bricks of 4 × 4 × 4 cells: a city map holds well
// over a million of them, mostly in solid blocks, which as nodes of a hash map cost an allocation
// each and scatter over the heap. A brick keeps a bit and a colour per cell, so filling a box or
// walking a block stays within a few bricks, and the last brick used is found without a lookup.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace content {

class VoxelCells {
  public:
    // A key holds three coordinates of 21 bits each: x << 42 | y << 21 | z.
    using Cell = std::pair<uint64_t, platform::Color32>;

    void Set(uint64_t key, platform::Color32 color);
    // Every cell from key `low` to key `high` on all three axes, inclusive: brick by brick.
    void SetBox(uint64_t low, uint64_t high, platform::Color32 color);
    void Erase(uint64_t key);
    bool Contains(uint64_t key) const { return Find(key) != nullptr; }
    // The colour of a voxel, nullptr when there is none.
    const platform::Color32* Find(uint64_t key) const;
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    // The cells brick by brick (which says nothing about where the bricks lie).
    class Iterator {
      public:
        Iterator(const VoxelCells& cells, size_t brick, int cell);
        Cell operator*() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const {
            return brick != other.brick || cell != other.cell;
        }

      private:
        void Skip();
        const VoxelCells* cells;
        size_t brick;
        int cell;
    };
    Iterator begin() const { return {*this, 0, 0}; }
    Iterator end() const { return {*this, bricks.size(), 0}; }

    // The bricks themselves, for walks of whole bricks: a brick's lowest cell and which of its
    // cells hold a voxel, bit x << 4 | y << 2 | z for the cell at (x, y, z) from that corner.
    static constexpr int SIDE = 4;
    size_t brickCount() const { return bricks.size(); }
    uint64_t BrickCorner(size_t brick) const { return KeyOf(bricks[brick].key, 0); }
    uint64_t BrickCells(size_t brick) const { return bricks[brick].filled[0]; }
    // The colour of cell `cell` (numbered as the bits above) of a brick.
    platform::Color32 BrickColor(size_t brick, int cell) const {
        return bricks[brick].colors[cell];
    }

  private:
    static constexpr int CELLS = 64;  // one word of bits a brick
    struct Brick {
        uint64_t key;  // the brick's coordinates, 19 bits each
        uint64_t filled[CELLS / 64];
        platform::Color32 colors[CELLS];
    };
    static uint64_t BrickKey(uint64_t key);
    static int CellIndex(uint64_t key);
    static uint64_t KeyOf(uint64_t brickKey, int cell);
    // The brick of a key; with `make`, a new empty one when there is none (else nullptr).
    Brick* BrickOf(uint64_t key, bool make);
    const Brick* BrickOf(uint64_t key) const;

    // Where each brick's key lies in `bricks`: an open-addressed table of keys and places, at
    // most half full (a brick key has 57 bits, so EMPTY is none).
    static constexpr uint64_t EMPTY = ~uint64_t{0};
    struct Slot {
        uint64_t key = EMPTY;
        uint32_t brick = 0;
    };
    size_t SlotOf(uint64_t brickKey) const;
    void Grow();

    std::vector<Brick> bricks;
    std::vector<Slot> index;
    size_t count = 0;
    mutable uint64_t lastKey = ~uint64_t{0};
    mutable uint32_t lastBrick = 0;
};

}  // namespace content
