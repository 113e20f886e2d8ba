/*
 * Feeds VoxelModel::Parse text held in memory and checks both ways out: a good piece read back
 * cell by cell, and malformed texts that must each fail with a known line and message. The Layer
 * helper builds whole ten-row layers, so a case spells out only the row it cares about and its
 * error line can be counted. Each result is tested as a condition before its model or its error is
 * examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/treasures/VoxelModel.h"

using content::VoxelModel;

namespace {

// Ten rows of dots, with `row` (0 = first row of the layer) replaced.
std::string Layer(int y, int row = -1, const std::string& text = "") {
    // One call adds eleven lines, the layer line and ten rows, which is what the expected line
    // numbers in the error table are counted from. The default row of -1 matches no r, so it gives
    // a layer of dots only.
    std::string s = "layer " + std::to_string(y) + "\n";
    for (int r = 0; r < 10; ++r)
        s += (r == row ? text : std::string(10, '.')) + "\n";
    return s;
}

// Packs the tolerated variations into one text: a CRLF line end, a trailing comment, an indented
// line, a blank line and a comment between layers. Layers 1 and 2 are left out on purpose, and the
// lookups below rely on that.
const std::string GOOD =
    "rvox 1\r\n"
    "# a two-colour test piece\n"
    "color r 23   # red\n"
    "   color g 55\n"
    "\n" +
    Layer(0, 9, "r........g") + "# a comment between layers\n" + Layer(3, 0, "....rg....");

}  // namespace

TEST(VoxelModelTest, ReadsCellsColoursAndRowOrder) {
    auto result = VoxelModel::Parse(GOOD, "piece.rvox");
    ASSERT_TRUE(result) << result.error.ToString();
    const VoxelModel& m = *result.model;
    EXPECT_EQ(m.CellCount(), 4);
    // The last row of a layer is the front (z = 0), the first the back (z = 9).
    EXPECT_EQ(m.Get(0, 0, 0), 23);
    // The position in the row is x: 'g' is the tenth character of "r........g", so x is 9.
    EXPECT_EQ(m.Get(9, 0, 0), 55);
    EXPECT_EQ(m.Get(4, 3, 9), 23);
    EXPECT_EQ(m.Get(5, 3, 9), 55);
    // Layers left out are empty; outside the model is empty.
    EXPECT_FALSE(m.Filled(4, 1, 9));
    EXPECT_EQ(m.Get(4, 2, 9), VoxelModel::EMPTY);
    EXPECT_EQ(m.Get(-1, 0, 0), VoxelModel::EMPTY);
    EXPECT_EQ(m.Get(0, 10, 0), VoxelModel::EMPTY);
}

TEST(VoxelModelTest, RefusesMalformedFilesNamingTheLine) {
    const std::string head = "rvox 1\ncolor r 23\n";  // lines 1 and 2
    struct Case {
        const char* name;
        std::string text;
        // 0 stands for an error that belongs to the text as a whole rather than to one line.
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", 0, "first line must be 'rvox 1'"},
        {"comments only", "# nothing\n\n", 0, "first line must be"},
        {"other format", "vox 1\n", 1, "not a voxel model"},
        {"header after a comment", "# hi\nrvox\n", 2, "not a voxel model"},
        {"newer version", "rvox 2\n", 1, "unsupported format version '2'"},
        {"colour without index", head + "color g\n", 3, "'color <char> <index>'"},
        {"colour of two characters", head + "color gg 5\n", 3, "one printable character"},
        {"dot as colour", head + "color . 5\n", 3, "other than '.'"},
        {"index too big", head + "color g 256\n", 3, "from 0 to 255"},
        {"negative index", head + "color g -1\n", 3, "from 0 to 255"},
        {"index not a number", head + "color g 5x\n", 3, "'5x'"},
        {"colour twice", head + "color r 24\n", 3, "defined twice"},
        {"unknown line", head + "size 10 10 10\n", 3, "unexpected 'size 10 10 10'"},
        {"layer out of range", head + "layer 10\n", 3, "'layer <y>'"},
        {"layer without number", head + "layer\n", 3, "'layer <y>'"},
        {"layers out of order", head + Layer(4, 0, "r.........") + "layer 2\n", 14,
         "comes after layer 4"},
        {"layer twice", head + Layer(1, 0, "r.........") + "layer 1\n", 14, "comes after layer 1"},
        {"short row", head + Layer(0, 2, "r........"), 6, "row 3 of layer 0 has 9 cells"},
        {"long row", head + Layer(0, 0, "r.........."), 4, "has 11 cells"},
        {"unknown colour character", head + Layer(0, 4, "...q......"), 8,
         "unknown colour character 'q'"},
        {"layer cut short by the next", head + "layer 0\nr.........\nlayer 1\n", 3,
         "layer 0 has only 1 of its 10"},
        {"layer cut short by the end", head + "layer 5\n..........\n", 3,
         "layer 5 has only 1 of its 10"},
        {"no filled cell", head + Layer(0), 0, "no filled cell"},
    };
    for (const Case& c : cases) {
        // The trace puts the case's name on each failure in the loop, which would otherwise show
        // only the shared line of the check.
        SCOPED_TRACE(c.name);
        auto result = VoxelModel::Parse(c.text, "bad.rvox");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error.fileName, "bad.rvox");
        EXPECT_EQ(result.error.line, c.line);
        EXPECT_NE(result.error.message.find(c.says), std::string::npos) << result.error.message;
    }
}

TEST(VoxelModelTest, ErrorTextNamesFileAndLine) {
    auto result = VoxelModel::Parse("rvox 1\nwhat\n", "Models/x.rvox");
    ASSERT_FALSE(result);
    // rfind with position 0 can match only at the start, so this is a prefix test and leaves the
    // wording of the message free.
    EXPECT_EQ(result.error.ToString().rfind("Models/x.rvox:2: ", 0), 0u) << result.error.ToString();
    auto whole = VoxelModel::Parse("", "Models/y.rvox");
    EXPECT_EQ(whole.error.ToString().rfind("Models/y.rvox: ", 0), 0u) << whole.error.ToString();
}
