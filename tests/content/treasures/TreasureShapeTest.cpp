#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/treasures/TreasureShape.h"
#include "content/treasures/VoxelModel.h"
#include "game/map/WorldMapFile.h"

using content::TreasureShape;
using content::VoxelModel;

namespace {

const std::filesystem::path ASSETS = std::filesystem::path(RUBBLEX_SOURCE_DIR) / "assets";

struct Cell {
    int x, y, z, color = 1;
};

VoxelModel ModelOf(const std::vector<Cell>& cells) {
    VoxelModel model;
    for (const Cell& c : cells)
        model.Set(c.x, c.y, c.z, c.color);
    return model;
}

// An L of five cells that no turn maps onto itself, and the same L moved about.
std::vector<Cell> L(int dx = 0, int dy = 0, int dz = 0, int color = 1) {
    std::vector<Cell> out;
    for (Cell c : {Cell{3, 2, 4}, Cell{4, 2, 4}, Cell{5, 2, 4}, Cell{5, 3, 4}, Cell{5, 3, 5}})
        out.push_back({c.x + dx, c.y + dy, c.z + dz, color});
    return out;
}

// The L turned a quarter about the cube's upright axis: (x, z) -> (z, 9 - x).
std::vector<Cell> TurnedL() {
    std::vector<Cell> out;
    for (const Cell& c : L())
        out.push_back({c.z, c.y, 9 - c.x});
    return out;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every committed treasure model by "World/name", parsed straight from the assets.
std::map<std::string, TreasureShape> CommittedShapes() {
    std::map<std::string, TreasureShape> out;
    for (const auto& world : std::filesystem::directory_iterator(ASSETS / "Models/Worlds")) {
        std::filesystem::path folder = world.path() / "treasures";
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() != VoxelModel::FILE_EXTENSION)
                continue;
            auto parsed = VoxelModel::Parse(ReadFile(file.path()), file.path().string());
            EXPECT_TRUE(parsed) << parsed.error.ToString();
            if (parsed)
                out.emplace(world.path().filename().string() + "/" + file.path().stem().string(),
                            TreasureShape(*parsed.model));
        }
    }
    return out;
}

}  // namespace

// Turns about the upright axis and shifts by one cell do not make a shape new; colours never
// count; everything else lowers the likeness to the share of cells the two have in common.
TEST(TreasureShapeTest, LikenessOfShapesMovedAbout) {
    struct Case {
        const char* name;
        std::vector<Cell> other;
        double likeness;
    };
    const Case cases[] = {
        {"the same cells", L(), 1.0},
        {"other colours", L(0, 0, 0, 200), 1.0},
        {"turned a quarter", TurnedL(), 1.0},
        {"shifted one cell along every axis", L(1, -1, 1), 1.0},
        {"shifted two cells along x: three of five cells meet", L(2), 3.0 / 7.0},
        {"far away", L(0, 5), 0.0},
        {"one cell of it", {{3, 2, 4}}, 1.0 / 5.0},
        {"turned on its side (not an upright turn)",
         {{4, 1, 4}, {4, 2, 4}, {4, 3, 4}, {5, 3, 4}, {5, 3, 5}},
         3.0 / 7.0},
        {"nothing", {}, 0.0},
    };
    TreasureShape l(ModelOf(L()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreasureShape other(ModelOf(c.other));
        EXPECT_NEAR(l.Likeness(other), c.likeness, 1e-9);
        EXPECT_NEAR(other.Likeness(l), c.likeness, 1e-9);
    }
}

// A shift by one cell reaches the edge of the model without wrapping round to the other side.
TEST(TreasureShapeTest, ShapesAtTheEdgesDoNotWrapRound) {
    TreasureShape left(ModelOf({{0, 0, 0}, {0, 1, 0}}));
    TreasureShape right(ModelOf({{9, 9, 9}, {9, 8, 9}}));
    TreasureShape nextToLeft(ModelOf({{1, 1, 1}, {1, 2, 1}}));
    EXPECT_DOUBLE_EQ(left.Likeness(right), 0.0);
    EXPECT_DOUBLE_EQ(left.Likeness(nextToLeft), 1.0);
}

// Every treasure has a shape of its own: no two of all the worlds' and the sculptor's treasures
// share more than TOO_ALIKE of their cells, however they are turned and shifted.
TEST(TreasureShapeTest, NoTwoTreasuresShareTheirShape) {
    auto shapes = CommittedShapes();
    ASSERT_GE(shapes.size(), 198u);
    std::vector<std::string> alike;
    for (auto a = shapes.begin(); a != shapes.end(); ++a)
        for (auto b = std::next(a); b != shapes.end(); ++b) {
            double likeness = a->second.Likeness(b->second);
            if (likeness > TreasureShape::TOO_ALIKE)
                alike.push_back(a->first + " and " + b->first + ": " + std::to_string(likeness));
        }
    EXPECT_TRUE(alike.empty()) << alike.size() << " pairs too alike, the first "
                               << (alike.empty() ? "" : alike.front());
    for (const std::string& pair : alike)
        ADD_FAILURE() << pair;
}

// A level's decoys differ in shape from its treasure in every level of every world: each shares
// less than DECOY_LIMIT of its cells with the treasure.
TEST(TreasureShapeTest, EveryLevelsDecoysDifferInShapeFromItsTreasure) {
    auto shapes = CommittedShapes();
    int levels = 0;
    for (const auto& file : std::filesystem::directory_iterator(ASSETS / "Maps")) {
        auto parsed = game::ParseWorldMap(ReadFile(file.path()), file.path().string());
        ASSERT_TRUE(parsed.map) << parsed.error;
        const std::string world = parsed.map->worldName + "/";
        for (int i = 0; i < parsed.map->NumberOfLevels(); ++i, ++levels) {
            const game::WorldMapNode* level = parsed.map->Level(i);
            SCOPED_TRACE(world + "Level " + std::to_string(i) + ": " + level->treasure);
            auto own = shapes.find(world + level->treasure);
            ASSERT_NE(own, shapes.end());
            for (const std::string& decoy : level->decoys) {
                auto other = shapes.find(world + decoy);
                ASSERT_NE(other, shapes.end()) << decoy;
                EXPECT_LT(own->second.Likeness(other->second), TreasureShape::DECOY_LIMIT)
                    << "decoy " << decoy;
            }
        }
    }
    EXPECT_EQ(levels, 6 * 29);
}

// Pairs a player mixes up at a glance though their cells differ enough are never offered in one
// level, neither as treasure and decoy nor as the two decoys.
TEST(TreasureShapeTest, TheLookAlikesAreNeverOfferedTogether) {
    const std::multimap<std::string, std::pair<std::string, std::string>> lookAlikes = {
        {"Medieval", {"bread", "lute"}}, {"Medieval", {"hammer", "anvil"}},
        {"Western", {"train", "wagon"}}, {"Western", {"guitar", "banjo"}},
        {"Jungle", {"mask", "monkey"}},  {"Jungle", {"crocodile", "turtle"}},
        {"Pirate", {"hook", "anchor"}},  {"Polar", {"skate", "snow_boot"}},
    };
    for (const auto& file : std::filesystem::directory_iterator(ASSETS / "Maps")) {
        auto parsed = game::ParseWorldMap(ReadFile(file.path()), file.path().string());
        ASSERT_TRUE(parsed.map) << parsed.error;
        auto [first, last] = lookAlikes.equal_range(parsed.map->worldName);
        for (int i = 0; i < parsed.map->NumberOfLevels(); ++i) {
            const game::WorldMapNode* level = parsed.map->Level(i);
            std::set<std::string> offered(level->decoys.begin(), level->decoys.end());
            offered.insert(level->treasure);
            for (auto pair = first; pair != last; ++pair)
                EXPECT_FALSE(offered.count(pair->second.first) &&
                             offered.count(pair->second.second))
                    << parsed.map->worldName << " Level " << i << " offers " << pair->second.first
                    << " and " << pair->second.second;
        }
    }
}
