// Images as the renderer receives them: filled shapes, fitted sprites, colours and batches.
#include <cmath>

#include "UiFixture.h"

namespace uitest {
namespace {

// Sums half the absolute cross product of each index triple, so winding doesn't matter. A full 400
// x 200 quad gives two triangles of 40000, or 80000. Overlapping triangles count twice, so a
// matching area also speaks against overlap.
float TriangleArea(const UiBatch& b) {
    float area = 0;
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round on an empty
    // list. Leftover indices that form no full triangle are skipped.
    for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
        Vector2 p = b.vertices[b.indices[i]].position, q = b.vertices[b.indices[i + 1]].position,
                r = b.vertices[b.indices[i + 2]].position;
        area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges. Both signs are
// accepted, so either winding works, and zero counts as inside, so points on an edge are covered.
bool Covers(const UiBatch& b, Vector2 p) {
    for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
        Vector2 a = b.vertices[b.indices[i]].position, c = b.vertices[b.indices[i + 1]].position,
                d = b.vertices[b.indices[i + 2]].position;
        // Gives twice the signed area of u, v, w; the sign tells on which side of the line from u
        // to v the point w lies.
        auto side = [](Vector2 u, Vector2 v, Vector2 w) {
            return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y);
        };
        float s1 = side(a, c, p), s2 = side(c, d, p), s3 = side(d, a, p);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
            return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method. In the cases below, horizontal fills use 0 for left and 1
    // for right, vertical ones 0 for bottom and 1 for top, and radial ones 0 for bottom, 1 for
    // right and 2 for top.
    int origin;
    bool clockwise;
    float amount;
    // Kept apart from amount because the two can differ: an amount of 1.5 must cover a fraction of
    // 1.0.
    float areaFraction;
    Vector2 inside, outside;  // fractions of the rect (0..1) that must be / must not be covered
};

class FilledImage : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, CoversTheFilledPartOnly) {
    const FillCase& c = GetParam();
    // 400 x 200 at (340, 860)
    Image* img = Panel("fill", nullptr, {0.5f, 0.5f}, {400, 200});
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    const DrawList2D& list = UiSystem::BuildDrawList();
    // An unfilled image may give no batch or a batch without indices; both pass. The early return
    // is needed because the checks below require exactly one batch and real sample points.
    if (c.areaFraction == 0) {
        EXPECT_TRUE(list.batches.empty() || list.batches[0].indices.empty());
        return;
    }
    // ASSERT ends the test here on a wrong count, so the index on the next line can't run past the
    // end.
    ASSERT_EQ(list.batches.size(), 1u);
    const UiBatch& b = list.batches[0];
    // For radial fills the sweep is stretched with the rect. An eighth from the top ends at the
    // corner, not at 45 degrees on screen, and covers 200 * 100 / 2 = 10000, which is 0.125 of
    // 80000. A true 45 degree wedge would give only 5000.
    EXPECT_NEAR(TriangleArea(b), 400 * 200 * c.areaFraction, 1.0f);
    auto at = [](Vector2 f) { return Vector2{340 + 400 * f.x, 860 + 200 * f.y}; };
    EXPECT_TRUE(Covers(b, at(c.inside)));
    EXPECT_FALSE(Covers(b, at(c.outside)));
    // texture coordinates follow the positions across the rect
    for (const UiVertex& v : b.vertices) {
        // A partial fill must crop the picture, not squeeze it: a vertex at x 440 needs u = 100 /
        // 400 = 0.25 whatever the fill amount.
        EXPECT_NEAR(v.uv.x, (v.position.x - 340) / 400, 1e-4f);
        EXPECT_NEAR(v.uv.y, (v.position.y - 860) / 200, 1e-4f);
    }
}

using FM = Image::FillMethod;
// The last argument turns each case's name into the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fill, FilledImage,
    ::testing::Values(
        FillCase{
            "HorizontalLeft", FM::Horizontal, 0, true, 0.25f, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
        FillCase{
            "HorizontalRight", FM::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        FillCase{"VerticalBottom", FM::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        FillCase{"VerticalTop", FM::Vertical, 1, true, 0.3f, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        FillCase{"RadialTopQuarterClockwise",
                 FM::Radial360,
                 2,
                 true,
                 0.25f,
                 0.25f,
                 {0.75f, 0.75f},
                 {0.25f, 0.75f}},
        FillCase{"RadialTopQuarterCounter",
                 FM::Radial360,
                 2,
                 false,
                 0.25f,
                 0.25f,
                 {0.25f, 0.75f},
                 {0.75f, 0.75f}},
        FillCase{"RadialTopEighth",
                 FM::Radial360,
                 2,
                 true,
                 0.125f,
                 0.125f,
                 {0.55f, 0.95f},
                 {0.95f, 0.55f}},
        FillCase{
            "RadialBottomHalf", FM::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{"RadialRightThreeQuarters",
                 FM::Radial360,
                 1,
                 true,
                 0.75f,
                 0.75f,
                 {0.25f, 0.75f},
                 {0.75f, 0.75f}},
        FillCase{"RadialFull", FM::Radial360, 3, true, 1.0f, 1.0f, {0.01f, 0.01f}, {2, 2}},
        FillCase{"Empty", FM::Radial360, 0, true, 0.0f, 0.0f, {}, {}},
        FillCase{"AmountAboveOneIsFull",
                 FM::Horizontal,
                 0,
                 true,
                 1.5f,
                 1.0f,
                 {0.99f, 0.5f},
                 {1.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, PreserveAspectFitsTheSpriteInTheMiddle) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    Image* img = Panel("pic", nullptr, {0.5f, 0.5f}, {400, 400});
    img->sprite = {tex, {}};
    // The texture is twice as wide as high, so in a 400 x 400 box the picture becomes 400 x 200
    // and spans y 860 to 1060. The sample points at y 1050 and 1070 sit on either side of its top
    // edge.
    img->preserveAspect = true;
    const DrawList2D& list = UiSystem::BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, tex);
    EXPECT_NEAR(TriangleArea(list.batches[0]), 400 * 200, 0.5f);
    EXPECT_TRUE(Covers(list.batches[0], {540, 960 + 90}));
    EXPECT_FALSE(Covers(list.batches[0], {540, 960 + 110}));
}

TEST_F(UiTest, SpriteSubRectAndColoursReachTheDrawList) {
    auto tex = std::make_shared<Texture2D>(100, 50);
    Image* img = Panel("pic", nullptr, {0.5f, 0.5f}, {100, 100});
    // The right half and 25 of the 50 rows of the texture are used, so u starts at 50 / 100 = 0.5
    // and v ends at 25 / 50 = 0.5.
    img->sprite = {tex, {50, 0, 50, 25}};
    img->color = {1, 0, 0, 0.5f};
    Image* plain = Panel("plain", nullptr, {0.5f, 0.5f}, {10, 10});
    plain->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const DrawList2D& list = UiSystem::BuildDrawList();
    ASSERT_EQ(list.batches.size(), 2u);  // a texture change starts a batch
    // Each start value lies at the far end of the 0 to 1 range, so any vertex can pull it towards
    // the true extreme.
    float uMin = 1, vMax = 0;
    for (const UiVertex& v : list.batches[0].vertices) {
        uMin = std::min(uMin, v.uv.x);
        vMax = std::max(vMax, v.uv.y);
        // Half opacity is 127.5 of 255 and is expected to round up to 128.
        EXPECT_EQ(v.color, (Color32{255, 0, 0, 128}));
    }
    EXPECT_NEAR(uMin, 0.5f, 1e-5f);
    EXPECT_NEAR(vMax, 0.5f, 1e-5f);
    EXPECT_EQ(list.batches[1].texture, nullptr);
    // The panel's own colour is left alone, so this 128 comes from the canvas group's alpha,
    // carried into the vertex colours.
    EXPECT_EQ(list.batches[1].vertices[0].color, (Color32{255, 255, 255, 128}));
}

}  // namespace
}  // namespace uitest
