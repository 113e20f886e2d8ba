/*
 * Covers the data a puzzle is made from: the matrix text, the cells it fills, the step between
 * cell indices and world positions, and the palette's colours. TreasureMatrix::Load either gives a
 * whole matrix or null, and ToText writes a form that Load accepts again. Palette is built from a
 * texture and is looked up both ways, from index to colour and from colour to index.
 */
#include <gtest/gtest.h>

#include "game/puzzle/GameTools.h"
#include "game/puzzle/Palette.h"
#include "game/puzzle/TreasureMatrix.h"

using game::GameTools;
using game::Palette;
using game::TreasureMatrix;

// One bad record rejects the whole text, even after good ones. A separator at the end counts as
// the start of an empty record and so fails too.
TEST(TreasureMatrix, TextRules) {
    struct Row {
        const char* name;
        std::string text;
        bool valid;
        // Compared only where Load gives a matrix; in the invalid rows the 0 is filler.
        int voxels;
    };
    const std::vector<Row> rows{
        {"header alone", "*rbxm", true, 0},
        {"one record", "*rbxm;1,2,3,4", true, 1},
        {"trailing separator", "*rbxm;1,2,3,4;", false, 0},
        {"header in capitals", "*RBXM;1,2,3,4", false, 0},
        {"blank before header", " *rbxm;1,2,3,4", false, 0},
        {"empty text", "", false, 0},
        {"three fields", "*rbxm;1,2,3", false, 0},
        {"five fields", "*rbxm;1,2,3,4,5", false, 0},
        {"bad record after good ones", "*rbxm;1,1,1,1;2,2,2", false, 0},
        {"line break after last record", "*rbxm;1,2,3,4\n", true, 1},
        {"line break before the first separator", "*rbxm\n;1,2,3,4", false, 0},
        {"coordinate out of range", "*rbxm;10,0,0,1", false, 0},
        {"negative coordinate", "*rbxm;0,-1,0,1", false, 0},
        {"later record overwrites", "*rbxm;1,1,1,5;1,1,1,6", true, 1},
        {"minus two empties the cell", "*rbxm;1,1,1,5;1,1,1,-2", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto m = TreasureMatrix::Load(row.text);
        ASSERT_EQ(m != nullptr, row.valid);
        if (m) {
            EXPECT_EQ(m->GetNumberVoxels(), row.voxels);
        }
    }
}

TEST(TreasureMatrix, CellValues) {
    auto m = TreasureMatrix::Load("*rbxm;1,2,3,4;1,2,x,7;1,1,1,-1;2,2,2,300;3,3,3,1\n");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->IsEmpty(1, 2, 3));
    EXPECT_EQ(m->GetBlockColorIndex(1, 2, 3), 4);
    EXPECT_EQ(m->GetBlockColorIndex(1, 2, 0), 7);  // a field that is not a number reads as 0
    EXPECT_TRUE(m->HasBlock(1, 1, 1));
    EXPECT_EQ(m->GetBlockColorIndex(1, 1, 1), TreasureMatrix::UNKNOWN_COLOR_BLOCK);
    EXPECT_EQ(m->GetBlockColorIndex(2, 2, 2), 300);
    EXPECT_EQ(m->GetBlockColorIndex(0, 0, 0), TreasureMatrix::NO_BLOCK);
    // All five records fill different cells, and the one of unknown colour counts as a block too.
    EXPECT_EQ(m->GetNumberVoxels(), 5);
    EXPECT_THROW(m->SetBlock(0, 10, 0, 1), game::MatrixRangeError);
    EXPECT_THROW((void)m->HasBlock(-1, 0, 0), game::MatrixRangeError);

    // The text form reads back to the same cells.
    auto again = TreasureMatrix::Load(m->ToText());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ToText(), m->ToText());
    // Searching backwards from position 0 tests for a prefix. The cells come out ordered by x,
    // then y, then z, not in the order they were read.
    EXPECT_EQ(m->ToText().rfind("*rbxm;1,1,1,-1;1,2,0,7;1,2,3,4", 0), 0u);

    TreasureMatrix fresh;
    EXPECT_EQ(fresh.GetNumberVoxels(), 1000);  // a new matrix is full of colour 0
    fresh.SetAllUnknownColor();
    EXPECT_EQ(fresh.GetBlockColorIndex(9, 9, 9), -1);
    fresh.SetEmpty(9, 9, 9);
    EXPECT_EQ(fresh.GetNumberVoxels(), 999);
}

TEST(GameTools, CellsAndSpace) {
    EXPECT_EQ(GameTools::IndexToWorld(3, 4, 5), platform::Vector3(3.5f, 4.5f, 5.5f));
    struct Row {
        float value;
        int index;
    };
    for (Row r : {Row{0.0f, 0}, Row{0.999f, 0}, Row{9.5f, 9}, Row{9.999f, 9}, Row{10.0f, 10},
                  Row{-0.5f, -1}, Row{-1.0f, -2}}) {
        EXPECT_EQ(GameTools::WorldToIndex(r.value), r.index) << r.value;
    }
}

// The white upper row would show up at once if the wrong row were read. Red equals x, so every
// entry is distinct and index 200 can be found again from its colour.
TEST(Palette, ReadsTheBottomRowOpaque) {
    auto tex = std::make_shared<platform::Texture2D>(256, 2, platform::Color32{0, 0, 0, 0});
    for (int x = 0; x < 256; ++x) {
        tex->SetPixel(x, 0, platform::Color32{static_cast<uint8_t>(x), 10, 20, 128});
        tex->SetPixel(x, 1, platform::Color32{255, 255, 255, 255});
    }
    Palette palette(tex);
    ASSERT_EQ(palette.Colors().size(), 256u);
    EXPECT_EQ(palette.GetColor(7), platform::Color(7 / 255.0f, 10 / 255.0f, 20 / 255.0f, 1.0f));
    // An index outside the palette gives opaque black, which differs from entry 0 with its green
    // 10 and blue 20.
    EXPECT_EQ(palette.GetColor(256), platform::Color(0, 0, 0, 1));
    EXPECT_EQ(palette.GetColor(-1), platform::Color(0, 0, 0, 1));
    EXPECT_EQ(palette.GetColorIndex(palette.GetColor(200)), 200);
    platform::Color halfAlpha = palette.GetColor(200);
    halfAlpha.a = 0.5f;
    // Alpha takes part in the comparison, so the half-transparent colour matches no entry and
    // falls back to 0.
    EXPECT_EQ(palette.GetColorIndex(halfAlpha), 0);
    EXPECT_EQ(palette.GetColorIndex(platform::Color(0.3f, 0.9f, 0.9f, 1)), 0);
    EXPECT_THROW(Palette(std::shared_ptr<platform::Texture2D>()), std::invalid_argument);
}
