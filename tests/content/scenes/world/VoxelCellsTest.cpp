// The landscapes' voxel bricks answer like a map of keys to colours through many sets,
// overwrites and erasures, with keys close together (few bricks) and far apart (a brick each).
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "content/scenes/world/VoxelCells.h"

using content::VoxelCells;
using platform::Color32;

namespace {
std::map<uint64_t, Color32> Contents(const VoxelCells& cells) {
    std::map<uint64_t, Color32> out;
    for (const auto& [key, color] : cells)
        EXPECT_TRUE(out.emplace(key, color).second) << "key " << key << " listed twice";
    return out;
}

bool SameColours(const std::map<uint64_t, Color32>& a, const std::map<uint64_t, Color32>& b) {
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second.r != j->second.r || i->second.g != j->second.g)
            return false;
    return true;
}
}  // namespace

TEST(VoxelCells, AnswersLikeAMapThroughSetsOverwritesAndErasures) {
    struct Case {
        const char* name;
        uint64_t keySpace;  // small spaces make many overwrites and erasures of present keys
        uint64_t stride;    // keys that differ only in high bits collide more
        int operations;
        int erasePercent;
    };
    const Case cases[] = {
        {"dense keys, few erasures", 5000, 1, 40000, 10},
        {"dense keys, many erasures", 500, 1, 40000, 60},
        {"keys along one axis", 3000, uint64_t{1} << 42, 30000, 30},
        {"keys far apart, set only", uint64_t{1} << 40, 7, 3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937_64 random(42);
        VoxelCells cells;
        std::map<uint64_t, Color32> expected;
        for (int op = 0; op < c.operations; ++op) {
            uint64_t key = (random() % c.keySpace) * c.stride;
            if (static_cast<int>(random() % 100) < c.erasePercent) {
                cells.Erase(key);
                expected.erase(key);
            } else {
                Color32 colour{static_cast<uint8_t>(op), static_cast<uint8_t>(op >> 8), 0, 255};
                cells.Set(key, colour);
                expected[key] = colour;
            }
            if (op % 997 == 0) {
                uint64_t probe = (random() % c.keySpace) * c.stride;
                ASSERT_EQ(cells.Contains(probe), expected.count(probe) != 0) << "op " << op;
            }
        }
        EXPECT_EQ(cells.size(), expected.size());
        EXPECT_TRUE(SameColours(Contents(cells), expected));
        for (const auto& [key, colour] : expected)
            ASSERT_TRUE(cells.Contains(key)) << "key " << key;
        for (const auto& [key, colour] : expected)
            cells.Erase(key);
        EXPECT_TRUE(cells.empty());
        EXPECT_TRUE(Contents(cells).empty());
    }
}

TEST(VoxelCells, BoxesFillTheSameCellsAsSettingEachOne) {
    // Boxes that straddle bricks, sit inside one, are one cell, and overlap earlier ones (the
    // later colour wins), against a map filled cell by cell.
    auto key = [](uint64_t x, uint64_t y, uint64_t z) { return x << 42 | y << 21 | z; };
    struct Box {
        uint64_t x0, y0, z0, x1, y1, z1;  // inclusive
    };
    const Box boxes[] = {
        {1000, 5, 997, 1009, 7, 1003}, {1001, 6, 998, 1001, 6, 998}, {1004, 4, 1000, 1007, 7, 1003},
        {2047, 0, 10, 2049, 8, 12},    {1000, 5, 997, 1000, 5, 997},
    };
    VoxelCells cells;
    std::map<uint64_t, Color32> expected;
    uint8_t n = 0;
    for (const Box& b : boxes) {
        const Color32 colour{++n, 0, 0, 255};
        cells.SetBox(key(b.x0, b.y0, b.z0), key(b.x1, b.y1, b.z1), colour);
        for (uint64_t x = b.x0; x <= b.x1; ++x)
            for (uint64_t y = b.y0; y <= b.y1; ++y)
                for (uint64_t z = b.z0; z <= b.z1; ++z)
                    expected[key(x, y, z)] = colour;
    }
    EXPECT_EQ(cells.size(), expected.size());
    EXPECT_TRUE(SameColours(Contents(cells), expected));
}
