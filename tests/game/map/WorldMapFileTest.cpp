/*
 * Checks the reader of world map text, and then the maps and treasure files in the source tree's
 * assets. The parsing tests pass text straight to ParseWorldMap, which gives back either a map or
 * an error that begins with the given file name and, for a bad line, its number. The completeness
 * test works through the resource root: it reads the catalogue, loads the map of each world listed
 * there, and follows the treasure and decoy names in the map's levels to their models, matrices
 * and thumbnails. The root must therefore be set before anything is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/map/WorldMapFile.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/TreasureMatrix.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

using game::ParseWorldMap;
using game::WorldMapNode;

using WorldMapFile = testsupport::EngineTest;

TEST_F(WorldMapFile, ReadsNodesLevelsAndEdges) {
    // Fields are split at '|', and words within a field at blanks. A level line carries name,
    // position, treasure, decoys, key and orientation in that order, so "axe shield" is one field
    // holding two decoys.
    auto r = ParseWorldMap(
        "# a map\nworld | Medieval\ngate | Start | 0 0 0\nlevel | Level 0 | 35 0 10 | sword | axe "
        "shield | yes | 90\n"
        "step | Step 0 | 50.5 0 -2 # bend\ngate | Finish | 80 0 0\nedge | Start | Level 0\nedge | "
        "Level 0 | Step 0\n"
        "edge | Step 0 | Finish\n",
        "test.map");
    // An ASSERT, since the lines below dereference the map; the parser's message is printed if
    // there is none.
    ASSERT_TRUE(r.map) << r.error;
    EXPECT_EQ(r.map->worldName, "Medieval");
    ASSERT_EQ(r.map->nodes.size(), 4u);
    const WorldMapNode* level = r.map->Level(0);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->treasure, "sword");
    EXPECT_EQ(level->decoys, (std::vector<std::string>{"axe", "shield"}));
    EXPECT_TRUE(level->hasKey);
    EXPECT_EQ(level->orientation, 90);
    // The trailing "# bend" is cut off before the position is read, leaving exactly three numbers.
    EXPECT_EQ(r.map->Find("Step 0")->position, platform::Vector3(50.5f, 0, -2));
    EXPECT_EQ(r.map->edges.size(), 3u);
    // Of the four nodes one is a level, and that level says "yes" to the key, so both counts are
    // 1.
    EXPECT_EQ(r.map->NumberOfLevels(), 1);
    EXPECT_EQ(r.map->NumberOfKeys(), 1);
}

TEST_F(WorldMapFile, ErrorsNameTheLine) {
    // `text` is a std::string because the last row is put together at run time; `error` is the
    // beginning of the expected message.
    struct Row {
        std::string text;
        const char* error;
    };
    for (const Row& row :
         {Row{"world | W\nhill | A | 0 0 0\n", "m.map:2: unknown kind 'hill'"},
          Row{"world | W\ngate | A | 0 0\n", "m.map:2: bad position"},
          Row{"world | W\nlevel | Level 0 | 0 0 0 | sword | a b | maybe | 0\n",
              "m.map:2: key must be"},
          Row{"world | W\nlevel | Level 0 | 0 0 0 | sword | a b | no | 45\n",
              "m.map:2: orientation"},
          Row{"world | W\nlevel | Level 0 | 0 0 0 |  | a b | no | 0\n",
              "m.map:2: level 'Level 0' has no treasure"},
          Row{"world | W\ngate | A | 0 0 0\ngate | A | 1 0 0\n", "m.map:3: a second node"},
          Row{"world | W\ngate | A | 0 0 0\nedge | A | B\n", "m.map:3: an edge joins"},
          Row{"gate | A | 0 0 0\n", "m.map: no 'world"},
          // a garbage word is quoted short and on one line
          Row{"world | W\nh\x01ll" + std::string(200, 'l') + " | A | 0 0 0\n",
              "m.map:2: unknown kind 'h ll"}}) {
        auto r = ParseWorldMap(row.text, "m.map");
        EXPECT_FALSE(r.map) << row.text;
        // `rfind(x, 0) == 0` is a prefix test, so the rest of a message may change freely.
        EXPECT_EQ(r.error.rfind(row.error, 0), 0u) << r.error;
        // The garbage word alone has 204 characters, so quoting it whole would break this limit.
        EXPECT_LT(r.error.size(), 200u) << r.error;
    }
}

// Every world of the catalogue has its map as the game reads it: the catalogue's number of levels
// and steps, each level with its own treasure and two decoys of the same world, every one of
// them a model with a matrix of at least 12 cells and a picture, and enough levels handing out
// keys to open the final gate.
TEST_F(WorldMapFile, EveryWorldIsComplete) {
    const std::string assets = std::string(RUBBLEX_SOURCE_DIR) + "/assets";
    platform::Resources::SetRoot(assets);
    auto catalogueText = platform::Resources::LoadText("Worlds/Catalogue");
    ASSERT_TRUE(catalogueText);
    game::WorldCatalogueParse catalogue = game::ParseWorldCatalogue(*catalogueText);
    ASSERT_TRUE(catalogue.ok()) << catalogue.error;
    // A world added to or taken from the catalogue needs this number changed too.
    ASSERT_EQ(catalogue.worlds.size(), 6u);
    for (const game::WorldCatalogueEntry& world : catalogue.worlds) {
        // A failing ASSERT in the loop ends the whole test, leaving later worlds unchecked; the
        // trace says which world it was.
        SCOPED_TRACE(world.internalName);
        // The same tail serves three trees: for a world W and the name sword, the model is
        // Models/Worlds/W/treasures/sword.rvox, and the matrix and thumbnail sit under Matrices
        // and Thumbnails.
        const std::string folder = "/" + world.internalName + "/treasures/";
        auto r = game::LoadWorldMap(world.internalName);
        ASSERT_TRUE(r.map) << r.error;
        EXPECT_EQ(r.map->worldName, world.internalName);
        EXPECT_EQ(r.map->NumberOfLevels(), world.numLevels);
        int steps = 0;
        for (const WorldMapNode& node : r.map->nodes)
            steps += node.kind == WorldMapNode::Kind::Step;
        EXPECT_EQ(steps, world.numSteps);
        // More keys than the final gate needs are fine, fewer are not.
        EXPECT_GE(r.map->NumberOfKeys(), world.requiredKeys);
        std::set<std::string> treasures;
        for (int i = 0; i < r.map->NumberOfLevels(); ++i) {
            const WorldMapNode* level = r.map->Level(i);
            // Each index below the level count must lead to a level.
            ASSERT_NE(level, nullptr) << "Level " << i;
            // `insert` reports false in `second` when the name is already in the set, which
            // exposes a treasure used twice in one world. The set is made anew per world, so two
            // worlds may share a name.
            EXPECT_TRUE(treasures.insert(level->treasure).second)
                << level->treasure << " is the treasure of a second level (Level " << i << ")";
            // Must be an ASSERT: the next line reads both elements.
            ASSERT_EQ(level->decoys.size(), 2u) << "Level " << i;
            EXPECT_NE(level->decoys[0], level->decoys[1]) << "Level " << i;
            for (const std::string& decoy : level->decoys)
                EXPECT_NE(decoy, level->treasure) << "Level " << i;
            std::vector<std::string> names = level->decoys;
            // Putting the treasure in a copy of the decoys sends all three names through the same
            // checks.
            names.insert(names.begin(), level->treasure);
            for (const std::string& name : names) {
                SCOPED_TRACE("Level " + std::to_string(i) + ": " + name);
                EXPECT_TRUE(
                    std::filesystem::exists(assets + "/Models/Worlds" + folder + name + ".rvox"));
                auto text = platform::Resources::LoadText("Matrices" + folder + name);
                ASSERT_TRUE(text);
                auto matrix = game::TreasureMatrix::Load(*text);
                ASSERT_NE(matrix, nullptr);
                EXPECT_GE(matrix->GetNumberVoxels(), 12);
                EXPECT_NE(platform::Resources::LoadTexture("Thumbnails" + folder + name), nullptr);
            }
        }
    }
    // Comes last, since everything above reads from the real assets. The error has to name the
    // root that was searched.
    platform::Resources::SetRoot("/no/game/here");
    auto missing = game::LoadWorldMap("Medieval");
    EXPECT_FALSE(missing.map);
    EXPECT_NE(missing.error.find("'/no/game/here'"), std::string::npos) << missing.error;  // where
}

// Numbers read as every stored number does (Conversions::ParseFloat): a leading '+' is a number,
// an infinite or undefined one never is, since it would put the node nowhere.
TEST_F(WorldMapFile, NumbersReadAsStoredNumbers) {
    struct Row {
        const char* position;
        bool reads;
    };
    // Exponents are read. A decimal comma and hexadecimal are refused, as are infinity and NaN.
    for (Row row : {Row{"+1 0 -2.5", true}, Row{"1e2 0 0", true}, Row{"inf 0 0", false},
                    Row{"0 nan 0", false}, Row{"0 0 1,5", false}, Row{"0 0 0x1", false}}) {
        std::string text = std::string("world | W\ngate | A | ") + row.position + "\n";
        auto r = ParseWorldMap(text, "m.map");
        EXPECT_EQ(r.map.has_value(), row.reads) << row.position << ": " << r.error;
        if (!row.reads) {
            EXPECT_EQ(r.error.rfind("m.map:2: bad position", 0), 0u) << r.error;
        }
    }
    // The orientation also accepts a leading '+'. One decoy is enough for the parser; the rule of
    // two is held by EveryWorldIsComplete.
    auto level =
        ParseWorldMap("world | W\nlevel | Level 0 | 0 0 0 | sword | a | no | +180\n", "m.map");
    ASSERT_TRUE(level.map) << level.error;
    ASSERT_NE(level.map->Level(0), nullptr);
    EXPECT_EQ(level.map->Level(0)->orientation, 180);
}

// Fields and blank lines know the same white space as the voxel models and the data format.
TEST_F(WorldMapFile, FormFeedsAndVerticalTabsAreBlanks) {
    // If the vertical tab were not trimmed, the world would be called "W\v" and the lookup of "A"
    // would fail. The line with just a form feed has to pass as blank.
    auto r = ParseWorldMap("world | W\v\n\f\ngate |\fA\v| 0 0 0\n", "m.map");
    ASSERT_TRUE(r.map) << r.error;
    EXPECT_EQ(r.map->worldName, "W");
    ASSERT_NE(r.map->Find("A"), nullptr);
}
