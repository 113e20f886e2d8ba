/*
 * Checks the pictures baked for voxel models, both those made in software and those drawn through
 * GL. The fixture points the resources at the source tree's assets and reads the palette colours
 * that the software pictures need. One test measures where two simple bars land in the software
 * picture. The other draws treasures both ways and compares their alpha, with the software picture
 * as the reference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/treasures/TreasureTemplates.h"
#include "game/puzzle/Palette.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"
#include "tools/bake/GlThumbnail.h"
#include "tools/bake/VoxelThumbnail.h"

using content::TreasureTemplates;
using content::VoxelModel;
using platform::Resources;

namespace {

const std::string ASSETS = std::string(RUBBLEX_SOURCE_DIR) + "/assets";

// Share of pixels whose coverage differs by more than a half between two pictures.
float CoverageDifference(const platform::Texture2D& a, const platform::Texture2D& b) {
    // Loop bounds and divisor come from a alone, so both pictures must have the same size.
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += std::abs(a.GetPixel32(x, y).a - b.GetPixel32(x, y).a) > 128;
    return differ / static_cast<float>(a.width() * a.height());
}

class ThumbnailTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::SetRoot(ASSETS);
        auto strip = Resources::LoadTexture(TreasureTemplates::PALETTE_PATH);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with empty
        // colours.
        ASSERT_NE(strip, nullptr);
        colors = game::Palette(strip).Colors();
    }
    std::vector<platform::Color> colors;
};

}  // namespace

TEST_F(ThumbnailTest, SoftwarePictureFitsTheModelOnATransparentBackground) {
    // A column and a row of ten voxels, so the fit is tried once by height and once by width.
    VoxelModel tall, wide;
    for (int y = 0; y < 10; ++y)
        tall.Set(5, y, 5, 23);
    for (int x = 0; x < 10; ++x)
        wide.Set(x, 0, 5, 151);
    for (const VoxelModel* model : {&tall, &wide}) {
        auto picture = bake::VoxelThumbnail::Render(*model, colors);
        ASSERT_EQ(picture->width(), 256);
        ASSERT_EQ(picture->height(), 256);
        EXPECT_EQ(picture->GetPixel32(0, 255).a, 0);
        EXPECT_EQ(picture->GetPixel32(128, 128).a, 255) << "the model sits in the middle";
        // Fitted with a margin: the longer side reaches near both edges, never past them.
        int first = 256, last = -1;
        // i runs along the bar's longer side: picture rows for tall, columns for wide.
        for (int i = 0; i < 256; ++i) {
            bool covered = false;
            for (int j = 0; j < 256 && !covered; ++j) {
                covered = model == &tall ? picture->GetPixel32(j, i).a > 200
                                         : picture->GetPixel32(i, j).a > 200;
            }
            if (covered)
                first = std::min(first, i), last = std::max(last, i);
        }
        // In an empty picture first stays 256 and last -1, which pass both margin checks; only the
        // span check fails, with -257.
        EXPECT_GE(first, 10);
        EXPECT_LE(last, 245);
        EXPECT_GT(last - first, 200);
    }
}

// The renderer's picture is framed like the software one: same camera, same fit.
TEST_F(ThumbnailTest, RendererPictureCoversWhatTheSoftwarePictureCovers) {
    std::string error;
    auto renderer = bake::GlThumbnail::Open(bake::VoxelThumbnail::DEFAULT_SIZE, &error);
    if (!renderer)
        GTEST_SKIP() << "no offscreen GL: " << error;
    for (const char* name : {"Medieval/treasures/sword", "Sculptor/treasures/duck"}) {
        SCOPED_TRACE(name);
        std::string path = std::string(TreasureTemplates::WORLDS_FOLDER) + "/" + name;
        auto model = TreasureTemplates::LoadModel(path);
        const platform::Template* t = Resources::LoadTemplate(path);
        ASSERT_TRUE(model);
        ASSERT_NE(t, nullptr);
        auto drawn = renderer->Render(*t, *model);
        ASSERT_NE(drawn, nullptr);
        auto software = bake::VoxelThumbnail::Render(*model, colors);
        // In a picture of 256 by 256, 65536 pixels, this lets at most 655 differ.
        EXPECT_LT(CoverageDifference(*drawn, *software), 0.01f);
        // Lit faces in the palette's colours, not black or the clear colour.
        platform::Color32 middle = drawn->GetPixel32(128, 128);
        EXPECT_EQ(middle.a, 255);
        EXPECT_GT(middle.r + middle.g + middle.b, 150);
    }
}
