/*
 * Keeps coloured cells in bricks appended to one vector, with a hash table giving each brick's
 * place there. Reads and writes split a key into a brick key and a cell number, fetch the brick
 * through BrickOf, then test or change its bit and colour. Bricks are never removed or reordered,
 * so places held by the table, the last-brick memo and iterators stay right as the set grows. The
 * memo is written even by const lookups, so one object's lookups must not run on several threads
 * at once.
 */
#include "content/scenes/world/VoxelCells.h"

#include <algorithm>

namespace content {
namespace {
constexpr uint64_t AXIS = 0x1FFFFF;  // 21 bits a coordinate
constexpr int SIDE_BITS = 2;         // a brick is 4 cells a side
constexpr uint64_t LOCAL = (uint64_t{1} << SIDE_BITS) - 1;
constexpr int BRICK_BITS = 21 - SIDE_BITS;  // a brick's coordinates
constexpr uint64_t BRICK_AXIS = (uint64_t{1} << BRICK_BITS) - 1;
}  // namespace

// Drops the two low bits of each coordinate: cell (5, 2, 7) lies in brick (1, 0, 1).
uint64_t VoxelCells::BrickKey(uint64_t key) {
    uint64_t x = (key >> 42) & AXIS, y = (key >> 21) & AXIS, z = key & AXIS;
    return (x >> SIDE_BITS) << (2 * BRICK_BITS) | (y >> SIDE_BITS) << BRICK_BITS | (z >> SIDE_BITS);
}

// Packs the bits BrickKey drops: (5, 2, 7) leaves (1, 2, 3), so 16 + 8 + 3 = 27.
int VoxelCells::CellIndex(uint64_t key) {
    uint64_t x = (key >> 42) & LOCAL, y = (key >> 21) & LOCAL, z = key & LOCAL;
    return static_cast<int>(x << (2 * SIDE_BITS) | y << SIDE_BITS | z);
}

// Inverse of the two above: brick (1, 0, 1) with cell 27 gives (5, 2, 7) again.
uint64_t VoxelCells::KeyOf(uint64_t brickKey, int cell) {
    const auto c = static_cast<uint64_t>(cell);
    uint64_t x = (brickKey >> (2 * BRICK_BITS)) << SIDE_BITS | c >> (2 * SIDE_BITS);
    uint64_t y = ((brickKey >> BRICK_BITS) & BRICK_AXIS) << SIDE_BITS | ((c >> SIDE_BITS) & LOCAL);
    uint64_t z = (brickKey & BRICK_AXIS) << SIDE_BITS | (c & LOCAL);
    return x << 42 | y << 21 | z;
}

// Returns the slot holding the key, or the empty slot where it belongs. The table must be
// non-empty, a power of two in size for the mask, and have a free slot for the probing to end.
size_t VoxelCells::SlotOf(uint64_t brickKey) const {
    const size_t mask = index.size() - 1;
    // The product's lowest bits depend on z alone, so higher ones are taken.
    size_t at = static_cast<size_t>((brickKey * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (index[at].key != EMPTY && index[at].key != brickKey)
        at = (at + 1) & mask;
    return at;
}

void VoxelCells::Grow() {
    std::vector<Slot> old(std::max<size_t>(64, index.size() * 2));
    // SlotOf probes `index`, so the new table must be in place before the old slots are entered
    // again under the wider mask.
    old.swap(index);
    for (const Slot& slot : old)
        if (slot.key != EMPTY)
            index[SlotOf(slot.key)] = slot;
}

const VoxelCells::Brick* VoxelCells::BrickOf(uint64_t key) const {
    uint64_t b = BrickKey(key);
    // The initial lastKey equals no brick key, so the first call goes on to the table.
    if (b != lastKey) {
        if (index.empty())
            return nullptr;
        const Slot& slot = index[SlotOf(b)];
        if (slot.key == EMPTY)
            return nullptr;
        lastKey = b;
        lastBrick = slot.brick;
    }
    return &bricks[lastBrick];
}

VoxelCells::Brick* VoxelCells::BrickOf(uint64_t key, bool make) {
    if (const Brick* found = static_cast<const VoxelCells*>(this)->BrickOf(key))
        return const_cast<Brick*>(found);
    if (!make)
        return nullptr;
    uint64_t b = BrickKey(key);
    Brick brick{};
    brick.key = b;
    bricks.push_back(brick);
    lastKey = b;
    lastBrick = static_cast<uint32_t>(bricks.size() - 1);
    // The new brick is counted but not yet in the table: the first makes 64 slots, the 33rd makes
    // 128. Its slot is sought only afterwards, since growing moves slots.
    if (2 * bricks.size() > index.size())
        Grow();
    index[SlotOf(b)] = {b, lastBrick};
    // Good only until another brick is added, which may move the vector's storage.
    return &bricks.back();
}

void VoxelCells::Set(uint64_t key, platform::Color32 color) {
    Brick* brick = BrickOf(key, true);
    int cell = CellIndex(key);
    uint64_t bit = uint64_t{1} << (cell & 63);
    // Recolouring a filled cell leaves the count alone.
    if (!(brick->filled[cell >> 6] & bit)) {
        brick->filled[cell >> 6] |= bit;
        ++count;
    }
    brick->colors[cell] = color;
}

// Each brick's loops are clipped to the box: x from 5 to 9 fills 5 to 7 in brick 1 and 8 to 9 in
// brick 2.
void VoxelCells::SetBox(uint64_t low, uint64_t high, platform::Color32 color) {
    auto axis = [](uint64_t key, int shift) { return (key >> shift) & AXIS; };
    const uint64_t lo[3] = {axis(low, 42), axis(low, 21), axis(low, 0)};
    const uint64_t hi[3] = {axis(high, 42), axis(high, 21), axis(high, 0)};
    // One lookup a brick rather than one a cell.
    for (uint64_t bx = lo[0] >> SIDE_BITS; bx <= hi[0] >> SIDE_BITS; ++bx)
        for (uint64_t by = lo[1] >> SIDE_BITS; by <= hi[1] >> SIDE_BITS; ++by)
            for (uint64_t bz = lo[2] >> SIDE_BITS; bz <= hi[2] >> SIDE_BITS; ++bz) {
                const uint64_t corner =
                    (bx << SIDE_BITS) << 42 | (by << SIDE_BITS) << 21 | (bz << SIDE_BITS);
                Brick* brick = BrickOf(corner, true);
                for (uint64_t x = std::max(lo[0], bx << SIDE_BITS);
                     x <= std::min(hi[0], (bx << SIDE_BITS) | LOCAL); ++x)
                    for (uint64_t y = std::max(lo[1], by << SIDE_BITS);
                         y <= std::min(hi[1], (by << SIDE_BITS) | LOCAL); ++y)
                        for (uint64_t z = std::max(lo[2], bz << SIDE_BITS);
                             z <= std::min(hi[2], (bz << SIDE_BITS) | LOCAL); ++z) {
                            const int cell = CellIndex(x << 42 | y << 21 | z);
                            const uint64_t bit = uint64_t{1} << cell;
                            if (!(brick->filled[0] & bit)) {
                                brick->filled[0] |= bit;
                                ++count;
                            }
                            brick->colors[cell] = color;
                        }
            }
}

// Clears only the bit; an emptied brick keeps its slot, so probe runs stay unbroken and a later
// Set reuses it.
void VoxelCells::Erase(uint64_t key) {
    Brick* brick = BrickOf(key, false);
    if (!brick)
        return;
    int cell = CellIndex(key);
    uint64_t bit = uint64_t{1} << (cell & 63);
    if (brick->filled[cell >> 6] & bit) {
        brick->filled[cell >> 6] &= ~bit;
        --count;
    }
}

const platform::Color32* VoxelCells::Find(uint64_t key) const {
    const Brick* brick = BrickOf(key);
    if (!brick)
        return nullptr;
    int cell = CellIndex(key);
    return (brick->filled[cell >> 6] >> (cell & 63)) & 1 ? &brick->colors[cell] : nullptr;
}

VoxelCells::Iterator::Iterator(const VoxelCells& cells, size_t brick, int cell)
    : cells(&cells), brick(brick), cell(cell) {
    // Moves begin() to the first filled cell, or to the end position when there is none.
    Skip();
}

VoxelCells::Cell VoxelCells::Iterator::operator*() const {
    const Brick& b = cells->bricks[brick];
    return {KeyOf(b.key, cell), b.colors[cell]};
}

VoxelCells::Iterator& VoxelCells::Iterator::operator++() {
    ++cell;
    Skip();
    return *this;
}

// Stays put on a filled cell, so operator++ must step first.
void VoxelCells::Iterator::Skip() {
    while (brick < cells->bricks.size()) {
        const Brick& b = cells->bricks[brick];
        while (cell < CELLS) {
            uint64_t word = b.filled[cell >> 6] >> (cell & 63);
            if (word & 1)
                return;
            if (word == 0)
                cell = (cell | 63) + 1;  // the rest of this word is empty
            else
                ++cell;
        }
        ++brick;
        cell = 0;
    }
    // Past the last brick the cell must be 0 to compare equal to end().
    cell = 0;
}

}  // namespace content
