#include "content/scenes/world/VoxelCells.h"

namespace content {
namespace {
constexpr uint64_t AXIS = 0x1FFFFF;  // 21 bits a coordinate
}  // namespace

uint64_t VoxelCells::BrickKey(uint64_t key) {
    uint64_t x = (key >> 42) & AXIS, y = (key >> 21) & AXIS, z = key & AXIS;
    return (x >> 3) << 36 | (y >> 3) << 18 | (z >> 3);
}

int VoxelCells::CellIndex(uint64_t key) {
    uint64_t x = (key >> 42) & 7, y = (key >> 21) & 7, z = key & 7;
    return static_cast<int>(x << 6 | y << 3 | z);
}

uint64_t VoxelCells::KeyOf(uint64_t brickKey, int cell) {
    uint64_t x = (brickKey >> 36) << 3 | static_cast<uint64_t>(cell >> 6);
    uint64_t y = ((brickKey >> 18) & 0x3FFFF) << 3 | static_cast<uint64_t>((cell >> 3) & 7);
    uint64_t z = (brickKey & 0x3FFFF) << 3 | static_cast<uint64_t>(cell & 7);
    return x << 42 | y << 21 | z;
}

const VoxelCells::Brick* VoxelCells::BrickOf(uint64_t key) const {
    uint64_t b = BrickKey(key);
    if (b != lastKey) {
        auto it = index.find(b);
        if (it == index.end())
            return nullptr;
        lastKey = b;
        lastBrick = it->second;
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
    index.emplace(b, lastBrick);
    return &bricks.back();
}

void VoxelCells::Set(uint64_t key, platform::Color32 color) {
    Brick* brick = BrickOf(key, true);
    int cell = CellIndex(key);
    uint64_t bit = uint64_t{1} << (cell & 63);
    if (!(brick->filled[cell >> 6] & bit)) {
        brick->filled[cell >> 6] |= bit;
        ++count;
    }
    brick->colors[cell] = color;
}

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
    cell = 0;
}

}  // namespace content
