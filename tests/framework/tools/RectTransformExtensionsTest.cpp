/*
 * Checks how anchor and pivot presets translate into coordinates, where x and y run from 0 to 1
 * and y = 1 is the top edge. The fixture supplies a rectangle with a known size and pivot, and
 * each table row is applied to a fresh one, so no result leaks into the next. The last test goes
 * beyond stored values and measures the size a stretched child gets inside a parent.
 */
#include "framework/tools/RectTransformExtensions.h"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using framework::AnchorPresets;
using framework::PivotPresets;
using framework::RectTransformExtensions;
using platform::Vector2;

class RectTransformExtensionsTest : public testsupport::EngineTest {
  protected:
    // Each call creates another object. The off-centre pivot (0.25, 0.75) matches no preset, so a
    // call that resets or replaces the pivot cannot go unnoticed.
    platform::RectTransform* Rect() {
        auto* object = platform::CreateUiObject("Panel");
        auto* rect = object->GetComponent<platform::RectTransform>();
        rect->sizeDelta = {40, 30};
        rect->pivot = {0.25f, 0.75f};
        return rect;
    }
};

TEST_F(RectTransformExtensionsTest, AnchorPresetsPlaceBothAnchors) {
    struct Case {
        AnchorPresets preset;
        Vector2 min, max;
    };
    // Equal min and max pin the rectangle to one point; a difference on an axis makes it follow
    // the parent there. BottomStretch and HorStretchBottom are separate presets with the same
    // anchors.
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorPresets::TopRight, {1, 1}, {1, 1}},
        {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
        {AnchorPresets::BottomCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
        {AnchorPresets::BottomStretch, {0, 0}, {1, 0}},
        {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        auto* rect = Rect();
        RectTransformExtensions::SetAnchor(rect, c.preset, 12, -7);
        // The preset's number is printed on failure because the loop shares these lines among all
        // rows.
        EXPECT_EQ(rect->anchorMin, c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(rect->anchorMax, c.max) << static_cast<int>(c.preset);
        EXPECT_EQ(rect->anchoredPosition, Vector2(12, -7));
        EXPECT_EQ(rect->sizeDelta, Vector2(40, 30));  // size and pivot stay
        EXPECT_EQ(rect->pivot, Vector2(0.25f, 0.75f));
    }
}

TEST_F(RectTransformExtensionsTest, PivotPresetsNameTheNinePoints) {
    const std::pair<PivotPresets, Vector2> cases[] = {
        {PivotPresets::TopLeft, {0, 1}},
        {PivotPresets::TopCenter, {0.5f, 1}},
        {PivotPresets::TopRight, {1, 1}},
        {PivotPresets::MiddleLeft, {0, 0.5f}},
        {PivotPresets::MiddleCenter, {0.5f, 0.5f}},
        {PivotPresets::MiddleRight, {1, 0.5f}},
        {PivotPresets::BottomLeft, {0, 0}},
        {PivotPresets::BottomCenter, {0.5f, 0}},
        {PivotPresets::BottomRight, {1, 0}},
    };
    for (const auto& [preset, pivot] : cases) {
        auto* rect = Rect();
        RectTransformExtensions::SetPivot(rect, preset);
        EXPECT_EQ(rect->pivot, pivot) << static_cast<int>(preset);
    }
    // Nothing is asserted for null: the test passes as long as both calls return normally. The
    // offsets are left out here, so SetAnchor must keep defaults for them.
    RectTransformExtensions::SetPivot(nullptr, PivotPresets::TopLeft);
    RectTransformExtensions::SetAnchor(nullptr, AnchorPresets::StretchAll);
}

TEST_F(RectTransformExtensionsTest, StretchAllWithoutOffsetsFillsTheParent) {
    auto* parent = platform::CreateUiObject("Canvas")->GetComponent<platform::RectTransform>();
    parent->sizeDelta = {300, 200};
    auto* child = platform::CreateUiObject("Cover", parent->transform())
                      ->GetComponent<platform::RectTransform>();
    // With anchors at opposite corners, sizeDelta is added to the parent's size, so zero gives 300
    // + 0 by 200 + 0. Any other value would make the child larger or smaller than its parent.
    child->sizeDelta = {0, 0};
    RectTransformExtensions::SetAnchor(child, AnchorPresets::StretchAll, 0, 0);
    platform::Rect r = child->LocalRectIn(parent->rect());
    EXPECT_EQ(r.size(), Vector2(300, 200));
}

}  // namespace
