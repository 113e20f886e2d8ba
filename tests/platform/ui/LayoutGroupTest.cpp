// Layout groups: where a vertical list and a grid put their children, and the sizes they ask.
#include "UiFixture.h"

namespace uitest {
namespace {

// Builds a known box on the test canvas, fills it with children, and compares where vertical and
// grid layout groups put them with positions worked out by hand. Box and Children set the scene
// and TopLeft reads a child back relative to that box. Tests that check positions or sizes force a
// canvas update first, because the groups move their children during that pass. The grid tests add
// a table of cases, a shrink-to-fit check and a check of the sizes a grid asks for.
class LayoutTest : public UiTest {
  protected:
    // A 600 x 800 box at the screen's centre: left 240, top 1360.
    RectTransform* Box() { return Element("box", nullptr, {0.5f, 0.5f}, {600, 800}); }
    // The given size is just a start: a group that controls width or sets cells overrides it,
    // which is how the tests tell that layout ran.
    std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(
                Element("c" + std::to_string(i), parent->transform(), {0.5f, 0.5f}, size));
        return out;
    }
    // Screen y grows upwards, so the result is flipped to count down from the box's top: a yMax of
    // 1330 gives 30. The constants 240 and 1360 tie this to Box() at one pixel per unit.
    static Vector2 TopLeft(RectTransform* rt) {
        Rect s = rt->screenRect();
        return {s.xMin() - 240, 1360 - s.yMax()};
    }
};

TEST_F(LayoutTest, VerticalListStacksFromTheTop) {
    RectTransform* box = Box();
    auto* list = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the checks below show. Four different values make
    // a swapped pair visible.
    list->padding = {10, 20, 30, 40};
    list->spacing = 5;
    auto kids = Children(box, 3, {100, 50});
    // The middle child must take neither space nor spacing. If it were counted, the third would
    // start at 140 instead of 85.
    kids[1]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(kids[0]), Vector2(10, 30));
    EXPECT_EQ(TopLeft(kids[2]), Vector2(10, 30 + 50 + 5));
    EXPECT_NEAR(kids[0]->rect().width, 600 - 30, 0.01f);  // controlled width: inner width
    EXPECT_NEAR(list->LayoutPreferredHeight(600), 30 + 40 + 50 + 5 + 50, 0.01f);

    // centred children of their own width
    list->childControlWidth = false;
    list->childAlignment = TextAnchor::MiddleCenter;
    // The first pass widened these children to 570, so their own width has to be put back before
    // it can be checked.
    kids[0]->sizeDelta = {100, 50};
    kids[2]->sizeDelta = {100, 50};
    Canvas::ForceUpdateCanvases();
    // The padding takes 70 and the two children with their gap 105, so 625 is free and the block
    // starts at 30 + 312.5 = 342.5.
    float blockTop = 30 + (800 - 70 - 105) * 0.5f;
    EXPECT_EQ(TopLeft(kids[0]), Vector2(10 + (570 - 100) * 0.5f, blockTop));
    // inactive children leave no gap
    kids[0]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(TopLeft(kids[2]).y, 30 + (800 - 70 - 50) * 0.5f, 0.01f);
}

TEST_F(LayoutTest, VerticalListSizesLabelsToTheirText) {
    RectTransform* box = Box();
    auto* list = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->childControlHeight = true;
    RectTransform* label = Element("label", box->transform(), {0.5f, 0.5f}, {0, 0});
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = "a few words that need more than one line at this width";
    text->fontSize = 60;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(label->rect().height, text->GetPreferredHeight(600), 0.01f);
    EXPECT_GT(label->rect().height, 2 * 60);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Axis axis;
    int child;
    Vector2 topLeft;
};

class GridLayout : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, PutsEachChildInItsCell) {
    const GridCase& c = GetParam();
    RectTransform* box = Box();
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    // Cells and gaps make a step of 120 across and 90 down. Child 6 of the flexible grid is in the
    // second column of the second row: 10 + 120 = 130, 10 + 90 = 100.
    grid->cellSize = {100, 80};
    grid->spacing = {20, 10};
    grid->padding = {10, 10, 10, 10};
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->startAxis = c.axis;
    auto kids = Children(box, 7, {1, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopLeft(kids[c.child]), c.topLeft);
    EXPECT_NEAR(kids[c.child]->rect().width, 100, 0.01f);
}

using C = GridLayoutGroup::Constraint;
using A = GridLayoutGroup::Axis;
// 580 inner units hold exactly 5 columns of 100 with 20 between (5 * 120 - 20 = 580)
INSTANTIATE_TEST_SUITE_P(
    Grid, GridLayout,
    ::testing::Values(GridCase{"FlexibleFirst", C::Flexible, 0, A::Horizontal, 0, {10, 10}},
                      GridCase{"FlexibleFifthColumn", C::Flexible, 0, A::Horizontal, 4, {490, 10}},
                      GridCase{"FlexibleWraps", C::Flexible, 0, A::Horizontal, 5, {10, 100}},
                      GridCase{"FlexibleLast", C::Flexible, 0, A::Horizontal, 6, {130, 100}},
                      GridCase{"TwoColumns", C::FixedColumnCount, 2, A::Horizontal, 3, {130, 100}},
                      GridCase{
                          "ThreeRowsColumnFirst", C::FixedRowCount, 3, A::Vertical, 4, {130, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

// A row that would run out of its box shrinks, cells and gaps alike, to fit it, and stays
// centred; one that fits keeps its size.
TEST_F(LayoutTest, GridShrinksToFitItsBoxOnly) {
    // The first row scales by 580 / 980, so a 300 cell becomes about 177.6 wide and fills the
    // inner width from 10. The second starts at 10 + 25 = 35.
    const struct {
        float cell;
        float width;  // of each child
        float left;   // of the first child
    } rows[] = {
        {300, 580.0f / 980.0f * 300.0f, 10},  // 3 x 300 + 2 x 40 = 980 in 580 inner units
        {150, 150, 10 + (580 - 530) / 2.0f},  // 530 fits: centred as it is
    };
    for (const auto& r : rows) {
        RectTransform* box = Box();
        auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {r.cell, r.cell};
        grid->spacing = {40, 0};
        grid->padding = {10, 10, 10, 10};
        grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        grid->childAlignment = TextAnchor::MiddleCenter;
        grid->shrinkToFit = true;
        auto kids = Children(box, 3, {1, 1});
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(kids[0]->rect().width, r.width, 0.01f) << r.cell;
        EXPECT_NEAR(TopLeft(kids[0]).x, r.left, 0.01f) << r.cell;
        float right = TopLeft(kids[2]).x + kids[2]->rect().width;
        EXPECT_LE(right, 600 - 10 + 0.01f) << r.cell;
        Destroy(box->gameObject());
    }
}

TEST_F(LayoutTest, GridPreferredHeightCountsRows) {
    RectTransform* box = Box();
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {20, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    Children(box, 7, {1, 1});
    // Seven children in three columns need three rows, the last partly filled: 260 high. The sizes
    // are asked for without a canvas update.
    EXPECT_NEAR(grid->LayoutPreferredHeight(600), 3 * 80 + 2 * 10, 0.01f);
    EXPECT_NEAR(grid->LayoutPreferredWidth(), 3 * 100 + 2 * 20, 0.01f);
}

}  // namespace
}  // namespace uitest
