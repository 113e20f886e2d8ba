#include "content/scenes/world/VoxelCells.h"

namespace content {

size_t VoxelCells::Slot(uint64_t key) const {
    // Fibonacci hashing: neighbouring keys land far apart, so runs of probes stay short.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

void VoxelCells::Grow() {
    std::vector<Cell> old = std::move(slots);
    size_t capacity = old.empty() ? 64 : old.size() * 2;
    slots.assign(capacity, Cell{EMPTY, {}});
    shift = 64;
    for (size_t c = capacity; c > 1; c >>= 1)
        --shift;
    count = 0;
    for (const Cell& cell : old)
        if (cell.first != EMPTY)
            Set(cell.first, cell.second);
}

void VoxelCells::Set(uint64_t key, platform::Color32 color) {
    if ((count + 1) * 2 > slots.size())
        Grow();
    const size_t mask = slots.size() - 1;
    for (size_t i = Slot(key);; i = (i + 1) & mask) {
        if (slots[i].first == key) {
            slots[i].second = color;
            return;
        }
        if (slots[i].first == EMPTY) {
            slots[i] = {key, color};
            ++count;
            return;
        }
    }
}

bool VoxelCells::Contains(uint64_t key) const {
    return Find(key) != nullptr;
}

const platform::Color32* VoxelCells::Find(uint64_t key) const {
    if (slots.empty())
        return nullptr;
    const size_t mask = slots.size() - 1;
    for (size_t i = Slot(key);; i = (i + 1) & mask) {
        if (slots[i].first == key)
            return &slots[i].second;
        if (slots[i].first == EMPTY)
            return nullptr;
    }
}

void VoxelCells::Erase(uint64_t key) {
    if (slots.empty())
        return;
    const size_t mask = slots.size() - 1;
    size_t i = Slot(key);
    while (slots[i].first != key) {
        if (slots[i].first == EMPTY)
            return;
        i = (i + 1) & mask;
    }
    // Shift the cells after the hole back, so that every probe run stays unbroken.
    for (size_t j = (i + 1) & mask; slots[j].first != EMPTY; j = (j + 1) & mask) {
        size_t home = Slot(slots[j].first);
        // The cell at j may fill the hole at i when its home does not lie in (i, j].
        bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (!between) {
            slots[i] = slots[j];
            i = j;
        }
    }
    slots[i].first = EMPTY;
    --count;
}

}  // namespace content
