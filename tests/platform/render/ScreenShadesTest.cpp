// Which UI batches are full-screen shades, and the tints they leave on what lies under them.
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/ScreenShades.h"

namespace {
using namespace platform;

// Width and height differ, so mixing up the two axes would change the results.
constexpr int W = 100, H = 200;

UiBatch Quad(float x0, float y0, float x1, float y1, Color32 c) {
    UiBatch b;
    b.vertices = {
        {{x0, y0}, {0, 0}, c}, {{x0, y1}, {0, 1}, c}, {{x1, y1}, {1, 1}, c}, {{x1, y0}, {1, 0}, c}};
    // Both triangles share the diagonal between corners 0 and 2, so together they fill the
    // rectangle.
    b.indices = {0, 1, 2, 2, 3, 0};
    return b;
}

UiBatch Screen(Color32 c) {
    return Quad(0, 0, W, H, c);
}

// What blending `shade` over `under` gives, as GL blends it.
Color Over(Color under, Color32 shade) {
    // Each channel becomes shade * a + under * (1 - a), and alpha stays that of what lies under.
    // White under black at alpha 140 gives 1 - 140/255, about 0.45.
    Color s(shade);
    return {s.r * s.a + under.r * (1 - s.a), s.g * s.a + under.g * (1 - s.a),
            s.b * s.a + under.b * (1 - s.a), under.a};
}

// The tolerance is this tight because these are float results that never pass through 8-bit
// pixels. Alpha is not compared.
void ExpectNear(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
}

TEST(ScreenShades, OnlyPlainQuadsOverTheWholeScreenAtTheStartOfABatchAreShades) {
    const Color32 dim(0, 0, 0, 140);
    // The batches from here on start as a valid shade, and most change one property that must
    // disqualify it.
    UiBatch textured = Screen(dim);
    textured.texture = std::make_shared<Texture2D>(1, 1);
    UiBatch clipped = Screen(dim);
    clipped.clip = {0, 0, W, H - 1};
    UiBatch clippedToTheScreen = Screen(dim);
    clippedToTheScreen.clip = {-5, -5, W + 10, H + 10};
    UiBatch twoColours = Screen(dim);
    // Alpha 141 at one corner against 140 at the others: a single tint could not stand for the
    // whole quad.
    twoColours.vertices[2].color = Color32(0, 0, 0, 141);
    UiBatch gap = Screen(dim);  // the two triangles leave out neighbouring corners
    // These triangles share the side from corner 1 to corner 2 instead of a diagonal. They overlap
    // at the top and leave a wedge at the bottom uncovered.
    gap.indices = {0, 1, 2, 1, 2, 3};
    UiBatch notACorner = Screen(dim);
    notACorner.vertices[1].position = {0, H / 2};
    UiBatch twice = Screen(dim);
    twice.vertices.insert(twice.vertices.end(), twice.vertices.begin(), twice.vertices.end());
    twice.indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    UiBatch acrossQuads = twice;  // a triangle joining corners of both quads
    // Vertex 6 lies at the same place as vertex 2, so the area covered is the same, but the first
    // six indices no longer stay within one quad and the count must be 0.
    acrossQuads.indices = {0, 1, 6, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    UiBatch shortIndices = Screen(dim);
    shortIndices.indices.pop_back();
    // A pop-up's shade and its panel, of one plain colour each, in one batch.
    auto append = [](UiBatch to, const UiBatch& more) {
        // Taken before the insert, as the added indices are relative to the first new vertex:
        // behind a four-vertex shade the panel's 0, 1, 2, 2, 3, 0 become 4, 5, 6, 6, 7, 4.
        const auto base = static_cast<uint32_t>(to.vertices.size());
        to.vertices.insert(to.vertices.end(), more.vertices.begin(), more.vertices.end());
        for (uint32_t i : more.indices)
            to.indices.push_back(base + i);
        return to;
    };
    const UiBatch panel = Quad(20, 40, 80, 160, Color32(250, 240, 220, 255));

    struct Case {
        const char* what;
        UiBatch batch;
        size_t shades;
    };
    const Case cases[] = {
        {"a quad over the screen", Screen(dim), 1},
        {"a quad larger than the screen", Quad(-10, -10, W + 10, H + 10, dim), 1},
        {"an opaque quad over the screen", Screen(Color32(10, 20, 30, 255)), 1},
        {"two quads over the screen", twice, 2},
        {"a shade, then a panel", append(Screen(dim), panel), 1},
        {"a panel, then a shade", append(panel, Screen(dim)), 0},
        {"a clip around the whole screen", clippedToTheScreen, 1},
        {"one pixel short of the top", Quad(0, 0, W, H - 1, dim), 0},
        {"a textured quad", textured, 0},
        {"a clip inside the screen", clipped, 0},
        {"corners of two colours", twoColours, 0},
        {"triangles that leave a gap", gap, 0},
        {"a vertex off the corners", notACorner, 0},
        {"a triangle across two quads", acrossQuads, 0},
        {"indices that do not make a whole quad", shortIndices, 0},
        {"nothing", UiBatch{}, 0},
    };
    // Counting stops at the first quad that is not a shade, so a shade followed by a panel gives 1
    // while a panel followed by a shade gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(LeadingShades(c.batch, W, H, nullptr), c.shades) << c.what;
}

TEST(ScreenShades, EachBatchTakesTheShadesAfterIt) {
    const Color32 first(0, 0, 0, 140), second(20, 40, 200, 85), third(0, 0, 0, 60);
    DrawList2D list;
    list.batches.push_back(Quad(0, 0, 10, 10, Color32(255, 0, 0, 255)));  // 0: under all shades
    UiBatch two = Screen(first);
    UiBatch more = Screen(second);
    two.vertices.insert(two.vertices.end(), more.vertices.begin(), more.vertices.end());
    // Two shades in one batch, the first colour before the second. The count for this batch must
    // be 2, and their order matters to the tints.
    two.indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
    list.batches.push_back(two);                                          // 1: two shades
    list.batches.push_back(Quad(0, 0, 10, 10, Color32(0, 255, 0, 255)));  // 2: under the third
    list.batches.push_back(Screen(third));                                // 3
    list.batches.push_back(Quad(5, 5, 50, 50, Color32(0, 0, 255, 128)));  // 4: over every shade
    list.batches.push_back(Quad(0, 0, 50, 50, Color32(9, 9, 9, 40)));     // 5: not the screen

    ShadeFold fold;
    fold.tint.assign(9, ColorTint{});  // storage left from another frame is reused
    // The fold starts with nine tints for a list of six batches, so it must also cut the storage
    // to one tint per batch.
    FoldScreenShades(list, W, H, fold);
    ASSERT_TRUE(fold.any);
    EXPECT_EQ(fold.foldedQuads, (std::vector<uint32_t>{0, 2, 0, 1, 0, 0}));
    ASSERT_EQ(fold.tint.size(), 6u);

    const Color samples[] = {Color(0.2f, 0.4f, 0.6f), Color::white(), Color::black()};
    // A tint is a scale and an added colour: black shows the added part alone and white shows
    // both, so the samples pin down each.
    for (Color x : samples) {
        // The scene and batch 0 lie under all three shades, batch 2 only under the one in batch 3.
        // The shades are applied in drawing order.
        ExpectNear(fold.scene.Apply(x), Over(Over(Over(x, first), second), third), "the scene");
        ExpectNear(fold.tint[0].Apply(x), Over(Over(Over(x, first), second), third), "batch 0");
        ExpectNear(fold.tint[2].Apply(x), Over(x, third), "batch 2");
    }
    // Batches 4 and 5 come after the last shade, so they must be drawn with their colours
    // unchanged.
    EXPECT_TRUE(fold.tint[4].identity());
    EXPECT_TRUE(fold.tint[5].identity());

    // Removes batches 1 to 3, and with them every shade. The same fold is used again, so its flag
    // and scene tint must be reset rather than carried over.
    list.batches.erase(list.batches.begin() + 1, list.batches.begin() + 4);
    FoldScreenShades(list, W, H, fold);
    EXPECT_FALSE(fold.any);
    EXPECT_TRUE(fold.scene.identity());
}

TEST(ScreenShades, AnOpaqueShadeLeavesNothingOfWhatIsUnder) {
    ColorTint t = ColorTint::OfShade(Color32(51, 102, 153, 255));
    // The scale is what the shade lets through, 1 - 255/255 = 0. Only the added colour is left,
    // 51/255 = 0.2 for red, whatever lies under.
    EXPECT_EQ(t.scale, 0.0f);
    ExpectNear(t.Apply(Color::white()), Color(0.2f, 0.4f, 0.6f), "white under it");
    ExpectNear(t.Apply(Color::black()), Color(0.2f, 0.4f, 0.6f), "black under it");
}

}  // namespace

// The scene is left out under the largest opaque plain quad of the UI: only whole pixels it
// surely covers count, and only quads that are drawn as they are.
TEST(ScreenShades, TheLargestOpaquePlainQuadIsTheSceneCover) {
    const Color32 opaque(250, 240, 220, 255);
    auto list = [](std::vector<UiBatch> batches) {
        DrawList2D l;
        l.batches = std::move(batches);
        return l;
    };
    UiBatch textured = Quad(10, 10, 90, 190, opaque);
    textured.texture = std::make_shared<Texture2D>(1, 1);
    UiBatch clipped = Quad(10, 10, 90, 190, opaque);
    // The clip covers y 50 to 100 and the quad y 10 to 190, so only the part inside both, 10, 50
    // to 90, 100, may count as covered.
    clipped.clip = {0, 50, W, 50};
    UiBatch shadeAndPanel = Screen(Color32(0, 0, 0, 140));
    const UiBatch panel = Quad(20, 40, 80, 160, opaque);
    shadeAndPanel.vertices.insert(shadeAndPanel.vertices.end(), panel.vertices.begin(),
                                  panel.vertices.end());
    for (uint32_t i : panel.indices)
        shadeAndPanel.indices.push_back(i + 4);
    UiBatch skewed = Quad(10, 10, 90, 190, opaque);
    // Moves the top left corner from x = 10 to 12. The left edge now slants, so the quad no longer
    // fills its rectangle.
    skewed.vertices[1].position.x = 12;

    struct Case {
        const char* what;
        DrawList2D list;
        PixelRect want;
    };
    // Lower edges round up and upper edges down, so 10.4 to 59.5 gives 11 to 59. Infinite or huge
    // edges must be limited to the screen before they become integers, since converting a float
    // that is out of range is undefined in C++.
    const Case cases[] = {
        {"an opaque panel", list({Quad(10, 20, 60, 120, opaque)}), {10, 20, 60, 120}},
        {"the larger of two",
         list({Quad(0, 0, 10, 10, opaque), Quad(10, 20, 60, 120, opaque)}),
         {10, 20, 60, 120}},
        {"edges between pixels: only whole ones",
         list({Quad(10.4f, 19.6f, 59.5f, 120.9f, opaque)}),
         {11, 20, 59, 120}},
        {"the panel after a folded shade", list({shadeAndPanel}), {20, 40, 80, 160}},
        {"within its clip", list({clipped}), {10, 50, 90, 100}},
        {"a panel beyond the screen", list({Quad(-10, -10, W + 10, 50, opaque)}), {0, 0, W, 50}},
        {"edges without end",
         list({Quad(10, 20, std::numeric_limits<float>::infinity(), 1e30f, opaque)}),
         {10, 20, W, H}},
        {"not quite opaque", list({Quad(10, 20, 60, 120, Color32(250, 240, 220, 254))}), {}},
        {"textured", list({textured}), {}},
        {"not a rectangle", list({skewed}), {}},
        {"nothing", list({}), {}},
    };
    for (const Case& c : cases) {
        ShadeFold fold;
        // Folding comes first because the cover search takes its result: in the shade-and-panel
        // case the cover is the panel that follows the folded quad.
        FoldScreenShades(c.list, W, H, fold);
        const PixelRect got = LargestOpaqueCover(c.list, fold, W, H);
        EXPECT_EQ(got.area(), c.want.area()) << c.what;
        // With no cover expected, only the area is compared; where an empty rectangle lies does
        // not matter.
        if (c.want.area() > 0) {
            EXPECT_EQ(got.x0, c.want.x0) << c.what;
            EXPECT_EQ(got.y0, c.want.y0) << c.what;
            EXPECT_EQ(got.x1, c.want.x1) << c.what;
            EXPECT_EQ(got.y1, c.want.y1) << c.what;
        }
    }
}
