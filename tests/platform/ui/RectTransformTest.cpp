// Rect transforms on a canvas: anchors, pivots and stretching at two screen sizes.
#include <vector>

#include "UiFixture.h"

namespace uitest {
namespace {

// Checks the arithmetic that turns anchors, pivot, size and position into screen rectangles, and
// the canvas scale that multiplies it. A table runs the same element settings at several screen
// sizes with the canvas matched to the width. The remaining tests set the canvas or element
// directly and cover blended and expanding scale, nesting, world corners and edge offsets. Results
// are read straight after the fields are set, with no canvas update in between, so the getters
// have to reflect the current values.
struct LayoutCase {
    const char* name;
    int screenW, screenH;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // screen pixels
};

class RectLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// The expected rectangle has its origin at the bottom left with y upwards. For TopLeftPivotHalf
// the scale is 540 / 1080 = 0.5, so the top edge is 960 - 40 * 0.5 = 940, and a height of 120 *
// 0.5 = 60 puts y at 880.
TEST_P(RectLayout, PlacesTheElementOnScreen) {
    const LayoutCase& c = GetParam();
    Screen::SetSize(c.screenW, c.screenH);
    canvas->screenMatchMode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
    // A match of 0 takes the scale from the width alone, so 1440 pixels give 1440 / 1080 = 1.333
    // and a bar of 150 units is 200 pixels high.
    canvas->matchWidthOrHeight = 0.0f;  // scale with the width
    GameObject* go = CreateUiObject("e", canvasObject->transform());
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    // The size is added to the span between the anchors. With equal anchors it is the element's
    // full size; stretched over 1080 units, -100 leaves 980, and the centred pivot splits the rest
    // into 50 on either side.
    rt->sizeDelta = c.sizeDelta;
    rt->anchoredPosition = c.anchoredPosition;
    Rect s = rt->screenRect();
    EXPECT_NEAR(s.x, c.expected.x, 0.01f);
    EXPECT_NEAR(s.y, c.expected.y, 0.01f);
    EXPECT_NEAR(s.width, c.expected.width, 0.01f);
    EXPECT_NEAR(s.height, c.expected.height, 0.01f);
}

// 1080 x 1920 is the reference (1 px a unit); 540 x 960 halves everything.
INSTANTIATE_TEST_SUITE_P(Canvas, RectLayout,
                         ::testing::Values(LayoutCase{"CentreRef",
                                                      1080,
                                                      1920,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {200, 100},
                                                      {0, 0},
                                                      {440, 910, 200, 100}},
                                           LayoutCase{"CentreHalf",
                                                      540,
                                                      960,
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {200, 100},
                                                      {0, 0},
                                                      {220, 455, 100, 50}},
                                           LayoutCase{"TopLeftPivotRef",
                                                      1080,
                                                      1920,
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {300, 120},
                                                      {20, -40},
                                                      {20, 1760, 300, 120}},
                                           LayoutCase{"TopLeftPivotHalf",
                                                      540,
                                                      960,
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {300, 120},
                                                      {20, -40},
                                                      {10, 880, 150, 60}},
                                           LayoutCase{"BottomRightRef",
                                                      1080,
                                                      1920,
                                                      {1, 0},
                                                      {1, 0},
                                                      {1, 0},
                                                      {100, 100},
                                                      {-10, 10},
                                                      {970, 10, 100, 100}},
                                           LayoutCase{"StretchRef",
                                                      1080,
                                                      1920,
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-100, -200},
                                                      {0, 0},
                                                      {50, 100, 980, 1720}},
                                           LayoutCase{"StretchHalf",
                                                      540,
                                                      960,
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-100, -200},
                                                      {0, 0},
                                                      {25, 50, 490, 860}},
                                           LayoutCase{"TopBarRef",
                                                      1080,
                                                      1920,
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, 150},
                                                      {0, 0},
                                                      {0, 1770, 1080, 150}},
                                           // a wider phone: the canvas is taller than 1920 units
                                           // only if matched by width
                                           LayoutCase{"TopBarWide",
                                                      1440,
                                                      2560,
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, 150},
                                                      {0, 0},
                                                      {0, 2360, 1440, 200}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The width ratio is 540 / 1080 = 0.5 and the height ratio 1920 / 1920 = 1. Halfway between them
// the blend is geometric, 0.5^0.5 * 1^0.5 = 0.707, where a plain average would give 0.75.
TEST_F(UiTest, ScaleFactorBlendsWidthAndHeight) {
    Screen::SetSize(540, 1920);  // half the width, full height
    canvas->screenMatchMode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    canvas->matchWidthOrHeight = 1;
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
    canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(0.5f), 1e-5f);
    // the canvas always covers the screen
    Rect r = canvas->rectTransform()->screenRect();
    // The canvas size in units is the screen divided by the scale, so multiplying back has to
    // return the full screen even at a blended scale that matches neither side.
    EXPECT_NEAR(r.width, 540, 0.01f);
    EXPECT_NEAR(r.height, 1920, 0.01f);
}

// The scale is the smaller of the width and height ratios, so neither side of the canvas drops
// below the 1080 x 1920 reference. At 1920 x 1080 these are 1.778 and 0.5625, and the second wins.
// The match mode is not set here, so the test relies on the one the canvas already has.
TEST_F(UiTest, ExpandFitsTheReferenceInsideTheSafeArea) {
    struct Case {
        int w, h;
        SafeArea safe;
        float scale;
    };
    for (const Case& c : std::vector<Case>{
             {540, 960, {}, 0.5f},                       // 9:16, the reference's shape
             {540, 1170, {}, 0.5f},                      // taller: the canvas grows in height
             {1920, 1080, {}, 0.5625f},                  // landscape: it grows in width
             {1536, 2048, {}, 2048 / 1920.0f},           // 3:4 tablet
             {1080, 2400, {0, 0, 1080, 1800}, 0.9375f},  // a notch and a bar take 600 px
         }) {
        Screen::SetSize(c.w, c.h);
        // The area has to be set for each case, since a value from an earlier case would change
        // the ratios. The last case uses the safe height, 1800 / 1920 = 0.9375, rather than 2400 /
        // 1920 = 1.25, which would have left the width ratio of 1 as the smaller.
        Screen::SetSafeArea(c.safe);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h;
        Rect r = canvas->rootRect();
        // The side that does not decide the scale gets more units than the reference: in the last
        // case 1080 / 0.9375 = 1152 across.
        EXPECT_GE(r.width, 1080 - 0.01f);
        EXPECT_GE(r.height, 1920 - 0.01f);
    }
    // The safe area belongs to Screen and not to this canvas, so it is put back to its default
    // once the cases are done.
    Screen::SetSafeArea({});
}

TEST_F(UiTest, NestedElementsFollowTheirParentAndScale) {
    RectTransform* parent = Element("parent", nullptr, {0.5f, 0.5f}, {400, 400}, {100, 0});
    // Anchor and pivot are both the top right corner, so the child's corner coincides with the
    // parent's. The parent's centre is at 540 + 100 and half its width is 200, which puts that
    // edge at 840.
    RectTransform* child = Element("child", parent->transform(), {1, 1}, {50, 50}, {}, {1, 1});
    Rect s = child->screenRect();
    EXPECT_NEAR(s.xMax(), 540 + 100 + 200, 0.01f);
    EXPECT_NEAR(s.yMax(), 960 + 200, 0.01f);
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the opposite top right. At this scale world units
    // equal screen pixels, so they can be compared with the screen rectangle directly.
    EXPECT_EQ(corners[0], Vector3(s.xMin(), s.yMin(), 0));
    EXPECT_EQ(corners[2], Vector3(s.xMax(), s.yMax(), 0));
    // a scale of 0 on the parent hides the branch: nothing left to hit
    parent->transform()->localScale({0, 0, 1});
    EXPECT_NEAR(child->screenRect().width, 0, 1e-5f);
}

TEST_F(UiTest, OffsetsAndStretchKeepEdges) {
    RectTransform* rt = Element("e", nullptr, {0.5f, 0.5f}, {100, 100});
    // The arguments are left, bottom, right and top insets. The element starts with both anchors
    // at the centre, so Stretch also has to spread the anchors over the parent for these insets to
    // count from its edges.
    rt->Stretch(10, 20, 30, 40);
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    // Offsets run from the anchors to the element's corners, so an inset from the right or top
    // edge is negative.
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    Rect r = rt->rect();
    EXPECT_NEAR(r.width, 1080 - 40, 0.01f);
    EXPECT_NEAR(r.height, 1920 - 60, 0.01f);
    Rect s = rt->screenRect();
    EXPECT_NEAR(s.x, 10, 0.01f);
    EXPECT_NEAR(s.yMax(), 1920 - 40, 0.01f);
    // moving one edge leaves the other where it was
    rt->offsetMax({0, 0});
    EXPECT_NEAR(rt->screenRect().x, 10, 0.01f);
    EXPECT_NEAR(rt->screenRect().xMax(), 1080, 0.01f);
    // Anchors stay stretched over 1080 units, so a width of 500 has to come from a negative size
    // difference, 500 - 1080 = -580, and not from a sizeDelta of 500.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(rt->rect().width, 500, 0.01f);
}

}  // namespace
}  // namespace uitest
