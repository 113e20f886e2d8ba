// Pointer events: who gets a tap, who never does, and where a tap turns into a drag.
#include <string>
#include <vector>

#include "UiFixture.h"

namespace uitest {
namespace {

// Records every event it hears, by name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Names stand in the order they were delivered, so a test can compare the whole list to check
    // order as well as presence.
    std::vector<std::string> events;
    Vector2 dragged;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    // Each delta is summed, but a run of drag calls leaves a single "drag" entry, so the list
    // doesn't depend on how many frames a gesture took. The empty() test must come first, because
    // back() on an empty vector is undefined.
    void OnDrag(PointerEventData& d) override {
        dragged += d.delta;
        if (events.empty() || events.back() != "drag")
            events.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    // The cast brings the signed difference type of std::count down to int, so results compare
    // with plain literals.
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

using Events = std::vector<std::string>;

// Both panels are centred on (540, 960). The front one spans x 440 to 640 and the back one 340 to
// 740, so the first tap lies inside both and the sibling made later must win.
TEST_F(UiTest, ClickReachesTheTopMostElementOnly) {
    Image* back = Panel("back", nullptr, {0.5f, 0.5f}, {400, 400});
    Image* front = Panel("front", nullptr, {0.5f, 0.5f}, {200, 200});
    auto* backRec = back->gameObject()->AddComponent<Recorder>();
    auto* frontRec = front->gameObject()->AddComponent<Recorder>();
    Tap({540, 960});
    // Comparing the full list also proves that a tap without movement yields no drag events, and
    // that the exit comes after the click once the finger is gone.
    EXPECT_EQ(frontRec->events, (Events{"enter", "down", "up", "click", "exit"}));
    EXPECT_TRUE(backRec->events.empty());

    // outside the front panel the back one gets it
    Tap({540 + 150, 960});
    // The second tap at x 690 is past the front panel's edge at 640 but within the back panel's
    // edge at 740. The front count staying at 1 shows that it did not hear this tap.
    EXPECT_EQ(backRec->Count("click"), 1);
    EXPECT_EQ(frontRec->Count("click"), 1);

    // a canvas with a higher sort order is on top of later siblings of a lower one
    GameObject* overlayObject = CreateUiObject("Overlay");
    overlayObject->AddComponent<Canvas>()->sortOrder = 5;
    // The fixture's canvas gets 10 against the overlay's 5, so its front panel must win although
    // the overlay was created later. The recorder's counts run on through the test, hence 2 for
    // the front panel below.
    canvas->sortOrder = 10;
    Image* over = overlayObject->AddComponent<Image>();
    auto* overRec = over->gameObject()->AddComponent<Recorder>();
    Tap({540, 960});
    EXPECT_EQ(frontRec->Count("click"), 2);
    EXPECT_EQ(overRec->Count("click"), 0);
}

TEST_F(UiTest, ClickBubblesToTheNearestHandlerAbove) {
    Image* row = Panel("row", nullptr, {0.5f, 0.5f}, {400, 100});
    auto* rec = row->gameObject()->AddComponent<Recorder>();
    // The icon is anchored to the middle of the row's left edge, at x 540 - 200 = 340, and moved
    // 50 right. It covers x 350 to 430, so the tap at 390 hits the icon first and the click has to
    // climb to the row's recorder.
    Panel("icon", row->transform(), {0, 0.5f}, {80, 80}, {50, 0});  // no handler of its own
    Tap({540 - 200 + 50, 960});
    EXPECT_EQ(rec->Count("click"), 1);
}

TEST_F(UiTest, HiddenElementsGetNothing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; a hide step that
        // needs outside state would not convert to this type.
        void (*hide)(Image*);
    };
    const Case cases[] = {
        {"inactive object", [](Image* i) { i->gameObject()->SetActive(false); }},
        {"inactive parent",
         [](Image* i) { i->transform()->parent()->gameObject()->SetActive(false); }},
        {"disabled image", [](Image* i) { i->enabled(false); }},
        {"not a raycast target", [](Image* i) { i->raycastTarget = false; }},
        {"canvas group at alpha 0",
         [](Image* i) {
             // The group goes on the parent, not on the image, so the case proves that the setting
             // reaches down to children.
             i->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
         }},
        {"group not blocking",
         [](Image* i) {
             i->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts =
                 false;
         }},
        {"scaled to zero",
         [](Image* i) {
             i->transform()->localScale({0, 0, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a holder of its own, since several hide steps change the parent and would
        // otherwise spill into the cases after it. The holder is switched off at the end of the
        // pass for the same reason.
        RectTransform* holder =
            Element(std::string("holder ") + c.name, nullptr, {0.5f, 0.5f}, {300, 300});
        Image* hidden = Panel("hidden", holder->transform(), {0.5f, 0.5f}, {300, 300});
        auto* rec = hidden->gameObject()->AddComponent<Recorder>();
        c.hide(hidden);
        Frames(1);
        EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
        Tap({540, 960});
        // An empty list is stricter than a missing click: a hidden element must not hear enter,
        // down or up either.
        EXPECT_TRUE(rec->events.empty());
        holder->gameObject()->SetActive(false);
    }
}

TEST_F(UiTest, IsPointerOverGameObjectFollowsTheTouch) {
    // Anchored to the bottom centre and raised by 100, the panel covers x 440 to 640 and y 0 to
    // 200. The touch starts at its centre and later moves to y 1000, well outside.
    Panel("button", nullptr, {0.5f, 0}, {200, 200}, {0, 100});
    InputInjector::TouchDown(0, {540, 100});
    Frames(1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
    // Only finger 0 is down, so asking for finger 1 must give false even while the panel is being
    // touched.
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject(1));
    InputInjector::TouchMove(0, {540, 1000});
    Frames(1);
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    InputInjector::TouchUp(0, {540, 1000});
    Frames(2);
}

TEST_F(UiTest, ElementDestroyedAfterTheLayoutPassIsForgotten) {
    Image* cover = Panel("cover", nullptr, {0.5f, 0.5f}, {0, 0});
    // The panel starts with no size; stretching it over the canvas puts it under the resting mouse
    // in the corner.
    cover->rectTransform()->Stretch();
    Frames(1);
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());  // the mouse rests at (0, 0)
    DestroyImmediate(cover->gameObject());
    // No frame runs between the destruction and this query, so the answer must not come from what
    // the previous frame found under the pointer. The draw list below is held to the same rule.
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    EXPECT_TRUE(UiSystem::BuildDrawList().batches.empty());
}

// The limit is exclusive: with a threshold of 10, a move of exactly 10 pixels is still a tap and
// 11 is a drag.
TEST_F(UiTest, DragThresholdSeparatesTapsFromDrags) {
    struct Case {
        const char* name;
        float distance;
        bool click;
    };
    const Case cases[] = {{"still", 0, true},
                          {"small wobble", 9, true},
                          {"at the threshold", 10, true},
                          {"past the threshold", 11, false},
                          {"long drag", 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel spans x 140 to 940, so even the longest drag, from 500 to 800, ends on the
        // element it began on. That leaves the distance alone to decide the outcome.
        Image* panel = Panel(std::string("p ") + c.name, nullptr, {0.5f, 0.5f}, {800, 800});
        auto* rec = panel->gameObject()->AddComponent<Recorder>();
        EventSystem::current().pixelDragThreshold = 10;
        Drag({500, 900}, {500 + c.distance, 900});
        // Click and drag exclude each other: a gesture gives either one click or one begin and end
        // pair, while down and up arrive once in both cases.
        EXPECT_EQ(rec->Count("click"), c.click ? 1 : 0);
        EXPECT_EQ(rec->Count("begin"), c.click ? 0 : 1);
        EXPECT_EQ(rec->Count("end"), c.click ? 0 : 1);
        EXPECT_EQ(rec->Count("down"), 1);
        EXPECT_EQ(rec->Count("up"), 1);
        if (!c.click) {
            // the movement from the frame the drag began reaches the drag handler
            EXPECT_GT(rec->dragged.x, 0.0f);
            // Only bounds are checked, because part of the travel may be used up before the drag
            // begins. For the 300 pixel case, a sum above 0 and up to 300.01 passes.
            EXPECT_LE(rec->dragged.x, c.distance + 0.01f);
        }
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(UiTest, ReleaseOnAnotherElementIsNoClick) {
    // The finger travels 400 pixels, which stays below 1000, so no drag starts that could suppress
    // the click by itself.
    EventSystem::current().pixelDragThreshold = 1000;  // only the element change matters here
    Image* a = Panel("a", nullptr, {0.5f, 0.5f}, {200, 200}, {-200, 0});
    Image* b = Panel("b", nullptr, {0.5f, 0.5f}, {200, 200}, {200, 0});
    auto* ra = a->gameObject()->AddComponent<Recorder>();
    auto* rb = b->gameObject()->AddComponent<Recorder>();
    // Panel a covers x 240 to 440 and b covers 640 to 840, so the gesture runs from the centre of
    // one to the centre of the other across a gap.
    Drag({340, 960}, {740, 960});
    EXPECT_EQ(ra->Count("click") + rb->Count("click"), 0);
    EXPECT_EQ(ra->Count("up"), 1);  // the up goes to the pressed element
    EXPECT_EQ(rb->Count("enter"), 1);
    EXPECT_EQ(rb->Count("exit"), 1);
}

TEST_F(UiTest, ButtonRunsItsActionsAndTintsWhilePressed) {
    Image* img = Panel("button", nullptr, {0.5f, 0.5f}, {300, 120});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The two listeners add different amounts, so 11 proves that each ran exactly once; a listener
    // called twice would give 12 or 21.
    button->onClick.AddListener([&] { clicks += 10; });
    InputInjector::TouchDown(0, {540, 960});
    Frames(1);
    // The tint has to be read while the finger is still down, since the release below brings the
    // normal colour back.
    EXPECT_EQ(img->tint(), button->colors.pressedColor);
    InputInjector::TouchUp(0, {540, 960});
    Frames(2);
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(img->tint(), button->colors.normalColor);

    button->interactable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(img->tint(), button->colors.disabledColor);

    button->interactable(true);
    // The button itself is interactable again at this point, so the unchanged count of 11 shows
    // that the group alone can block it.
    img->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, 11);
}

}  // namespace
}  // namespace uitest
