#include <gtest/gtest.h>

#include "content/treasures/VoxelModel.h"

// Lines of white space other than blanks (form feeds, vertical tabs) are blank lines, wherever
// they stand, and never end the reading of a model.
TEST(VoxelModelWhiteSpace, OtherWhiteSpaceReadsAsBlank) {
    std::string row = "..........\n";
    std::string layer;
    for (int i = 0; i < 9; ++i)
        layer += row;
    layer += "....a.....\n";
    for (const char* odd : {"\f\n", "\v\n", " \f \v\n"}) {
        std::string text =
            std::string("rvox 1\n") + odd + "color a 12\n" + odd + "layer 0\n" + layer;
        auto result = content::VoxelModel::Parse(text, "odd.rvox");
        ASSERT_TRUE(result) << result.error.ToString();
        EXPECT_EQ(result.model->CellCount(), 1);
    }
}
