// A scroll list of rows: positions, dragging, the wheel and clipping.
#include "UiFixture.h"

namespace uitest {
namespace {

// A 600-unit viewport over ten 150-unit rows (1500 units of content, 900 hidden).
class ScrollTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The viewport is centred on the 1080 by 1920 screen, so it covers x 140 to 940 and y 660
        // to 1260. Coordinates in these tests are picked against those edges.
        Image* viewImage = Panel("viewport", nullptr, {0.5f, 0.5f}, {800, 600});
        viewport = viewImage->rectTransform();
        contentRt = Element("content", viewport->transform(), {0, 1}, {0, 0}, {}, {0.5f, 1});
        // Element sets both anchors to the same point, so the maximum is moved afterwards to
        // stretch the content across the viewport's width. The pivot at the top edge makes extra
        // height grow downwards.
        contentRt->anchorMax = {1, 1};
        auto* list = contentRt->gameObject()->AddComponent<VerticalLayoutGroup>();
        list->childControlHeight = true;
        auto* fit = contentRt->gameObject()->AddComponent<ContentSizeFitter>();
        fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            Image* row = Panel("row" + std::to_string(i), contentRt->transform(), {0, 1}, {0, 0});
            // Panel gives the row no height of its own; the 150 comes from this preferred height,
            // which the layout group applies because it controls child heights.
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 150;
            auto* b = row->gameObject()->AddComponent<Button>();
            // The index is captured by value, so each button reports its own row.
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = viewImage->gameObject()->AddComponent<ScrollRect>();
        scroll->content = contentRt;
        scroll->viewport = viewport;
        // Without inertia a drag ends exactly where the finger left it, which the position checks
        // rely on. The fling test turns it back on.
        scroll->inertia = false;
        // One frame lets the layout run, so the content has its full height before a test reads or
        // moves it.
        Frames(1);
    }
    float ViewTop() const { return 960 + 300; }

    RectTransform* viewport = nullptr;
    RectTransform* contentRt = nullptr;
    ScrollRect* scroll = nullptr;
    // Row indices in the order their buttons were clicked.
    std::vector<int> clicked;
};

TEST_F(ScrollTest, ContentFitsItsRowsAndStartsAtTheTop) {
    EXPECT_NEAR(contentRt->rect().height, 1500, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    Rect first = contentRt->transform()->GetChild(0)->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(first.yMax(), ViewTop(), 0.01f);
    EXPECT_NEAR(first.width, 800, 0.01f);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContent) {
    struct Case {
        float position;
        float contentTopAboveView;  // units of content hidden above the viewport
    };
    // The hidden part above the view is (1 - position) * 900, so 1 is the top and 0 the bottom: at
    // 0.25, 0.75 * 900 = 675 units have moved out of sight.
    for (Case c : {Case{1, 0}, Case{0, 900}, Case{0.5f, 450}, Case{0.25f, 675}}) {
        SCOPED_TRACE(c.position);
        scroll->verticalNormalizedPosition(c.position);
        EXPECT_NEAR(contentRt->screenRect().yMax() - ViewTop(), c.contentTopAboveView, 0.01f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-4f);
    }
}

TEST_F(ScrollTest, DragScrollsWithoutClickingAndStopsAtTheEnds) {
    Drag({540, 960}, {540, 1260});  // content up by 300 units
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 900.0f, 1e-3f);
    EXPECT_TRUE(clicked.empty());
    // After the first drag 600 units are left below, so a 1000-unit drag overshoots the end. The
    // drag back is also longer than the whole 900-unit range and has to stop at the top.
    Drag({540, 700}, {540, 1700});  // far past the bottom: clamped
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    Drag({540, 1200}, {540, 200});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreClipped) {
    // row 5 sits below the viewport at the top position: a tap there hits nothing
    Tap({540, 960 - 300 - 75 + 0.0f});
    // The tap lands at y = 585, in the middle of the row with index 4, which spans 510 to 660,
    // just under the viewport's bottom edge. The button is there but clipped, so no click may
    // arrive.
    EXPECT_TRUE(clicked.empty());
    Tap({540, ViewTop() - 75});
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    const DrawList2D& list = UiSystem::BuildDrawList();
    ASSERT_FALSE(list.batches.empty());
    const ClipRect& clip = list.batches.back().clip;
    EXPECT_NEAR(clip.y, 960 - 300, 0.01f);
    EXPECT_NEAR(clip.height, 600, 0.01f);
}

TEST_F(UiTest, ViewportWiredAfterCreationIsTheOneClipped) {
    Image* frame = Panel("frame", nullptr, {0.5f, 0.5f}, {800, 800});
    Image* view = Panel("view", frame->transform(), {0.5f, 0.5f}, {600, 600});
    auto* scroll = frame->gameObject()->AddComponent<ScrollRect>();
    // The viewport is assigned only after the component exists. The frame that follows must put
    // the mask on the assigned child and leave none on the scroll object itself.
    scroll->viewport = view->rectTransform();
    Frames(1);
    EXPECT_NE(view->GetComponent<RectMask2D>(), nullptr);
    EXPECT_EQ(frame->GetComponent<RectMask2D>(), nullptr);
}

TEST_F(ScrollTest, WheelScrollsTheListUnderThePointer) {
    InputInjector::TouchMove(0, {540, 960});  // the mouse hovers the list
    InputInjector::TouchDown(0, {540, 960});
    InputInjector::TouchUp(0, {540, 960});
    Frames(3);
    scroll->scrollSensitivity = 90;
    InputInjector::Wheel(-2);  // down: shows what is below
    Frames(1);
    // Two notches down at a sensitivity of 90 move 180 of the 900 hidden units, so the position
    // drops from 1 to 0.8.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 180.0f / 900.0f, 1e-3f);
}

TEST_F(ScrollTest, GlidesAfterAFlingAndSlowsDown) {
    scroll->inertia = true;
    // Two steps of 100 units each keep the finger fast up to its release. Dragging up lowers the
    // normalized position, so gliding on in the same direction must lower it further.
    Drag({540, 700}, {540, 900}, 2);
    float after = scroll->verticalNormalizedPosition();
    Frames(10);
    float later = scroll->verticalNormalizedPosition();
    EXPECT_LT(later, after);
    float v1 = std::fabs(scroll->velocity());
    Frames(10);
    EXPECT_LT(std::fabs(scroll->velocity()), v1);
}

}  // namespace
}  // namespace uitest
