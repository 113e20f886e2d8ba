#pragma once
// The voxels of a landscape's set by key, in one flat table (open addressing, linear probing):
// a city map holds well over a million of them, which as nodes of a hash map cost an allocation
// each to make and to free and scatter over the heap when walked.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace content {

class VoxelCells {
  public:
    using Cell = std::pair<uint64_t, platform::Color32>;
    // No voxel key has every bit set (keys use 63 bits).
    static constexpr uint64_t EMPTY = ~uint64_t{0};

    void Set(uint64_t key, platform::Color32 color);
    void Erase(uint64_t key);
    bool Contains(uint64_t key) const;
    // The colour of a voxel, nullptr when there is none.
    const platform::Color32* Find(uint64_t key) const;
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    // The cells in table order (which says nothing about where they lie).
    class Iterator {
      public:
        Iterator(const Cell* at, const Cell* end) : at(at), end(end) { Skip(); }
        const Cell& operator*() const { return *at; }
        const Cell* operator->() const { return at; }
        Iterator& operator++() {
            ++at;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at != other.at; }

      private:
        void Skip() {
            while (at != end && at->first == EMPTY)
                ++at;
        }
        const Cell* at;
        const Cell* end;
    };
    Iterator begin() const { return {slots.data(), slots.data() + slots.size()}; }
    Iterator end() const { return {slots.data() + slots.size(), slots.data() + slots.size()}; }

  private:
    size_t Slot(uint64_t key) const;
    void Grow();

    std::vector<Cell> slots;
    size_t count = 0;
    int shift = 64;
};

}  // namespace content
